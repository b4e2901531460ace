/*
 * Checks what players change about themselves: the name, life and soul, the norms of behaviour,
 * the search and visit switches and the comments. The tests with the fixture go through the client
 * on a preset, and the rules tests call the functions on a world with just the fields they need.
 * Several calls pay with an item, so the counts held at the end tell that accepted calls took one
 * and refused calls none.
 */
#include "sandbox/game/game.h"
#include "sandbox/game/json.h"
#include "sandbox/game/refusal.h"
#include "sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using PlayerStatusTest = SandboxTest;

constexpr int kRenameItem = 20000, kLifeItem = 10000, kSoulItem = 10100;
constexpr int kSketchyItem = 20700, kPunctualItem = 20600, kAdventureItem = 20200;

// The id picks the norm to raise and runs from 1 to 6; the item has to be the one that belongs to
// it.
Json Norm(int id, int item) { return {{"id", id}, {"mst_item_id", item}}; }
Json Item(int item) { return {{"mst_item_id", item}}; }

TEST_F(PlayerStatusTest, ARenameNeedsAFitNameAndItsItem) {
  Become(Preset::kSettled);
  // Empty, blank, nine characters long, with a backslash, and an emoji: each is refused as a name
  // before any item is taken.
  for (const char* name : {"", "　", "あいうえおかきくけ", "a\\b", "😀"}) {
    ExpectRefused("/player/rename", {{"name", name}}, "名前");
  }
  // The last of these has exactly eight characters. Together the three use up the rename items, so
  // the next fit name is refused for want of one.
  for (const char* name : {"ミラ", "ベルゼ", "あいうえおかきく"}) {
    EXPECT_EQ(client.Call("/player/rename", {{"name", name}})["player_data"]["name"], name);
  }
  EXPECT_EQ(Held(kRenameItem), 0);
  ExpectRefused("/player/rename", {{"name", "ルシア"}}, "足りません");
}

TEST_F(PlayerStatusTest, LifeAndSoulTakeTheirOwnItemAndATitle) {
  Become(Preset::kSettled);
  // Each item is tried on the other's call, by a player who has a title and so meets no other
  // hurdle.
  ExpectRefused("/player/recovery_life", Item(kSoulItem), "使えません");
  ExpectRefused("/player/recovery_soul", Item(kLifeItem), "使えません");

  const Json before = Load()["player_data"];
  Json player = client.Call("/player/recovery_life", Item(kLifeItem))["player_data"];
  EXPECT_EQ(player["recovery_life"], before["recovery_life"].get<int>() + 1);
  EXPECT_EQ(player["recovery_life_count"], 1);
  player = client.Call("/player/recovery_soul", Item(kSoulItem))["player_data"];
  // The container is full after this, which the refusal further down relies on.
  EXPECT_EQ(player["soul"], player["soul_container"]);
  EXPECT_EQ(player["recovery_soul_count"], 1);
  EXPECT_EQ(Held(kLifeItem), 2);
  EXPECT_EQ(Held(kSoulItem), 2);
  // A full container would take the item for nothing.
  ExpectRefused("/player/recovery_soul", Item(kSoulItem), "満たされて");

  Become(Preset::kNewcomer);
  ExpectRefused("/player/recovery_life", Item(kLifeItem), "称号");
  ExpectRefused("/player/recovery_soul", Item(kSoulItem), "称号");
}

TEST(PlayerStatusRulesTest, RecoveriesStopAtTheirLimits) {
  const Master master;
  World world;
  // Without a title both recoveries would be refused from the start.
  world.player.knighthood = 1;
  world.player.soul = 0;
  // Larger than the 25 that can be recovered, so the container still has room when the limit is
  // reached.
  world.player.soul_container = 30;
  // More of each item than the limits allow to be used, so a shortage cannot be the cause of the
  // refusals.
  world.items.stacks = {{kLifeItem, 30}, {kSoulItem, 30}};
  const Game game{master, world, Date{kWednesdayNoon}};
  for (int i = 0; i < 5; ++i) RecoverLife(game, kLifeItem);
  for (int i = 0; i < 25; ++i) RecoverSoul(game, kSoulItem);
  // Taken after the accepted recoveries, so the comparison below covers the two refused ones.
  const Json before = world;
  EXPECT_THROW(RecoverLife(game, kLifeItem), Refusal);
  EXPECT_THROW(RecoverSoul(game, kSoulItem), Refusal);
  EXPECT_EQ(Json(world), before);
  EXPECT_EQ(world.player.recovery_life, 5);
  EXPECT_EQ(world.player.soul, 25);
}

