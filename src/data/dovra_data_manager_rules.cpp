/*
 * Works out the current state of monsters and the limits of a world from stored records, room
 * functions and the game clock. Satiety, stamina and mood are not ticked: each call takes the
 * stored value and applies the time since its own update time. The limits come from player, rooms
 * and functions, and those that need a player record give 0 without one. The monster selections
 * all build on isIdleMonster.
 */
#include <algorithm>
#include <cmath>

#include "core/game_clock.h"
#include "data/dovra_data_manager.h"
#include "data/saturate.h"

namespace dovra {
namespace {

using ConstSetting::MonsterCondition;
namespace RoomFunction = ConstSetting::RoomFunction;

constexpr int kFriendsPerCapacity = 5;
constexpr int kMaxCapacityOfFriends = 5;
constexpr int kSummonsPerTitle = 5;
constexpr int kMinSummonsOfTitle = 10;

// A room function that the house lacks counts as 0.
const trn::RoomFunctionData& FunctionOf(const CommonDataSet& world, int id) {
  // The fallback is static because the function returns a reference, which must outlive the call.
  static const trn::RoomFunctionData kMissing;
  const auto* function = world.RoomFunctionData.Find(id);
  return function ? **function : kMissing;
}

// Part minutes are cut off, so a value changes only when a full minute has passed.
double WholeMinutesSince(DateTime time) {
  return std::trunc((GameClock::NowTime() - time).total_minutes());
}

double WholeHoursSince(DateTime time) {
  return std::trunc((GameClock::NowTime() - time).total_hours());
}

// Lists the idle monsters that wanted accepts, and each of their species once, in the order first
// met. Monsters of species 4, 4 and 7 give three monsters and the species 4 and 7.
MonsterSelection SelectIdle(const DovraDataManager& store, auto wanted) {
  MonsterSelection selection;
  for (const auto& [id, monster] : store.GetMonsters()) {
    if (!store.isIdleMonster(*monster) || !wanted(*monster)) continue;
    selection.monsters.push_back(monster);
    if (std::ranges::count(selection.species_ids, monster->species_id) == 0) {
      selection.species_ids.push_back(monster->species_id);
    }
  }
  return selection;
}

}  // namespace

// Satiety is worked out in doubles and the other two in floats; the last digit depends on that.
int DovraDataManager::MonsterSatietyNum(const trn::MonsterData& monster) const {
  // The rate is for five minutes, hence the 0.2. Periods may be fractions: 13 minutes are 2.6
  // periods, and at a rate of 2 the loss is 5.2. The result does not fall below 0.
  const double periods = WholeMinutesSince(monster.SatietyUpdateTime()) * 0.2;
  return std::max(0, SaturateToInt(monster.satiety - GetDecreaseSatietyOfFiveMinutes() * periods));
}

int DovraDataManager::MonsterStaminaNum(const trn::MonsterData& monster) const {
  const auto minutes = static_cast<float>(WholeMinutesSince(monster.StaminaUpdateTime()));
  // A starving monster does not recover.
  const float rate = MonsterSatietyNum(monster) == 0 ? 0 : GetHealStaminaOfMinutes();
  // The rate that holds now applies to the whole time since the last update. With stamina 40, 10
  // minutes and a rate of 0.5 the sum is 45, which a max_stamina of 42 cuts to 42.
  const float stamina = static_cast<float>(monster.stamina) + minutes * rate;
  return std::min(SaturateToInt(stamina), monster.max_stamina);
}

int DovraDataManager::MonsterMoodNum(const trn::MonsterData& monster) const {
  // Only full hours count: after 59 minutes the mood is unchanged, after 150 minutes two hours are
  // taken off.
  const auto hours = static_cast<float>(WholeHoursSince(monster.MoodUpdateTime()));
  return std::max(
      0, SaturateToInt(static_cast<float>(monster.mood) - GetDecreaseMoodOfHour() * hours));
}

float DovraDataManager::GetHealStaminaOfMinutes(bool other_flg) const {
  return FunctionOf(GetCommonData(other_flg), RoomFunction::HealStamina).AllRateValue();
}

float DovraDataManager::GetDecreaseMoodOfHour(bool other_flg) const {
  return FunctionOf(GetCommonData(other_flg), RoomFunction::LightenMood).AllRateValue();
}

float DovraDataManager::GetDecreaseSatietyOfFiveMinutes(bool other_flg) const {
  return FunctionOf(GetCommonData(other_flg), RoomFunction::LightenSatiety).AllRateValue();
}

float DovraDataManager::GetHealMoodOfOne(bool other_flg) const {
  return FunctionOf(GetCommonData(other_flg), RoomFunction::HealMood).AllRateValue();
}

int DovraDataManager::GetMonsterMapCapacity(bool other_flg) const {
  const CommonDataSet& world = GetCommonData(other_flg);
  if (!world.PlayerData) return 0;
  // Each boost is cut to a whole number before the sum, so 1.6 and 1.6 add 2, not 3. The sum is
  // made in double so that it cannot overflow an int before it is saturated.
  const auto boost = [&](int id) -> double { return std::trunc(FunctionOf(world, id).add_value); };
  return SaturateToInt(world.PlayerData->max_map + boost(RoomFunction::ExtensionCapacity) +
                       boost(RoomFunction::BoostCapacity));
}

int DovraDataManager::GetMonsterMapCapacityOfRoom(bool other_flg) const {
  return std::min(static_cast<int>(GetRoomsData(other_flg).size()), ConstSetting::MaxRoomExpansion);
}

int DovraDataManager::GetMonsterMapCapacityOfFriends(bool other_flg) const {
  const auto player = GetPlayerData(other_flg);
  // Integer division drops the rest: 12 friends give 2, and from 25 friends on the result stays at
  // 5.
  return player ? std::min(player->friend_num / kFriendsPerCapacity, kMaxCapacityOfFriends) : 0;
}

int DovraDataManager::GetItemCapacity(bool other_flg) const {
  return SaturateToInt(FunctionOf(GetCommonData(other_flg), RoomFunction::ItemCapacity).AllValue());
}

int DovraDataManager::GetMonsterSummonMax(bool other_flg) const {
  const auto player = GetPlayerData(other_flg);
  return player ? player->max_summons : 0;
}

int DovraDataManager::GetMonsterMaxNum(bool other_flg) const {
  const auto player = GetPlayerData(other_flg);
  return player ? player->max_monsters : 0;
}

int DovraDataManager::GetMonsterRoomSummonMax(bool other_flg) const {
  return static_cast<int>(GetRoomsData(other_flg).size()) * ConstSetting::DEF_ROOM_SUMMON_CAPACITY;
}

int DovraDataManager::GetMaxSummonMonsterOfKnighthood(bool other_flg) const {
  const auto player = GetPlayerData(other_flg);
  if (!player) return 0;
  // Adding 1.0 moves the sum to double, so a huge knighthood saturates instead of overflowing. A
  // knighthood of 0 would give 5 and is raised to 10, 1 gives 10 and 3 gives 20.
  return std::max(kMinSummonsOfTitle, SaturateToInt((player->knighthood + 1.0) * kSummonsPerTitle));
}

int DovraDataManager::GetMakeLineNum() const {
  const auto player = GetPlayerData();
  if (!player) return 0;
  const double earned = static_cast<double>(GetRoomsData().size()) + player->knighthood;
  // Rooms and knighthood add up to the setting's limit: 3 rooms and a knighthood of 2 earn 5
  // lines, but a limit of 4 leaves 4.
  return std::min(gameSetting_.max_parallel_make_num, SaturateToInt(earned));
}

bool DovraDataManager::isIdleMonster(const trn::MonsterData& monster) const {
  // Both tests are needed, because explorations are looked up in records of their own and not in
  // action_status.
  return monster.action_status == 0 && !CheckExplorationMonster(monster.user_monster_id);
}

MonsterSelection DovraDataManager::GetSlightInjuryMonsterList() const {
  return SelectIdle(*this, [](const trn::MonsterData& monster) {
    return monster.injury_mode == MonsterCondition::SlightInjury;
  });
}

bool DovraDataManager::CheckSeriousInjuryMonster() const {
  // This looks at all monsters, not only idle ones, so one that is busy or away counts too.
  return std::ranges::any_of(GetMonsters(), [](const auto& entry) {
    return entry.second->injury_mode == MonsterCondition::SevereInjury;
  });
}

MonsterSelection DovraDataManager::GetSlightInjuryDonorMonsterList(int user_monster_id) const {
  return SelectIdle(*this, [&](const trn::MonsterData& monster) {
    // The monster given by id is left out of its own donors; beyond that, being idle is enough.
    return monster.user_monster_id != user_monster_id;
  });
}

}  // namespace dovra
