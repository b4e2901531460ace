#include "sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using MonsterTest = SandboxTest;

constexpr int kStew = 500700;
constexpr int kCatCard = 600700;

Json Only(const Json& reply) {
  EXPECT_EQ(reply.at("monster_data").size(), 1u);
  return reply["monster_data"][0];
}

TEST_F(MonsterTest, AMealIsAddedToWhatTimeHasLeftAndUsesUpTheItem) {
  Become(Preset::kSettled);
  const int id = MonsterId(0);
  now += 10 * kHour;
  Json fed = Only(client.Call("/monster/meal", Meal(id, kBread)));
  EXPECT_EQ(fed["satiety"], 60 - 30 + 20);
  EXPECT_EQ(fed["mood"], 70 - 20);
  EXPECT_EQ(fed["satiety_update_time"], "2026-04-01 22:00:00");

  for (int i = 0; i < 10; ++i) fed = Only(client.Call("/monster/meal", Meal(id, kStew)));
  EXPECT_EQ(fed["satiety"], fed["max_satiety"]);
  ExpectRefused("/monster/meal", Meal(id, kStew), "足りません");
  ExpectRefused("/monster/meal", Meal(id, kCatCard), "使えません");
  ExpectRefused("/monster/meal", Meal(MonsterId(5), kBread), "使役していません");
}

TEST_F(MonsterTest, PlayIsLimitedByTheDayAndByHunger) {
  Become(Preset::kSettled);
  const int id = MonsterId(0);
  EXPECT_EQ(Only(client.Call("/monster/play", One(id)))["mood"], 80);
  for (int i = 1; i < 10; ++i) client.Call("/monster/play", One(id));
  ExpectRefused("/monster/play", One(id), "あそびつかれて");
  now += 12 * kHour;
  EXPECT_EQ(Only(client.Call("/monster/play", One(id)))["play_limit"], 1);
  now += kDay;
  ExpectRefused("/monster/play", One(id), "空腹");
}

TEST_F(MonsterTest, NobodyGetsHungryWhileRestingOrDuringTheTutorial) {
  Become(Preset::kSettled);
  now += 30 * kDay;
  EXPECT_EQ(Only(client.Call("/monster/set_summon", Many({MonsterId(5)})))["satiety"], 60);

  Become(Preset::kNewcomer);
  client.Call("/monster/set_summon", Many({MonsterId(0)}));
  now += 30 * kDay;
  EXPECT_EQ(Load()["room_function_data"][2]["base_value"], 0);
  EXPECT_EQ(Only(client.Call("/monster/meal", Meal(MonsterId(0), kBread)))["satiety"], 80);
}

TEST_F(MonsterTest, SummoningKeepsToTheRoomAndToTheCapacity) {
  Become(Preset::kCrowded);
  const int small = MonsterId(10), big = MonsterId(11);
  ExpectRefused("/monster/set_summon", Many({small}), "これ以上");
  client.Call("/monster/cancel_summon", Many({MonsterId(1), MonsterId(2)}));
  // The first of the two would fit, but a call counts whole or not at all.
  ExpectRefused("/monster/set_summon", Many({big, MonsterId(13)}), "mAp");
  EXPECT_EQ(Only(client.Call("/monster/set_summon", Many({big})))["summon"], true);
}

TEST_F(MonsterTest, DutyHasALimitAndClosedHoursAndEndsWithTheSummons) {
  Become(Preset::kSettled);
  client.Call("/monster/set_encroachment", Many({MonsterId(1), MonsterId(2)}));
  ExpectRefused("/monster/set_encroachment", Many({MonsterId(3)}), "これ以上");
  client.Call("/monster/cancel_summon", Many({MonsterId(0)}));
  ExpectRefused("/monster/set_encroachment", Many({MonsterId(0)}), "使役していません");
  client.Call("/monster/set_encroachment", Many({MonsterId(3)}));

  now += 15 * kHour;
  ExpectRefused("/monster/cancel_encroachment", Many({MonsterId(3)}), "侵蝕の刻の間");
  now += 2 * kHour;
  client.Call("/monster/cancel_encroachment", Many({MonsterId(3)}));
  EXPECT_EQ(Load()["monster_data"][3]["encroachment"], false);
}

TEST_F(MonsterTest, ACardBringsItsSpeciesAndAFarewellIsForGood) {
  Become(Preset::kSettled);
  const Json card = {{"mst_item_id", kCatCard}};
  const Json cat = Only(client.Call("/item/use_monster_card", card));
  EXPECT_EQ(cat["name"], "ネコマタン");
  EXPECT_EQ(cat["summon"], false);
  EXPECT_EQ(Held(kCatCard), 2);

  const int id = cat["user_monster_id"];
  client.Call("/monster/exile", One(id));
  EXPECT_NE(Only(client.Call("/item/use_monster_card", card))["user_monster_id"], id);
  ExpectRefused("/monster/exile", One(id), "見つかりません");

  Become(Preset::kEmptyHanded);
  ExpectRefused("/monster/exile", One(MonsterId(0)), "最後の");
}

}  // namespace
}  // namespace sandbox