// The first norm is the sketchy one and the fourth the punctual one, as their items say.
TEST_F(PlayerStatusTest, ANormTiltsAwayFromItsOppositeWithItsOwnItem) {
  Become(Preset::kSettled);
  ExpectRefused("/player/change_rehave", Norm(1, kPunctualItem), "使えません");
  ExpectRefused("/player/change_rehave", Norm(0, kSketchyItem), "形式");
  ExpectRefused("/player/change_rehave", Norm(7, kSketchyItem), "形式");

  Json player = client.Call("/player/change_rehave", Norm(1, kSketchyItem))["player_data"];
  // A tilt moves ten from one norm to its opposite, and the pair keeps its sum of 100.
  EXPECT_EQ(player["behave_sketchy"], 60);
  EXPECT_EQ(player["behave_punctual"], 40);
  player = client.Call("/player/change_rehave", Norm(4, kPunctualItem))["player_data"];
  // Norm 4 is the opposite of norm 1, so its tilt undoes the one before.
  EXPECT_EQ(player["behave_sketchy"], 50);
  EXPECT_EQ(player["behave_punctual"], 50);
  player = client.Call("/player/change_rehave", Norm(6, kAdventureItem))["player_data"];
  EXPECT_EQ(player["behave_adventure"], 60);
  EXPECT_EQ(player["behave_safety"], 40);
  // One was used; the two requests with an unknown norm took none.
  EXPECT_EQ(Held(kSketchyItem), 2);
}

TEST(PlayerStatusRulesTest, ANormStopsAtItsTop) {
  const Master master;
  World world;
  world.items.stacks = {{kAdventureItem, 9}};
  const Game game{master, world, Date{kWednesdayNoon}};
  // Five steps of ten lead from 50 to 100.
  for (int i = 0; i < 5; ++i) TiltNorm(game, 6, kAdventureItem);
  EXPECT_EQ(world.player.behave_adventure, 100);
  EXPECT_EQ(world.player.behave_safety, 0);
  const Json before = world;
  // Four items are left, so it is the top that refuses this tilt.
  EXPECT_THROW(TiltNorm(game, 6, kAdventureItem), Refusal);
  EXPECT_EQ(Json(world), before);
}

TEST_F(PlayerStatusTest, SwitchesAndCommentsAreKept) {
  Become(Preset::kSettled);
  Json setting = client.Call("/option/friend_search", {{"status", false}})["user_setting_data"];
  // Each call changes its own switch and leaves the other; the later reply shows both.
  EXPECT_EQ(setting, Json({{"search_flg", false}, {"visit_flg", true}}));
  setting = client.Call("/option/passed_visit", {{"status", false}})["user_setting_data"];
  EXPECT_EQ(setting, Json({{"search_flg", false}, {"visit_flg", false}}));
  EXPECT_EQ(Load()["user_setting_data"], setting);
  // The number 1 does not pass for true.
  ExpectRefused("/option/passed_visit", {{"status", 1}}, "形式");

  // 30 full-width characters are 60 Shift_JIS bytes; half-width katakana count one each.
  const std::string longest = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ";
  // Sixty half-width characters, which fill the same 60 bytes as the thirty above.
  const std::string half = "ｱｲｳｴｵｶｷｸｹｺｱｲｳｴｵｶｷｸｹｺｱｲｳｴｵｶｷｸｹｺｱｲｳｴｵｶｷｸｹｺｱｲｳｴｵｶｷｸｹｺｱｲｳｴｵｶｷｸｹｺ";
  // The second comment is set before the first, so the load shows that the id and not the order of
  // calls decides the place.
  client.Call("/option/set_comment", {{"comment_id", 2}, {"message", half}});
  client.Call("/option/set_comment", {{"comment_id", 1}, {"message", longest}});
  const Json comments = Load()["comment_data"];
  EXPECT_EQ(comments[0]["comment"], longest);
  EXPECT_EQ(comments[1]["comment"], half);
  // The first two are one byte over the limit, at 61; the others are short and fail for their
  // characters.
  for (const std::string& message : {longest + "a", half + "ｱ", std::string("　 "),
                                     std::string("a\nb"), std::string("a\\b"), std::string("😀")}) {
    ExpectRefused("/option/set_comment", {{"comment_id", 1}, {"message", message}}, "コメント");
  }
  // There are two comments, so an id of 3 is malformed however fit the message is.
  ExpectRefused("/option/set_comment", {{"comment_id", 3}, {"message", "やあ"}}, "形式");
}

}  // namespace
}  // namespace sandbox
