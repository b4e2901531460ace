/*
 * Checks what a player does to raise a monster: naming it, marking it as a favourite, spending
 * growth points and feeding it experience items. Each test first takes on a preset and picks
 * monsters by their place in its list. Requests come from the small builders below. Calls within a
 * test build on each other, so the counts of items and points depend on their order, while refused
 * calls leave them as they were.
 */
#include "sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using GrowthTest = SandboxTest;

// Pays for a rename after the first; the settled player has three.
constexpr int kCollar = 540000;
constexpr int kAnyFruit = 530000;   // 100 for any colour
constexpr int kRedFruit = 530100;   // 150 for red, 80 % for the others
constexpr int kBlueFruit = 530300;  // 150 for blue
constexpr int kBread = 500000;

Json Rename(int id, const std::string& name) { return {{"user_monster_id", id}, {"name", name}}; }

// Just HP and luck vary, so the points asked for are the sum of the two; the other parameters are
// sent as 0.
Json Points(int id, int hp, int luck) {
  return {{"user_monster_id", id},   {"hp_add_point", hp},           {"strength_add_point", 0},
          {"vitality_add_point", 0}, {"communication_add_point", 0}, {"dexterity_add_point", 0},
          {"wariness_add_point", 0}, {"agility_add_point", 0},       {"mind_add_point", 0},
          {"luck_add_point", luck}};
}

Json Feed(int id, std::vector<std::pair<int, int>> stacks) {
  // Starting from an array makes an empty feed go out as an empty list and not as null.
  Json items = Json::array();
  for (auto [item, num] : stacks) items.push_back({{"mst_item_id", item}, {"num", num}});
  return {{"user_monster_id", id}, {"stack_items", items}};
}

// A reply without monsters makes at throw, which fails the test at once.
Json Only(const Json& reply) { return reply.at("monster_data").at(0); }

TEST_F(GrowthTest, TheFirstRenameIsFreeAndEachLaterOneTakesACollar) {
  Become(Preset::kSettled);
  const int id = MonsterId(0);
  client.Call("/monster/rename", Rename(id, "ミケ"));
  EXPECT_EQ(Held(kCollar), 3);
  EXPECT_EQ(Load()["monster_data"][0]["name"], "ミケ");
  EXPECT_EQ(Load()["monster_data"][0]["name_flg"], true);
  // Three renames take the three collars, even though the last two do not change the name.
  for (int i = 0; i < 3; ++i) client.Call("/monster/rename", Rename(id, "クロ"));
  EXPECT_EQ(Held(kCollar), 0);
  ExpectRefused("/monster/rename", Rename(id, "シロ"), "足りません");
}

TEST_F(GrowthTest, ANameIsOneToEightCharactersOfAnOwnMonster) {
  Become(Preset::kSettled);
  // Noted while the settled player is active, to be used further down as a monster that the next
  // player does not own.
  const int stranger = MonsterId(10);
  ExpectRefused("/monster/rename", Rename(MonsterId(0), ""), "入力してください");
  // Nine characters, one too many. The next name has seven kana and one character that counts
  // twice, which also makes nine.
  ExpectRefused("/monster/rename", Rename(MonsterId(0), "あいうえおかきくけ"), "8文字");
  // A character outside the basic plane counts twice, as the client's limit does.
  ExpectRefused("/monster/rename", Rename(MonsterId(0), "あいうえおかき𠮷"), "8文字");
  // These are short enough and fail for what they contain: nothing but blanks, a backslash, a line
  // break and an emoji.
  for (const char* name : {"　 ", "a\\b", "ミ\nケ", "😀"}) {
    ExpectRefused("/monster/rename", Rename(MonsterId(0), name), "使えません");
  }
  // Exactly eight characters are accepted.
  client.Call("/monster/rename", Rename(MonsterId(0), "あいうえおかきく"));
  // What the status panel sends when it shows a visited player's monster.
  Become(Preset::kEmptyHanded);
  ExpectRefused("/monster/rename", Rename(stranger, "ミケ"), "見つかりません");
  // One monster of the player's own in the list does not make up for the stranger.
  ExpectRefused("/monster/set_favorite", Many({MonsterId(0), stranger}), "見つかりません");
  ExpectRefused("/monster/add_param", Points(stranger, 0, 1), "見つかりません");
  ExpectRefused("/monster/add_exp", Feed(stranger, {{kAnyFruit, 1}}), "見つかりません");
}

