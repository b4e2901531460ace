#include "activities/trance/trance_scene.h"

#include "activities/trance/trance_preparation.h"
#include "content/cache_manager.h"
#include "core/dialog/dialog_manager.h"
#include "core/scene_load_manager.h"
#include "core/sounds.h"
#include "data/dovra_data_manager.h"
#include "data/requests/player_data_manager.h"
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
  playerImageRect_->parent()->SetActive(pictured);
  trancePreparation_->SetView(Player());
  Sounds::PlayBGM(Sounds::BGM::EVENY_03);
  SceneLoadManager::CompleteChangeScene();
}

void TranceScene::OnClick_Trance() {
  DialogManager::ShowOkNgDialog("転生確認", "指定した条件で転生を行います。\n\nよろしいですか？",
                                Bind(this, &TranceScene::Trance));
}

void TranceScene::Trance(bool accepted) {
  if (!accepted) return;
  CommunicationManager::CommonErrorMessage(PlayerDataManager::instance()->Send_PlayerTrans(
      trancePreparation_->SelectItemID(), trancePreparation_->SelectMonsterID(),
      /*trans_mst_item_id=*/0, Bind(this, &TranceScene::ResultPlayerTrans)));
}

Task TranceScene::ResultPlayerTrans(CommunicationResponse res, bool status) {
  if (!status) co_return DialogManager::ShowErrorDialog("転生処理に失敗しました。");

  const bool succeeded = res.GetResObject<response::ResponseTrance>()->result;
  const Ref<Node> effect = succeeded ? tranceSucsess_ : tranceFaild_;
  effect->SetActive(true);
  co_await Seconds(TranceEffect::kCoveredAt);
  tranceResult_->SetView(Player());
  trancePreparation_->node().SetActive(false);
  tranceResult_->node().SetActive(true);
  co_await Seconds(TranceEffect::kAfterglow);
  effect->SetActive(false);
}

void TranceScene::OnClick_ConfirmTrance() { ChangeToFirstView(); }

}  // namespace dovra
