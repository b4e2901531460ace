/*
 * Applies the three ways a player changes a monster directly: naming it, spending its growth
 * points and feeding it experience items. Feeding raises the experience total, the total decides
 * the level, and each level gained adds to the status points that AddGrowthPoints later spends.
 * Each function changes the monster in place, after its own checks.
 */
#include <algorithm>
#include <cstdint>
#include <numeric>

#include "sandbox/game/find.h"
#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

constexpr int kNameLength = 8;  // in UTF-16 units, as the client counts
constexpr int kHpAPoint = 200;

// Skips UTF-8 continuation bytes and counts lead bytes: a three-byte kana is one unit, a four-byte
// character two, since UTF-16 needs a surrogate pair for it.
int Utf16Length(const std::string& text) {
  int length = 0;
  for (const unsigned char byte : text) {
    if ((byte & 0xC0) != 0x80) length += byte >= 0xF0 ? 2 : 1;
  }
  return length;
}

// Level to total experience, for the monster's group.
std::vector<MstExperience> Levels(Game game, const Monster& monster) {
  std::vector<MstExperience> levels;
  for (const MstExperience& row : game.master.experience) {
    if (row.group_id == monster.mst_experience_group_id) levels.push_back(row);
  }
  return levels;
}

// Refuses when the group has no row for that level, so callers get a value without checking.
int ExperienceOf(const std::vector<MstExperience>& levels, int level) {
  const MstExperience* row = Find(levels, &MstExperience::level, level);
  Require(row, "経験値テーブルが見つかりません。");
  return row->value;
}

// What one item gives this monster: all of it for its own colour or any, else 80 %.
int ExperienceFrom(Game game, const Monster& monster, const StackItem& stack) {
  const MstItem* item = Find(game.master.items, &MstItem::id, stack.mst_item_id);
  Require(item && game.master.CountEffects(*item, ItemFunction::kMonsterExp) == 1 &&
              game.master.CountEffects(*item, ItemFunction::kMonsterExpColour) == 1,
          "そのアイテムはここでは使えません。");
  const int value = game.master.Effect(*item, ItemFunction::kMonsterExp);
  const int colour = game.master.Effect(*item, ItemFunction::kMonsterExpColour);
  // Whole-number division drops the fraction: 99 of another colour gives 396 / 5 = 79.
  return colour == 0 || colour == monster.symbol ? value : value * 4 / 5;
}

}  // namespace

void Rename(Game game, Monster& monster, const std::string& name) {
  Require(!name.empty(), "名前を入力してください。");
  Require(Utf16Length(name) <= kNameLength, "名前は8文字以内で入力してください。");
  // The client's name dialog lets through no blanks alone and no character that it forbids.
  Require(IsFitText(name), "その名前は使えません。");
  // Paid before the name changes, so a refusal here leaves the old name.
  if (monster.name_flg) TakeItem(game, kRenamingCollar, 1);
  monster.name = name;
  monster.name_flg = true;
}

void AddGrowthPoints(Monster& monster, const GrowthPoints& points) {
  // The order must match GrowthPoints, since the loops below pair the two by index.
  const std::array<std::pair<int*, int>, 9> parameters = {{
      {&monster.hp, monster.max_hp},
      {&monster.strength, monster.max_strength},
      {&monster.vitality, monster.max_vitality},
      {&monster.communication, monster.max_communication},
      {&monster.dexterity, monster.max_dexterity},
      {&monster.wariness, monster.max_wariness},
      {&monster.agility, monster.max_agility},
      {&monster.mind, monster.max_mind},
      {&monster.luck, monster.max_luck},
  }};
  const int spent = std::accumulate(points.begin(), points.end(), 0);
  // Without the sign check, a negative entry could offset a positive one and lower the sum
  // charged.
  Require(std::ranges::all_of(points, [](int point) { return point >= 0; }) && spent > 0,
          kMalformed);
  Require(spent <= monster.status_point, "すくすくポイントが足りません。");
  // Checks all nine before the second loop writes, so a refusal leaves every parameter as it was.
  for (size_t i = 0; i < points.size(); ++i) {
    const auto [value, max] = parameters[i];
    // HP 950 of 1300 lacks 350, which rounds up to 2 points; they reach 1350, cut to 1300, and a
    // third is refused.
    const int rate = i == 0 ? kHpAPoint : 1;
    // A point may pass the maximum, which it then stops at; one that would add nothing may not.
    const int needed = (std::max(0, max - *value) + rate - 1) / rate;
    Require(points[i] <= needed, "これ以上は上げられません。");
  }
  for (size_t i = 0; i < points.size(); ++i) {
    const auto [value, max] = parameters[i];
    *value = std::min(max, *value + points[i] * (i == 0 ? kHpAPoint : 1));
  }
  monster.status_point -= spent;
}

void AddExperience(Game game, Monster& monster, const std::vector<StackItem>& items) {
  Require(!items.empty(), kMalformed);
  const std::vector<MstExperience> levels = Levels(game, monster);
  const int last = ExperienceOf(levels, monster.max_lv);
  Require(monster.exp < last, "これ以上経験値を得られません。");
  std::int64_t gained = 0;
  for (const StackItem& stack : items) {
    // An item may be listed once only, with its whole count in that entry.
    Require(
        stack.num > 0 && std::ranges::count(items, stack.mst_item_id, &StackItem::mst_item_id) == 1,
        kMalformed);
    const int each = ExperienceFrom(game, monster, stack);
    TakeItem(game, stack.mst_item_id, stack.num);
    // Multiplied and summed in 64 bits, so that large stacks cannot overflow before the cap.
    gained += std::int64_t{each} * stack.num;
  }
  // The last item may carry the total past the top, where it stops.
  monster.exp = static_cast<int>(std::min<std::int64_t>(last, monster.exp + gained));
  const int before = monster.lv;
  // One feeding can gain several levels. If levels 2, 3 and 4 need 100, 250 and 450, a total of
  // 260 takes level 1 to 3 and gives 6 points.
  while (monster.lv < monster.max_lv && ExperienceOf(levels, monster.lv + 1) <= monster.exp) {
    ++monster.lv;
  }
  monster.status_point += (monster.lv - before) * kGrowthPointsALevel;
}

}  // namespace sandbox
