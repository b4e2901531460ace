#include "sandbox/sandbox_test.h"

namespace sandbox {
namespace {

constexpr int kBreaker = 40002;
constexpr int kCandlestick = 40001;
constexpr int kBanner = 40021;  // hangs on a wall
constexpr int kPermit = 1500000;
constexpr int kStaminaBoost = 1700000;  // for a day
constexpr int kMoodBoost = 1700100;     // for an hour and a half
constexpr int kBreakerBattery = 1700500;
constexpr int kCapacityBoost = 1700600;  // 5 mAp for an hour and a half
constexpr int kStoneWall = 1900200;

Json Placed(Json piece, int room_id, int x, int y, int direction = 0) {
  piece["placement"] = {
      {"room_id", room_id}, {"position", {{"x", x}, {"y", y}}}, {"direction", direction}};
  return piece;
}

Json Layout(const std::vector<Json>& pieces, const std::vector<Json>& rooms = {}) {
  return {{"item_data", {{"stackItemData", Json::array()}, {"furnitureItemData", pieces}}},
          {"room_data", rooms}};
}

class RoomTest : public SandboxTest {
 protected:
  explicit RoomTest(Preset preset = Preset::kUpstairs) {
    Become(preset);
    world = Load();
  }

  // The first piece of that kind, in storage or placed as `stored` says.
  Json Piece(int mst_id, bool stored) {
    for (const Json& piece : world["item_data"]["furnitureItemData"]) {
      if (piece["mst_furniture_item_id"] == mst_id &&
          (piece["placement"]["room_id"] == 0) == stored)
        return piece;
    }
    ADD_FAILURE() << "no piece " << mst_id;
    return {};
  }
  int RoomId(int index) { return world["room_data"][index]["id"]; }

  Json Function(const Json& reply, int id) { return reply["room_function_data"][id - 1]; }

