/*
 * Runs one reincarnation from start to end. Start fills the preparation board from the player's
 * data, and a tap then leads through confirmation, the request and the outcome effect to the
 * result board. Both boards read the same player record, before and after the request, so the
 * result has to be filled once the reply is in.
 */
#include "activities/trance/trance_scene.h"

#include "activities/trance/trance_preparation.h"
#include "content/cache_manager.h"
#include "core/dialog/ask.h"
#include "core/dialog/dialog_manager.h"
#include "core/scene_load_manager.h"
#include "core/sounds.h"
#include "data/dovra_data_manager.h"
#include "data/requests/player_data_manager.h"
#include "data/requests/request.h"
#include "home/shared/first_view.h"
#include "home/shared/trance_effect.h"
#include "home/shared/trance_result.h"
#include "net/response/player.h"

namespace dovra {
namespace {

const trn::PlayerData& Player() { return *DovraDataManager::instance()->GetPlayerData(); }

}  // namespace

void TranceScene::Start() {
  const bool pictured = static_cast<bool>(
      CacheManager::instance()->ShowPlayerStatusImage(Player().style_id, *playerImageRect_));
  // The frame around the picture goes too when there is no image to show.
  playerImageRect_->parent()->SetActive(pictured);
  trancePreparation_->SetView(Player());
  Sounds::PlayBGM(Sounds::BGM::EVENY_03);
  SceneLoadManager::CompleteChangeScene();
}

void TranceScene::OnClick_Trance() { StartAction(Trance()); }

Task TranceScene::Trance() {
  if (!co_await AskOkNg("転生確認", "指定した条件で転生を行います。\n\nよろしいですか？"))
    co_return;
  // Read after the confirmation and captured by value, so the request does not depend on the board
  // later.
  const int item = trancePreparation_->SelectItemID();
  const int monster = trancePreparation_->SelectMonsterID();
  const Reply reply = co_await Request([item, monster](ViewStep step) {
    return PlayerDataManager::instance()->Send_PlayerTrans(item, monster, /*trans_mst_item_id=*/0,
                                                           step);
  });
  // Without an answer nothing changes, and the preparation board stays up for another try.
  if (reply.answered()) co_await ResultPlayerTrans(*reply.response, reply.ok);
}

Task TranceScene::ResultPlayerTrans(CommunicationResponse res, bool status) {
  if (!status) co_return DialogManager::ShowErrorDialog("転生処理に失敗しました。");

  // A refused rite is still a valid reply: it plays the other effect and goes on to the result
  // board as well.
  const bool succeeded = res.GetResObject<response::ResponseTrance>()->result;
  const Ref<Node> effect = succeeded ? tranceSucsess_ : tranceFaild_;
  effect->SetActive(true);
  // The boards are swapped only once the effect covers them, so the change is not seen.
  co_await Seconds(TranceEffect::kCoveredAt);
  tranceResult_->SetView(Player());
  trancePreparation_->node().SetActive(false);
  tranceResult_->node().SetActive(true);
  co_await Seconds(TranceEffect::kAfterglow);
  effect->SetActive(false);
}

void TranceScene::OnClick_ConfirmTrance() { ChangeToFirstView(); }

}  // namespace dovra
