/*
 * Takes a new player from the choice of a style, through a name and a confirmation, to the request
 * that makes the character and the view of the result. The name label doubles as the state: while
 * it is empty the confirm button asks for a name, and once it is filled the same button starts the
 * making. The carousel's index is the chosen style, and its id is one higher. The opening story
 * runs alongside, and its end, or the result button when no story runs, leads to the home screen.
 */
#include "home/make_player/make_player_scene.h"

#include "content/asset_bundle_manager.h"
#include "content/master/master_data.h"
#include "content/widgets/monster_face_ctrl.h"
#include "core/dialog/ask.h"
#include "core/dialog/dialog_manager.h"
#include "core/global_data.h"
#include "core/scene_load_manager.h"
#include "data/dovra_data_manager.h"
#include "data/requests/player_data_manager.h"
#include "data/requests/request.h"
#include "engine/text/rich_text.h"
#include "home/make_player/style_carousel.h"
#include "home/shared/trance_effect.h"
#include "home/shared/trance_result.h"
#include "net/trn/player.h"
#include "story/tutorial_manager.h"
#include "story/visual_novel_manager.h"
#include "story/visual_novel_scene.h"
#include "util/simple_buttons.h"

namespace dovra {
namespace {

using Bundles = AssetBundleManager;

constexpr int kNameLength = 8;
constexpr float kSwipeDistance = 30;

}  // namespace

Task MakePlayerScene::Prepare() {
  // The controls are put in their first state before anything loads. The styles must come before
  // TurnTo(0), which does nothing on an empty carousel; that turn also fires ShowStyle() and so
  // fills the first texts. The scene change is completed last, when there is something to see.
  ResetSelectStyle();
  co_await LoadStyles();
  co_await carousel_->TurnTo(0);
  co_await StartOpening();
  SceneLoadManager::CompleteChangeScene();
}

// The ids of the styles run from 1, in the order of the carousel.
Task MakePlayerScene::LoadStyles() {
  const Ref<Bundles> bundles = Bundles::instance();
  for (int index = 0; index < std::ssize(MasterData::Styles()); ++index) {
    co_await bundles->LoadPlayerImages({index + 1});
    const BundlePtr bundle = bundles->GetPlayerImage(index + 1);
    carousel_->AddStyle(Bundles::LoadAsset<Sprite>(bundle, Bundles::AssetNameStandImage));
    SelectButton(index, Bundles::LoadAsset<Sprite>(bundle, Bundles::AssetNameFaceImage))
        .Into(selectButtons_.emplace_back())
        .AddTo(*selectButtonRect_);
    // Spreads the loading over frames, one style at a time.
    co_await NextFrame();
  }
  bundles->UnloadPlayerImageAsset();
}

Task MakePlayerScene::StartOpening() {
  co_await SceneLoadManager::LoadVisualNovel();
  const Ref<VisualNovelManager> story = VisualNovelManager::instance();
  // An opening that is already loaded is not started twice, and without a story manager the screen
  // goes on alone.
  if (!story || story->CurrentScenarioName() == TutorialManager::OpeningScenarioName) co_return;
  co_await story->LoadScenario(TutorialManager::OpeningScenarioName);
  story->StartScenario("Main", EndOpning);
}

void MakePlayerScene::EndOpning() {
  // A story that broke off early leaves the player to make the character without it.
  if (!GlobalData::isMakePlayer()) return SceneLoadManager::UnLoadVisualNovel();
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameMain);
  // The tutorial's story takes the overlay over. Without one, its last picture would stay.
  if (TutorialManager::EndTutorial()) {
    SceneLoadManager::AddLoadCompleteEvent(SceneLoadManager::UnLoadVisualNovel);
  }
}

void MakePlayerScene::OnClick_NextStyle() { carousel_->TurnTo(carousel_->nowIndex() + 1); }

void MakePlayerScene::OnClick_PrevStyle() { carousel_->TurnTo(carousel_->nowIndex() - 1); }

void MakePlayerScene::OnSwipe(float dx) {
  // The distance must exceed 30: a swipe of 31 to the right shows the next style, one of 31 to the
  // left the previous, and one of exactly 30 does nothing.
  if (dx > kSwipeDistance) OnClick_NextStyle();
  if (dx < -kSwipeDistance) OnClick_PrevStyle();
}

