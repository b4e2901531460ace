/*
 * Turns experience totals into levels, gauges and item yields, reading the master tables and
 * keeping no state. The gauge functions work on a table that the caller has looked up, and both
 * pass through Fraction, so a fill stays within 0 and 1.
 */
#include "panels/monster_status/experience.h"

#include <algorithm>

#include "content/master/master_data.h"
#include "core/const_setting.h"

namespace dovra {
namespace {

// An empty or negative span counts as full, which also avoids a division by zero.
float Fraction(long long part, long long whole) {
  return whole <= 0 ? 1.f : std::clamp(static_cast<float>(part) / whole, 0.f, 1.f);
}

}  // namespace

const ExperienceTable* FindExperienceTable(int mst_experience_group_id) {
  return MasterData::ExperienceData().Find(mst_experience_group_id);
}

ExperienceGauge LevelGauge(const ExperienceTable& table, int lv, int max_lv, int exp) {
  const int start = table.Get(lv);
  const int next = table.Get(std::min(lv + 1, max_lv));
  if (lv >= max_lv || next <= start) return {1, 0};
  return {Fraction(exp - start, next - start), std::max(0, next - exp)};
}

std::optional<ExperiencePreview> PreviewExperience(const ExperienceTable& table, int max_lv,
                                                   long long exp) {
  const int* top = table.Find(max_lv);
  if (!top) return std::nullopt;
  int next = max_lv;
  // With entries 0, 100 and 300 for levels 1 to 3 and a total of 150, the search stops at level 3:
  // the level is 2, the fill 50 / 200 and to_next 150.
  for (int level = 1; level <= max_lv; ++level) {
    if (const int* value = table.Find(level); value && *value > exp) {
      next = level;
      break;
    }
  }
  const int* upper = table.Find(next);
  const int* lower = table.Find(next - 1);
  if (!upper || !lower) return std::nullopt;
  // Entry L is where level L begins, so the level reached is the one below the first entry past
  // the total, or the top once the total has reached it.
  const bool at_top = exp >= *top;
  // Past the top this is 0, so the fill below divides a number by itself and comes out full.
  const long long to_next = std::max(0LL, *upper - exp);
  return ExperiencePreview{
      .level = at_top ? max_lv : next - 1,
      .gauge = {Fraction(exp - *lower, to_next + exp - *lower), static_cast<int>(to_next)},
      .room = std::max(0LL, *top - exp)};
}

std::optional<int> ExperienceFromItem(const MstItemData& item, int symbol) {
  namespace Function = ConstSetting::StackItemFunctionID;
  const auto effects = MasterData::GetStackItemEffects(item.mst_item_effect_group_id);
  if (!effects) return std::nullopt;
  const auto* amount = effects->Find(Function::MonsterAddExp);
  const auto* colour = effects->Find(Function::MonsterTargetExp);
  if (!amount || !colour || amount->size() != 1 || colour->size() != 1) return std::nullopt;
  const int value = amount->front()->value;
  const int target = colour->front()->value;
  // Integer division drops the remainder: 99 becomes 79.
  return target == 0 || target == symbol ? value : value * 4 / 5;
}

}  // namespace dovra
