/*
 * Puts monsters on screen, takes them off and moves the selection between them. ViewMonsters feeds
 * the house's monsters in during a build, and a newcomer is registered with MonsterManager first;
 * both paths end in the AddMonster that takes view data, pools objects and fills monsterObjects_.
 * RemoveMonster undoes this.
 */
#include <algorithm>

#include "room/room_scene.h"
#include "room/scene_camera_manager.h"
#include "room/scene_touch_manager.h"

namespace dovra {

// The list is read again for each monster, since some may come or go between the frames.
Task RoomScene::ViewMonsters(int room_id) {
  // Also remembers monsters that could not be shown. Without it, one that has no animation would
  // be tried again in every frame and the build would never end.
  Records<MonsterViewData> tried;
  while (true) {
    Records<MonsterViewData> left = MonsterManager::instance()->GetMonsterList(room_id);
    for (const auto& monster : tried) std::erase(left, monster);
    if (left.empty()) co_return;
    tried.push_back(left.front());
    AddMonster(left.front());
    co_await NextFrame();
  }
}

bool RoomScene::AddMonster(std::shared_ptr<trn::MonsterData> monster) {
  const auto view_data = MonsterManager::instance()->AddViewMonster(std::move(monster));
  // A running build brings it in itself, once it knows where the furniture stands.
  return view_data && (build_.running() || AddMonster(view_data));
}

bool RoomScene::AddMonster(std::shared_ptr<MonsterViewData> monster) {
  const Ref<MonsterObject> object = stockMonsterObjects_.Take(isoWorld_->node());
  object->Initialize(std::move(monster));
  // A failed object is destroyed instead of going back to the pool, and it was never listed.
  if (!object->isViewInit()) {
    object->node().Destroy();
    return false;
  }
  object->SetPos();
  object->ReleaseMonster();
  monsterObjects_.push_back(object);
  return true;
}

void RoomScene::RemoveMonster(Ref<MonsterObject> monster, bool move_room) {
  // Stops a second removal from pooling the same object twice. The parameter is a copy, so a
  // reference taken from the list itself outlives the erase.
  if (std::erase(monsterObjects_, monster) == 0) return;
  if (monster == CurrentMonsterObject_) ReleaseCurrentMonster();
  if (!move_room) MonsterManager::instance()->RemoveViewMonster(monster->MonsterViewData());
  monster->Remove();
  stockMonsterObjects_.Return(monster);
}

Ref<MonsterObject> RoomScene::FindMonsterObject(int user_monster_id) const {
  const auto found =
      std::ranges::find(monsterObjects_, user_monster_id, &MonsterObject::UserMonsterID);
  return found == monsterObjects_.end() ? nullptr : *found;
}

Ref<MonsterObject> RoomScene::TutorialMonsterObject() const {
  return monsterObjects_.empty() ? nullptr : monsterObjects_.front();
}

void RoomScene::ReleaseCurrentMonster() { touch().ReleaseCurrentMonsterObject(); }

Ref<MonsterObject> RoomScene::SetNextMonster(Ref<MonsterObject> current, int move_ind) {
  const auto count = std::ssize(monsterObjects_);
  const auto index = std::ranges::find(monsterObjects_, current) - monsterObjects_.begin();
  // An unlisted monster has index == count. It is let through when one monster is left, as the
  // modulo then gives 0 and picks that one. An empty list also stops here, before a division by
  // zero.
  if (index == count && count != 1) return nullptr;
  // Adding count keeps the sum from going negative: of three monsters, -1 from index 0 gives 2 % 3
  // = 2, the last, and +1 from index 2 gives 6 % 3 = 0.
  CurrentMonsterObject_ = monsterObjects_[(index + move_ind + count) % count];
  camera().SetTrackingCamera(CurrentMonsterObject_->node());
  return CurrentMonsterObject_;
}

}  // namespace dovra
