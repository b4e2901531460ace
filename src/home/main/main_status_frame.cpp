/*
 * Fills the player frame from the store and fills it again at each change of the player records;
 * isOtherDataMode() is asked every time, so the frame follows a switch between houses.
 */
#include "home/main/main_status_frame.h"

#include "content/cache_manager.h"
#include "data/dovra_data_manager.h"
#include "engine/ui/text.h"
#include "platform/format.h"
#include "room/room_scene.h"

namespace dovra {

void MainStatusFrame::Awake() {
  if (const auto store = DovraDataManager::instance()) {
    store->Changed(DovraDataManager::Record::Player).Add(Bind(this, &MainStatusFrame::SetView));
  }
}

void MainStatusFrame::SetView() {
  const auto player = DovraDataManager::instance()->GetPlayerData(RoomScene::isOtherDataMode());
  // Without a record the frame keeps what it last showed.
  if (!player) return;
  nameText_->SetText(player->name);
  knightHoodText_->SetText(player->KnighthoodStr());
  lifeText_->SetText(Format("寿命 <size=28>{0:00}</size>日", player->RestOfLife()));
  CacheManager::instance()->ShowPlayerFaceIcon(player->style_id, *faceIcon_);
}

}  // namespace dovra
