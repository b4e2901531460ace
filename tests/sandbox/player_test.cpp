#include <fstream>
#include <set>
#include <tuple>

#include "sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using PlayerTest = SandboxTest;

constexpr int kFeather = 30100;

Json Character(const std::string& name, int style_id = 1) {
  return {{"name", name}, {"style_id", style_id}};
}

Json Supports(int item_id, int monster_id) {
  return {
      {"support_mst_item_id", item_id}, {"user_monster_id", monster_id}, {"trans_mst_item_id", 0}};
}

TEST_F(PlayerTest, ANewCharacterHasWhatTheTutorialNeeds) {
  Register();
  ExpectRefused("/quest/check", Json::object(), "作成されていません");
  for (const char* name : {"", " 　", "あいうえおかきくけ", "a\\b", "a\nb", "😀"}) {
    ExpectRefused("/player/make", Character(name), "名前");
  }
  ExpectRefused("/player/make", Character("ミラ", 4), "種族");

  Json world = client.Call("/player/make", Character("あいうえおかきく", 3));
  EXPECT_EQ(world["player_data"]["name"], "あいうえおかきく");
  EXPECT_GT(world["player_data"]["id"], 0);
  EXPECT_EQ(world["room_function_data"].size(), 7u);
  EXPECT_EQ(world["comment_data"].size(), 2u);
  EXPECT_EQ(world["making_data"], Json::array());
  EXPECT_EQ(world["monster_data"][0]["summon"], false);
  EXPECT_LE(world["monster_data"][0]["rank"], world["player_data"]["max_map"]);
  EXPECT_GT(Held(kBread), 0);
  ASSERT_EQ(world["item_data"]["furnitureItemData"].size(), 4u);
  for (Json& piece : world["item_data"]["furnitureItemData"]) {
    EXPECT_EQ(piece["placement"]["room_id"], world["room_data"][0]["id"]);
  }

  // Asking again after a lost reply gives nothing twice, and a player under way cannot start over.
  EXPECT_EQ(client.Call("/player/make", Character("あいうえおかきく", 3)), world);
  Become(Preset::kSettled);
  ExpectRefused("/player/make", Character("ミラ"), "すでに");
}

TEST_F(PlayerTest, TheLoginBonusComesOnceADayAndCostsADayOfLife) {
  Become(Preset::kSettled);
  now += 12 * kHour - 1;
  const Json before = Load()["player_data"];
  EXPECT_EQ(before["login_bonus_flg"], false);
  now += 1;
  EXPECT_EQ(Load()["player_data"]["login_bonus_flg"], true);

  Json bonus = client.Call("/main/login_bonus");
  EXPECT_EQ(bonus["player_data"]["login_bonus_flg"], false);
  EXPECT_EQ(bonus["player_data"]["life"], before["life"].get<int>() + 1);
  EXPECT_EQ(bonus["item_data"]["stackItemData"][0]["num"], 5);
  EXPECT_EQ(client.Call("/main/login_bonus")["item_data"]["stackItemData"], Json::array());
  EXPECT_EQ(Held(kBread), 15);
}

TEST_F(PlayerTest, ReincarnationTakesItsSupportsAndRaisesTheTitleOnlyOnSuccess) {
  for (const bool success : {true, false}) {
    Become(Preset::kExpired);
    server->ForceReincarnation(success);
    ExpectRefused("/player/trans", Supports(kBread, 0), "使えません");
    ExpectRefused("/player/trans", Supports(kFeather, 9999), "見つかりません");

    Json reply = client.Call("/player/trans", Supports(kFeather, MonsterId(0)));
    EXPECT_EQ(reply["result"], success);
    EXPECT_EQ(reply["player_data"]["knighthood"], success ? 3 : 2);
    EXPECT_EQ(reply["player_data"]["trans_num"], 4);
    EXPECT_EQ(reply["player_data"]["life"], 0);
    EXPECT_EQ(Load()["monster_data"].size(), 13u);
    EXPECT_EQ(Held(kFeather), 2);
    ExpectRefused("/player/trans", Supports(0, 0), "寿命");
  }
}

TEST_F(PlayerTest, SupportsMakeAnUncertainReincarnationCertain) {
  std::set<bool> alone, supported;
  for (int i = 0; i < 12; ++i) {
    Become(Preset::kExpired);
    alone.insert(client.Call("/player/trans", Supports(0, 0))["result"].get<bool>());
    Become(Preset::kExpired);
    supported.insert(
        client.Call("/player/trans", Supports(kFeather, MonsterId(0)))["result"].get<bool>());
  }
  EXPECT_EQ(alone, std::set({false, true}));
  EXPECT_EQ(supported, std::set({true}));
}

// The presets name furniture by id, so a changed shape or table could break them unnoticed.
TEST_F(PlayerTest, PresetFurnitureStandsOnTheFloorWithoutOverlapping) {
  Json master = Json::parse(std::ifstream(DOVRA_CONTENT_DIR "/master.json"));
  std::map<int, Json> shapes, shape_of_item;
  for (Json& shape : master["furnitureShapesData"]) shapes[shape["id"]] = shape;
  for (Json& item : master["furnitureItemData"]) {
    shape_of_item[item["id"]] = shapes.at(item["mst_furniture_shape_id"]);
  }
  for (const Preset preset :
       {Preset::kNewcomer, Preset::kSettled, Preset::kCrowded, Preset::kUpstairs}) {
    Become(preset);
    Json world = Load();
    std::set<std::tuple<int, int, int>> blocked;  // room, x, y
    for (Json& piece : world["item_data"]["furnitureItemData"]) {
      Json& shape = shape_of_item.at(piece["mst_furniture_item_id"]);
      Json& placement = piece["placement"];
      if (placement["room_id"] == 0 || shape["resources"][0]["noEntry"] == false) continue;
      int width = shape["size"]["x"], depth = shape["size"]["y"];
      if (placement["direction"].get<int>() % 2 == 1) std::swap(width, depth);
      for (int i = 0; i < width * depth; ++i) {
        const int x = placement["position"]["x"].get<int>() + i % width;
        const int y = placement["position"]["y"].get<int>() + i / width;
        EXPECT_TRUE(x < 9 && y < 9 && blocked.insert({placement["room_id"], x, y}).second) << piece;
      }
    }
    if (preset == Preset::kCrowded) EXPECT_EQ(blocked.size(), 70u);
  }
}

}  // namespace
}  // namespace sandbox
