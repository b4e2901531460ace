#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/local_mono_manager.h"
#include "net/records.h"
#include "room/monster/monster_view_data.h"

namespace dovra {

class Animator;

// Decides which monsters are shown in the house, and in which room. It wakes after RoomManager.
class MonsterManager : public LocalMonoManager<MonsterManager> {
 public:
  enum class EffectType {
    MonsterTap,
    RecoveryStamina,
    Eat,
    RecoveryMood,
    Down,
    RecoveryMix1,
    RecoveryMix2,
    RecoveryMix3,
  };

  // Finds the monster a room with space. Gives its view data only when that is the current room.
  std::shared_ptr<MonsterViewData> AddViewMonster(std::shared_ptr<trn::MonsterData> monster);
  void RemoveViewMonster(const std::shared_ptr<MonsterViewData>& monster);
  // Drops those that are no longer to be seen at home.
  void RemoveViewMonsters();

  Records<MonsterViewData> GetMonsterList(int room_id) const;
  // 0 when the monster is not shown.
  int GetMonsterStayRoomID(int user_monster_id) const;
  // The species of all the monsters of the house's owner, shown or not, each once.
  static std::vector<int> GetMonsterSpeciesList();

  // A new effect, with its origin at a monster's feet; null for an unknown type.
  static std::unique_ptr<Node> GetEffect(EffectType type);
  // For the frame events of a monster's animation. None of them means anything.
  static void CustomDispatchEventCallback(const std::vector<std::string>&, Animator&) {}

 protected:
  void Initialize() override;

 private:
  static constexpr int DEF_SEARCH_ROOM_NUM = 50;

  std::map<int, Records<MonsterViewData>> viewMonsters_;  // by room
};

}  // namespace dovra