  Json world;
};

TEST_F(RoomTest, ASaveMovesPiecesAndLooks) {
  const Json candle = Piece(kCandlestick, true);
  const Json breaker = Piece(kBreaker, false);
  Json upstairs = world["room_data"][1];
  upstairs["wall_mst_item_id"] = 1900100;
  // The breaker goes upstairs, where it still powers the house; a wall piece may reach into the
  // wall at x = 9.
  const Json reply =
      client.Call("/room/change_layout",
                  Layout({Placed(candle, RoomId(0), 7, 7), Placed(breaker, RoomId(1), 2, 6),
                          Placed(Piece(kBanner, false), RoomId(0), 8, 4)},
                         {upstairs}));
  EXPECT_EQ(Function(reply, 6)["furniture_item_id"], breaker["id"]);

  const Json after = Load();
  for (const Json& piece : after["item_data"]["furnitureItemData"]) {
    if (piece["id"] == candle["id"])
      EXPECT_EQ(piece["placement"], Placed(candle, RoomId(0), 7, 7)["placement"]);
  }
  EXPECT_EQ(after["room_data"][1]["wall_mst_item_id"], 1900100);

  // Back to storage, with no cell kept.
  client.Call("/room/change_layout", Layout({Placed(candle, 0, 7, 7, 3)}));
  const Json stored = Load();
  for (const Json& piece : stored["item_data"]["furnitureItemData"]) {
    if (piece["id"] == candle["id"])
      EXPECT_EQ(piece["placement"], Placed(candle, 0, 0, 0)["placement"]);
  }
}

TEST_F(RoomTest, ALayoutThatBreaksAHouseRuleIsRefused) {
  const Json candle = Piece(kCandlestick, true);
  Json half = Layout({Placed(candle, RoomId(0), 4, 3)});
  half["item_data"]["furnitureItemData"][0]["placement"]["position"]["x"] = 4.5;
  Json foreign = world["room_data"][0];
  foreign["id"] = 99999;
  foreign["wall_mst_item_id"] = kStoneWall;
  const struct {
    const char* name;
    Json request;
    const char* reason;
  } kCases[] = {
      {"a piece of another", Layout({Placed({{"id", 99999}}, RoomId(0), 4, 3)}), "所持していない"},
      {"a room of another", Layout({Placed(candle, 99999, 4, 3)}), "部屋は見つかりません"},
      {"beyond the floor", Layout({Placed(candle, RoomId(0), 9, 3)}), "はみ出して"},
      {"below the floor", Layout({Placed(candle, RoomId(0), -1, 3)}), "はみ出して"},
      {"a standing piece in the wall", Layout({Placed(candle, RoomId(0), 4, 9)}), "はみ出して"},
      {"on the breaker", Layout({Placed(candle, RoomId(0), 8, 8)}), "重なって"},
      {"a wall piece off its wall", Layout({Placed(Piece(kBanner, false), RoomId(0), 4, 4)}),
       "壁に掛かっていない"},
      {"a wall piece turned from its wall",
       Layout({Placed(Piece(kBanner, false), RoomId(0), 8, 4, 1)}), "壁に掛かっていない"},
      {"no breaker", Layout({Placed(Piece(kBreaker, false), 0, 0, 0)}),
       "ブレーカーが設置されていません"},
      {"a half cell", half, "形式"},
      {"a floor for a wall",
       Layout({}, {{{"id", RoomId(1)},
                    {"floor_mst_item_id", kStoneWall},
                    {"wall_mst_item_id", kStoneWall},
                    {"background_mst_item_id", 1800200}}}),
       "内装は使えません"},
      {"the looks of a room of another", Layout({}, {foreign}), "部屋は見つかりません"},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.name);
    ExpectRefused("/room/change_layout", test.request, test.reason);
  }
}

TEST_F(RoomTest, ARoomMayGoBackToItsDefaultLooks) {
  Json bare = world["room_data"][1];
  bare["floor_mst_item_id"] = 0;
  bare["wall_mst_item_id"] = -1;  // no wall at all
  bare["background_mst_item_id"] = 0;
  client.Call("/room/change_layout", Layout({}, {bare}));
  EXPECT_EQ(Load()["room_data"][1], bare);
  bare["wall_mst_item_id"] = 0;
  client.Call("/room/change_layout", Layout({}, {bare}));
  EXPECT_EQ(Load()["room_data"][1], bare);
}

TEST_F(RoomTest, AWallpaperIsUsedNoMoreOftenThanHeld) {
  client.Call("/room/enhances", {{"mst_item_id", kPermit}, {"x", 1}, {"y", 0}, {"z", 0}});
  world = Load();
  std::vector<Json> rooms;
  for (const Json& room : world["room_data"]) {
    Json changed = room;
    changed["wall_mst_item_id"] = kStoneWall;
    rooms.push_back(changed);
  }
  rooms.resize(3);
  ASSERT_EQ(Held(kStoneWall), 3);
  client.Call("/room/change_layout", Layout({}, rooms));
  // A fourth would be one too many; the new room is bare.
  client.Call("/room/enhances", {{"mst_item_id", kPermit}, {"x", -1}, {"y", 0}, {"z", 0}});
  Json fourth = Load()["room_data"][3];
  fourth["wall_mst_item_id"] = kStoneWall;
  ExpectRefused("/room/change_layout", Layout({}, {fourth}), "内装のアイテムが足りません");
}

TEST_F(RoomTest, TheDefaultLooksTakeNoItem) {
  const auto look = [&](int floor, int wall, int backdrop) {
    return Layout({}, {{{"id", RoomId(1)},
                        {"floor_mst_item_id", floor},
                        {"wall_mst_item_id", wall},
                        {"background_mst_item_id", backdrop}}});
  };
  client.Call("/room/change_layout", look(0, -1, 0));
  const Json room = Load()["room_data"][1];
  EXPECT_EQ(room["floor_mst_item_id"], 0);
  EXPECT_EQ(room["wall_mst_item_id"], -1);
  EXPECT_EQ(room["background_mst_item_id"], 0);
  client.Call("/room/change_layout", look(0, 0, 0));
  EXPECT_EQ(Load()["room_data"][1]["wall_mst_item_id"], 0);
  // Only the wall can be left out.
  ExpectRefused("/room/change_layout", look(-1, 0, 0), "内装は使えません");
  ExpectRefused("/room/change_layout", look(0, 0, -1), "内装は使えません");
  ExpectRefused("/room/change_layout", look(0, -2, 0), "内装は使えません");
}

class CrowdedRoomTest : public RoomTest {
 protected:
  CrowdedRoomTest() : RoomTest(Preset::kCrowded) {}
};

TEST_F(CrowdedRoomTest, SeventyBlockedCellsAreTheLimit) {
  const Json candle = Piece(kCandlestick, true);
  ExpectRefused("/room/change_layout", Layout({Placed(candle, RoomId(0), 4, 3)}),
                "1階 0:0の部屋は家具の配置限界を超えています。");
  const Json lantern = Piece(40019, false);
  client.Call("/room/change_layout",
              Layout({Placed(candle, RoomId(0), 4, 3), Placed(lantern, 0, 0, 0)}));
}

TEST_F(RoomTest, AnExtensionBuildsOneRoomNextToAnother) {
  const int permits = Held(kPermit);
  const int max_map = world["player_data"]["max_map"];
  ExpectRefused("/room/enhances", {{"mst_item_id", kPermit}, {"x", 2}, {"y", 0}, {"z", 0}},
                "隣接した場所");
  ExpectRefused("/room/enhances", {{"mst_item_id", kPermit}, {"x", 0}, {"y", 0}, {"z", 1}},
                "すでに部屋があります");
  ExpectRefused("/room/enhances", {{"mst_item_id", kBread}, {"x", 0}, {"y", 1}, {"z", 0}},
                "使えません");
  // Below the ground floor is a floor too.
  const Json reply =
      client.Call("/room/enhances", {{"mst_item_id", kPermit}, {"x", 0}, {"y", 0}, {"z", -1}});
  ASSERT_EQ(reply["room_data"].size(), 1u);
  EXPECT_EQ(reply["room_data"][0]["position"], Json({{"x", 0}, {"y", 0}, {"z", -1}}));
  const Json after = Load();
  EXPECT_EQ(after["room_data"].size(), 3u);
  EXPECT_EQ(after["room_data"][2], reply["room_data"][0]);
  EXPECT_EQ(after["player_data"]["max_map"], max_map + 1);
  EXPECT_EQ(Held(kPermit), permits - 1);

  client.Call("/room/enhances", {{"mst_item_id", kPermit}, {"x", 1}, {"y", 0}, {"z", 0}});
  client.Call("/room/enhances", {{"mst_item_id", kPermit}, {"x", 2}, {"y", 0}, {"z", 0}});
  ExpectRefused("/room/enhances", {{"mst_item_id", kPermit}, {"x", 3}, {"y", 0}, {"z", 0}},
                "アイテムが足りません");
}

TEST_F(CrowdedRoomTest, TheCapacityBoostsRaiseTheMap) {
  client.Call("/monster/cancel_summon", Many({MonsterId(1), MonsterId(2)}));
  const std::vector<int> newcomers = {MonsterId(11), MonsterId(13)};
  ExpectRefused("/monster/set_summon", Many(newcomers), "mAp");

  client.Call("/room/boost", {{"mst_item_id", kStaminaBoost}});
  Json reply = client.Call("/room/boost", {{"mst_item_id", kBreakerBattery}});
  EXPECT_EQ(Function(reply, 1)["add_value"], 1000);
  EXPECT_EQ(Function(reply, 6)["add_value"], 2);  // the breaker's power
  EXPECT_EQ(Function(reply, 6)["add_limit_date"], "2026-04-02 12:00:00");
  reply = client.Call("/room/boost", {{"mst_item_id", kCapacityBoost}});
  EXPECT_EQ(Function(reply, 7)["add_value"], 5);
  EXPECT_EQ(Load()["room_function_data"], reply["room_function_data"]);
  client.Call("/monster/set_summon", Many(newcomers));

  // Once the boosts have run out, they count no more.
  now += kDay;
  EXPECT_EQ(Function(Load(), 6)["add_value"], 0);
}

class MansionTest : public RoomTest {
 protected:
  MansionTest() : RoomTest(Preset::kMansion) {}
};

TEST_F(MansionTest, ThirtyRoomsAreTheMostAndTheirLayoutPasses) {
  ASSERT_EQ(world["room_data"].size(), 30u);
  ExpectRefused("/room/enhances", {{"mst_item_id", kPermit}, {"x", 3}, {"y", 0}, {"z", 0}},
                "これ以上拡張できません");
  client.Call("/room/change_layout", Layout({Placed(Piece(kCandlestick, true), RoomId(29), 4, 3)}));
}

TEST_F(RoomTest, ABoostRunsUntilItsEndAndASecondOneMovesIt) {
  ExpectRefused("/room/boost", {{"mst_item_id", kBread}}, "使えません");
  const int held = Held(kMoodBoost);
  Json reply = client.Call("/room/boost", {{"mst_item_id", kMoodBoost}});
  EXPECT_EQ(Function(reply, 2)["add_value"], -1000);
  EXPECT_EQ(Function(reply, 2)["add_limit_date"], "2026-04-01 13:30:00");
  EXPECT_EQ(Function(reply, 1)["add_limit_date"], "");
  EXPECT_EQ(Held(kMoodBoost), held - 1);
  EXPECT_EQ(Function(Load(), 2), Function(reply, 2));

  ExpectRefused("/room/boost_end", {{"fid", 2}}, "まだ効果が続いています");
  now += kHour;
  reply = client.Call("/room/boost", {{"mst_item_id", kMoodBoost}});
  EXPECT_EQ(Function(reply, 2)["add_limit_date"], "2026-04-01 14:30:00");

  // A second early, as the client's countdown may run ahead; and asking again is no error.
  now += 90 * 60 - 1;
  reply = client.Call("/room/boost_end", {{"fid", 2}});
  EXPECT_EQ(Function(reply, 2)["add_value"], 0);
  EXPECT_EQ(Function(reply, 2)["add_limit_date"], "");
  client.Call("/room/boost_end", {{"fid", 2}});
  ExpectRefused("/room/boost_end", {{"fid", 8}}, "形式");

  for (int left = Held(kMoodBoost); left > 0; --left) {
    client.Call("/room/boost", {{"mst_item_id", kMoodBoost}});
  }
  ExpectRefused("/room/boost", {{"mst_item_id", kMoodBoost}}, "アイテムが足りません");
}

TEST_F(MansionTest, ABreakerWithoutPowerCannotBeActivated) {
  client.Call("/room/change_layout", Layout({Placed(Piece(kBreaker, false), 0, 0, 0),
                                             Placed(Piece(40024, true), RoomId(0), 7, 7)}));
  ExpectRefused("/room/boost", {{"mst_item_id", kBreakerBattery}},
                "眠れるブレーカーには使用できません。");
}

TEST_F(RoomTest, RoomsTakeNamesAndMasters) {
  const int room = RoomId(1);
  Json reply = client.Call("/room/change_name", {{"room_id", room}, {"name", "ねむりの間"}});
  EXPECT_EQ(reply["room_data"][0]["name"], "ねむりの間");
  ExpectRefused("/room/change_name", {{"room_id", room}, {"name", "　 "}}, "その名前は使えません");
  ExpectRefused("/room/change_name", {{"room_id", room}, {"name", "ながいながいなまえです"}},
                "その名前は使えません");
  ExpectRefused("/room/change_name", {{"room_id", 99999}, {"name", "へや"}},
                "部屋は見つかりません");

  const int monster = MonsterId(3);
  reply = client.Call("/room/change_room_master", {{"room_id", room}, {"monster_id", monster}});
  EXPECT_EQ(reply["room_data"][0]["user_monster_id"], monster);
  ExpectRefused("/room/change_room_master", {{"room_id", room}, {"monster_id", 99999}},
                "見つかりません");
  ExpectRefused("/room/change_room_master", {{"room_id", 99999}, {"monster_id", monster}},
                "部屋は見つかりません");
  client.Call("/room/change_room_master", {{"room_id", room}, {"monster_id", 0}});
  const Json after = Load()["room_data"][1];
  EXPECT_EQ(after["name"], "ねむりの間");
  EXPECT_EQ(after["user_monster_id"], 0);
}

}  // namespace
}  // namespace sandbox