TEST_F(GrowthTest, AFavouriteIsMarkedAndCleared) {
  Become(Preset::kSettled);
  client.Call("/monster/set_favorite", Many({MonsterId(0), MonsterId(1)}));
  EXPECT_EQ(Load()["monster_data"][1]["favorite_flg"], true);
  client.Call("/monster/cancel_favorite", Many({MonsterId(1)}));
  EXPECT_EQ(Load()["monster_data"][0]["favorite_flg"], true);
  EXPECT_EQ(Load()["monster_data"][1]["favorite_flg"], false);
}

TEST_F(GrowthTest, GrowthPointsStayWithinWhatIsLeftAndEachMaximum) {
  Become(Preset::kSettled);
  const int id = MonsterId(0);  // level 12: 33 points
  const Json before = Load()["monster_data"][0];
  // Three points for each level above the first: 11 x 3 = 33.
  ASSERT_EQ(before["status_point"], 33);
  ExpectRefused("/monster/add_param", Points(id, 0, 34), "足りません");
  ExpectRefused("/monster/add_param", Points(id, 0, 0), "形式");
  // The sum is a valid 1, so the negative entry has to be caught by itself.
  ExpectRefused("/monster/add_param", Points(id, -1, 2), "形式");
  const int luck = before["luck"], hp = before["hp"], max_hp = before["max_hp"];
  // Luck may rise to 99, and the last of HP's points stops at its maximum.
  const int hp_points = (max_hp - hp + 199) / 200;
  // A point adds 200 HP, and the division above rounds up: a gap of 450 takes (450 + 199) / 200 =
  // 3 points, the last adding just 50. One point more would add nothing and is refused.
  ExpectRefused("/monster/add_param", Points(id, hp_points + 1, 0), "これ以上");
  Json grown = Only(client.Call("/monster/add_param", Points(id, hp_points, 5)));
  EXPECT_EQ(grown["hp"], max_hp);
  EXPECT_EQ(grown["luck"], luck + 5);
  EXPECT_EQ(grown["status_point"], 33 - 5 - hp_points);
  EXPECT_EQ(Load()["monster_data"][0], grown);
  // The last points are spent too, and then none.
  const int rest = 33 - 5 - hp_points;
  ExpectRefused("/monster/add_param", Points(id, 0, rest + 1), "足りません");
  EXPECT_EQ(Only(client.Call("/monster/add_param", Points(id, 0, rest)))["status_point"], 0);
}

TEST_F(GrowthTest, ExperienceItemsRaiseTheLevelAndGiveGrowthPoints) {
  Become(Preset::kSettled);
  const int id = MonsterId(1);  // level 8 at 1400
  const Json before = Load()["monster_data"][1];
  // The sums below hold for this starting point alone, so a changed preset stops the test here.
  ASSERT_EQ(before["exp"], 1400);
  ASSERT_EQ(before["symbol"], 3);  // blue
  // 3 x 100 + 150 for its own colour + 2 x 120: 1800 is level 9, 2250 level 10.
  Json fed = Only(
      client.Call("/monster/add_exp", Feed(id, {{kAnyFruit, 3}, {kBlueFruit, 1}, {kRedFruit, 2}})));
  // This makes 2090, past the 1800 of level 9 and short of the 2250 of level 10, so one level and
  // its three growth points are gained.
  EXPECT_EQ(fed["exp"], 1400 + 300 + 150 + 240);
  EXPECT_EQ(fed["lv"], 9);
  EXPECT_EQ(fed["status_point"], before["status_point"].get<int>() + 3);
  EXPECT_EQ(Held(kAnyFruit), 0);
  EXPECT_EQ(Held(kRedFruit), 1);
}

TEST_F(GrowthTest, ExperienceNeedsHeldItemsWithBothEffectsAndStopsAtTheTop) {
  Become(Preset::kSettled);
  const int id = MonsterId(1);
  // One more than the three that the player holds.
  ExpectRefused("/monster/add_exp", Feed(id, {{kAnyFruit, 4}}), "足りません");
  ExpectRefused("/monster/add_exp", Feed(id, {{kBread, 1}}), "使えません");
  // An item listed twice is refused for its form, although the two together are held.
  ExpectRefused("/monster/add_exp", Feed(id, {{kAnyFruit, 1}, {kAnyFruit, 1}}), "形式");
  ExpectRefused("/monster/add_exp", Feed(id, {}), "形式");
  ExpectRefused("/monster/add_exp", Feed(id, {{kAnyFruit, 0}}), "形式");

  // The calls above were refused and used no fruit, so the one offered here is held and the level
  // is the reason.
  const int top = MonsterId(11);  // 紅蓮大魔竜王丸様, at level 30 of 30
  ExpectRefused("/monster/add_exp", Feed(top, {{kAnyFruit, 1}}), "これ以上");
}

}  // namespace
}  // namespace sandbox