// Runs through the carousel's on_turn as a turn begins, so the texts and the lit button change
// before the pictures arrive. An id without master data gives empty texts.
void MakePlayerScene::ShowStyle(int index) {
  const auto style = MasterData::Styles().Get(index + 1);
  styleName_->SetText(style ? style->name : "");
  styleDiscription_->SetText(style ? style->description : "");
  for (int i = 0; i < std::ssize(selectButtons_); ++i) {
    selectButtons_[i]->SetSelectEnable(i == index);
  }
}

void MakePlayerScene::OnClick_ConfirmStyle() {
  // The dialog hands its text to ConfirmStyle(), and the next press then finds a name and goes on
  // to Trance().
  if (playerNameText_->text().empty()) {
    return DialogManager::ShowInputDialog("名前入力", "名前を入力してください\n(最大8文字)",
                                          "タップして入力", kNameLength,
                                          Bind(this, &MakePlayerScene::ConfirmStyle));
  }
  StartAction(Trance());
}

void MakePlayerScene::ConfirmStyle(std::string name) {
  // Must be read before the next statement moves the string away.
  const bool named = !name.empty();
  playerNameText_->SetText(std::move(name));
  playerNameArea_->SetActive(named);
  returnButton_->SetActive(named);
  choiceControls_->SetActive(!named);
  confirmButton_->SetButtonText(named ? "転生" : "決定");
  confirmButton_->SetSelect(named);
}

Task MakePlayerScene::Trance() {
  // The name and the style are copied before the dialog opens, so what is sent is what the player
  // was asked about.
  const std::string name = playerNameText_->text();
  const int style_id = carousel_->nowIndex() + 1;
  if (!co_await AskOkNg("転生確認",
                        Format("名前 : {0}\n 種族 : {1}\n で転生します。よろしいですか？",
                               EscapeTags(name), styleName_->text()))) {
    co_return;
  }
  // Stays off while the request runs, so that a second press cannot send another. It comes back if
  // the request never started or ResultPlayerMake() finds a failure.
  confirmButton_->SetButtonEnable(false);
  const Reply reply = co_await Request(
      [name, style_id](ViewStep step) {
        return PlayerDataManager::instance()->Send_PlayerMake(name, style_id, step);
      },
      Refusal::AtOnce);
  if (!reply.started) confirmButton_->SetButtonEnable(true);
  if (reply.answered()) co_await ResultPlayerMake(reply.ok);
}

Task MakePlayerScene::ResultPlayerMake(bool data_state) {
  const auto player = DovraDataManager::instance()->GetPlayerData();
  // A good answer without a player record in the store counts as a failure too, since the result
  // could not be shown.
  if (!data_state || !player) {
    confirmButton_->SetButtonEnable(true);
    co_return DialogManager::ShowErrorDialog("キャラクターメイク処理に失敗しました。");
  }

  const Ref<Bundles> bundles = Bundles::instance();
  // The picture follows the stored player's style, not the carousel's.
  co_await bundles->LoadPlayerImages({player->style_id});
  const auto picture = Bundles::LoadAsset<PictureAsset>(bundles->GetPlayerImage(player->style_id),
                                                        Bundles::AssetNameStatusImage);
  bundles->UnloadPlayerImageAsset();
  if (picture) Make<MonsterFaceCtrl>(picture).AddTo(*resultPlayerImageRect_);
  // Without a picture the empty plate is hidden and the result shows its text alone.
  resultPlayerImageRect_->SetActive(picture != nullptr);

  tranceSucsess_->SetActive(true);
  // The canvases change places partway through the effect, which ends kAfterglow seconds later.
  co_await Seconds(TranceEffect::kCoveredAt);
  tranceResult_->SetView(*player);
  startCanvas_->SetActive(false);
  resultCanvas_->SetActive(true);
  co_await Seconds(TranceEffect::kAfterglow);
  tranceSucsess_->SetActive(false);
}

void MakePlayerScene::OnClick_ConfirmTranceResult() {
  // A second press would push the story on twice or change the scene twice.
  tranceResult_->resultButton()->SetInteractable(false);
  const Ref<VisualNovelManager> story = VisualNovelManager::instance();
  // A running story only gets its input here; EndOpning() follows as its end callback.
  story && story->isRunning() ? VisualNovelScene::SystemInput() : EndOpning();
}

}  // namespace dovra
