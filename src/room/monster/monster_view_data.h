#pragma once

#include <memory>

#include "net/trn/monster.h"

namespace dovra {

// A monster that is shown in the house, and how it is doing right now.
class MonsterViewData {
 public:
  MonsterViewData(std::shared_ptr<trn::MonsterData> monster, int room_id)
      : UserMonsterData_(std::move(monster)), CurrentRoomID_(room_id) {}
  // Throws when the owner of the house has no such monster.
  MonsterViewData(int user_monster_id, int room_id);

  int CurrentRoomID() const { return CurrentRoomID_; }
  // Never null: a monster that has left the store keeps its last record.
  const std::shared_ptr<trn::MonsterData>& UserMonsterData() const { return UserMonsterData_; }
  int userMonsterID() const { return UserMonsterData_->user_monster_id; }
  // Takes the record from the store again.
  void UpdateData();

  bool ViewFlg() const { return UserMonsterData_->ViewFlg(); }
  ConstSetting::MonsterCondition Condition() const { return UserMonsterData_->injury_mode; }
  int MoodLiveNum() const;
  int SatietyLiveNum() const;
  int StaminaLiveNum() const;

  bool isHunger() const { return SatietyLiveNum() == 0; }
  bool isSullenly() const { return MoodLiveNum() <= 10; }
  // Whether the house holds more than it can.
  bool isCapOver() const;

 private:
  std::shared_ptr<trn::MonsterData> UserMonsterData_;
  int CurrentRoomID_;
};

}  // namespace dovra
