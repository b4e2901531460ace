/*
 * Starts the title screen and makes the first server check. Start registers SceneLoadComplete,
 * which launches Check; Check repeats until the call could be started, and hands an answer to
 * ResultMainCheck. Only a good answer enables the start button and fills the notice that
 * OnClick_Full opens.
 */
#include "home/title/title_scene.h"

#include "core/dialog/ask.h"
#include "core/dialog/dialog_manager.h"
#include "core/dialog/require_network.h"
#include "core/global_data.h"
#include "core/scene_load_manager.h"
#include "core/sounds.h"
#include "core/web_view_manager.h"
#include "data/requests/main_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "net/response/startup.h"
#include "platform/format.h"
#include "util/random_manager.h"

namespace dovra {
namespace {

constexpr int kLastVoice = 31;
constexpr int kSpeciesWithTwoVoices = 16;

MainDataManager& Calls() { return *MainDataManager::instance(); }

}  // namespace

void TitleScene::Start() {
  // Registered before CompleteChangeScene below, so that the handler is in place when loading is
  // reported complete.
  SceneLoadManager::AddLoadCompleteEvent(Bind(this, &TitleScene::SceneLoadComplete));
  Sounds::PlayBGM(Sounds::BGM::TITLE);
  Sounds::PlayVIC(DrawVoice());
  SceneLoadManager::CompleteChangeScene();
}

std::string TitleScene::DrawVoice() {
  // The upper bound is exclusive, hence the + 1: the draw runs from 0 to 31. Species 7 gives
  // "M007_STATIC_001", and 16 gives "M016_STATIC_001_1" or "M016_STATIC_001_2".
  const int species = RandomManager::GetRandom(0, kLastVoice + 1);
  if (species == 0) return "MAOU_STATIC_001";
  if (species != kSpeciesWithTwoVoices) return Format("M{0:000}_STATIC_001", species);
  return Format("M{0:000}_STATIC_001_{1}", species, RandomManager::GetRandom(1, 3));
}

void TitleScene::SceneLoadComplete() { StartTask(Check()); }

Task TitleScene::Check() {
  for (;;) {
    Reply reply = co_await Request([](ViewStep step) { return Calls().Send_MainCheck(step); });
    if (reply.answered()) co_return ResultMainCheck(std::move(reply));
    // A call that was sent but got no answer is not repeated here; the loop goes round only when
    // the call could not be started.
    if (reply.started) co_return;
    co_await Tell("再度、初期通信を行います。");
  }
}

void TitleScene::ResultMainCheck(Reply reply) {
  if (!reply) return DialogManager::ShowErrorDialog("データ処理に失敗しました。");
  // The notice is optional. Without it the text stays as it was, and the game can still be
  // started.
  maouInfoData_ = reply.response->GetResObject<response::MainCheck>()->maou_info;
  if (maouInfoData_) {
    maouInfoText_->SetText(Format("#{0}\r\n{1}\r\n{2:yyyy/MM/dd}更新", maouInfoData_->number,
                                  maouInfoData_->title, maouInfoData_->UpdateDate()));
  }
  if (GlobalData::isEncroachment()) bgImage_->SetSprite(Sprite::Packed("art/title_encroachment"));
  gameStartButton_->SetInteractable(true);
}

void TitleScene::OnClick_Full() {
  if (!RequireNetwork()) return;
  if (!maouInfoData_) return DialogManager::ShowErrorDialog("まおうん家データがありません。");
  WebViewManager::OpenWebView(maouInfoData_->address);
}

}  // namespace dovra
