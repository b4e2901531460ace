#include "home/main/main_status_frame.h"

#include "content/cache_manager.h"
#include "data/dovra_data_manager.h"
#include "engine/node.h"
#include "engine/ui/text.h"
#include "platform/format.h"
#include "room/room_scene.h"

namespace dovra {

void MainStatusFrame::SetView() {
  const bool visit = RoomScene::isOtherDataMode();
  purse_->SetActive(!visit);
  const auto player = DovraDataManager::instance()->GetPlayerData(visit);
  if (!player) return;
  nameText_->SetText(player->name);
  knightHoodText_->SetText(player->KnighthoodStr());
  lifeText_->SetText(Format("寿命 <size=28>{0:00}</size>日", player->RestOfLife()));
  CacheManager::instance()->ShowPlayerFaceIcon(player->style_id, *faceIcon_);
}

void MainStatusFrame::LateUpdate() {
  const DovraDataManager& store = *DovraDataManager::instance();
  const trn::Money& money = store.MoneyData();
  const std::array<int64_t, 5> figures{money.zec, int64_t{money.vel} + money.vel_free,
                                       money.maou_point, store.GetMonsterUseCapacity(),
                                       store.GetMonsterMapCapacity()};
  if (std::exchange(shown_figures_, figures) == figures) return;

  const auto [zec, vel, maou_point, used, capacity] = figures;
  zecText_->SetText(Format("{0:#,0}", zec));
  velText_->SetText(Format("{0:#,0}", vel));
  maouPointText_->SetText(Format("{0:#,0}", maou_point));
  capacityText_->SetText(
      Format(used > capacity ? "<color=#ff8a70>{0}</color>/{1}" : "{0}/{1}", used, capacity));
}

}  // namespace dovra
