#include <functional>
#include <limits>

#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"
#include "sandbox/sandbox_test.h"

namespace sandbox {
namespace {

// Entries of the sample shop, by table and id.
struct Entry {
  int item_type;
  int id;
};
constexpr Entry kBreadRow{1, 1};      // ZEC 100 a set of 5
constexpr Entry kPuddingRow{1, 3};    // ZEC 240, three sets a day
constexpr Entry kDropRow{1, 5};       // VEL 10
constexpr Entry kPermitRow{1, 6};     // ZEC 5000
constexpr Entry kShoesRow{1, 9};      // ZEC 300, two in all
constexpr Entry kStewRow{1, 7};       // VEL 30 a set of 3, five sets in all
constexpr Entry kHourglassRow{1, 8};  // まおうP 40 a set of 2, two sets a day and six in all
constexpr Entry kCandleRow{2, 1};     // ZEC 300
constexpr Entry kLanternRow{2, 2};    // VEL 20 a set of 2
constexpr int kPuddingItem = 500500;
constexpr int kStewItem = 500700;
constexpr int kHourglass = 1600000;
constexpr int kPermitItem = 1500000;
constexpr int kCandlestickItem = 40001;
constexpr int kRenameForm = 20000;  // not for sale
// As many sets as a request can ask for.
constexpr int kMostSets = std::numeric_limits<int>::max();

Json Order(Entry entry, int sets) {
  return {{"mst_shop_id", entry.id}, {"item_type", entry.item_type}, {"num", sets}};
}

class ShopTest : public SandboxTest {
 protected:
  explicit ShopTest(Preset preset = Preset::kSettled) { Become(preset); }

  Json Money() { return Load()["money"]; }
  // The server's count of the entry, as the shop's data gives it.
  Json Count(Entry entry) {
    const Json data = client.Call("/shop/get_data");
    for (const Json& limit : data["shop_data"]["limit_data"]) {
      if (limit["mst_shop_id"] == entry.id && limit["item_type"] == entry.item_type) return limit;
    }
    return {{"total_num", 0}, {"daily_num", 0}};
  }
  std::vector<Json> Pieces(int mst_id, bool placed) {
    std::vector<Json> pieces;
    const Json world = Load();
    for (const Json& piece : world["item_data"]["furnitureItemData"]) {
      if (piece["mst_furniture_item_id"] == mst_id &&
          (piece["placement"]["room_id"] != 0) == placed)
        pieces.push_back(piece);
    }
    return pieces;
  }
};

TEST_F(ShopTest, ABuyTakesThePriceOfItsSetsAndGivesWhatTheyHold) {
  const int zec = Money()["zec"];
  const int breads = Held(kBread);
  const Json reply = client.Call("/shop/buy_zec", Order(kBreadRow, 3));
  EXPECT_EQ(reply["money"]["zec"], zec - 300);
  EXPECT_EQ(reply["item_data"]["stackItemData"][0]["num"], 15);
  EXPECT_EQ(Held(kBread), breads + 15);

  // Furniture comes as pieces of their own, in storage.
  const auto stored = Pieces(kCandlestickItem, false).size();
  const Json pieces = client.Call("/shop/buy_zec", Order(kCandleRow, 2))["item_data"];
  EXPECT_EQ(pieces["furnitureItemData"].size(), 2u);
  EXPECT_EQ(Pieces(kCandlestickItem, false).size(), stored + 2);
}

TEST_F(ShopTest, LimitsCountSetsAndTheDailyOnesStartAgainAtMidnight) {
  client.Call("/shop/buy_mp", Order(kHourglassRow, 2));
  EXPECT_EQ(Held(kHourglass), 10 + 4);
  EXPECT_EQ(Count(kHourglassRow)["daily_num"], 2);
  EXPECT_EQ(Count(kHourglassRow)["total_num"], 2);
  ExpectRefused("/shop/buy_mp", Order(kHourglassRow, 1), "これ以上購入できません。");

  now += 12 * kHour;  // just past midnight
  EXPECT_EQ(Count(kHourglassRow)["daily_num"], 0);
  client.Call("/shop/buy_mp", Order(kHourglassRow, 1));
  EXPECT_EQ(Count(kHourglassRow)["total_num"], 3);

  // A total limit holds across days.
  client.Call("/shop/buy_zec", Order(kShoesRow, 2));
  now += kDay;
  ExpectRefused("/shop/buy_zec", Order(kShoesRow, 1), "これ以上購入できません。");
  ExpectRefused("/shop/buy_zec", Order(kShoesRow, kMostSets), "これ以上購入できません。");
}

// Each refusal changes nothing; the client does not cap what it asks for.
TEST_F(ShopTest, WhatTheShopRefuses) {
  client.Call("/shop/buy_zec", Order(kPuddingRow, 1));
  struct Case {
    const char* path;
    Json order;
    const char* reason;
  } const cases[] = {
      {"/shop/buy_zec", Order(kPuddingRow, 3), "これ以上購入できません。"},
      {"/shop/buy_zec", Order(kPuddingRow, kMostSets), "これ以上購入できません。"},
      {"/shop/buy_vel", Order(kStewRow, 6), "これ以上購入できません。"},
      {"/shop/buy_zec", Order(kBreadRow, 18), "所持上限を超えるため購入できません。"},
      {"/shop/buy_vel", Order(kLanternRow, 50), "所持上限を超えるため購入できません。"},
      {"/shop/buy_zec", Order(kPermitRow, 3), "ZECが足りません。"},
      {"/shop/buy_mp", Order(kHourglassRow, 2), "まおうPが足りません。"},
      {"/shop/buy_zec", Order(kDropRow, 1), "この通貨では販売されていません。"},
      {"/shop/buy_vel", Order(kBreadRow, 1), "この通貨では販売されていません。"},
      {"/shop/buy_zec", Order({1, 99}, 1), "販売されていません。"},
      {"/shop/buy_zec", Order({3, 1}, 1), "販売されていません。"},
      {"/shop/buy_zec", Order(kBreadRow, 0), "形式が正しくありません。"},
      {"/shop/sell_stack_item", {{"mst_item_id", kRenameForm}, {"num", 1}}, "売却できません。"},
      {"/shop/sell_stack_item", {{"mst_item_id", kPuddingItem}, {"num", 12}}, "足りません。"},
      {"/shop/sell_stack_item", {{"mst_item_id", 424242}, {"num", 1}}, "売却できません。"},
  };
  // 12,560 ZEC left, and 70 まおうP.
  client.Call("/shop/buy_mp", Order({1, 4}, 1));
  for (const Case& c : cases) ExpectRefused(c.path, c.order, c.reason);
}

TEST_F(ShopTest, ASaleGivesZecForPiecesInStorageAndForHeldItems) {
  const int zec = Money()["zec"];
  client.Call("/shop/sell_stack_item", {{"mst_item_id", kPuddingItem}, {"num", 4}});
  EXPECT_EQ(Held(kPuddingItem), 6);
  EXPECT_EQ(Money()["zec"], zec + 4 * 80);

  const auto stored = Pieces(kCandlestickItem, false);
  ASSERT_FALSE(stored.empty());
  const int id = stored[0]["id"];
  EXPECT_EQ(client.Call("/shop/sell_furniture_item", {{"user_furniture_id", {id}}})["money"]["zec"],
            zec + 4 * 80 + 50);
  EXPECT_EQ(Pieces(kCandlestickItem, false).size(), stored.size() - 1);

  const int placed = Pieces(kCandlestickItem, true).at(0)["id"];
  ExpectRefused("/shop/sell_furniture_item", {{"user_furniture_id", {placed}}},
                "部屋に置いてある家具は売却できません。");
  ExpectRefused("/shop/sell_furniture_item", {{"user_furniture_id", {id}}},
                "その家具は所持していません。");
}

// Piece ids are the account's own: another player's is one that this account does not have.
TEST_F(ShopTest, AnotherPlayersPieceOrTheSamePieceTwiceIsNotSold) {
  const Json stored = Pieces(kCandlestickItem, false).at(0);
  ExpectRefused("/shop/sell_furniture_item", {{"user_furniture_id", {stored["id"], 424242}}},
                "その家具は所持していません。");
  ExpectRefused("/shop/sell_furniture_item", {{"user_furniture_id", {stored["id"], stored["id"]}}},
                "形式が正しくありません。");
}

// The rules alone, on a house and a purse that no preset has.
class ShopRulesTest : public testing::Test {
 protected:
  ShopRulesTest() {
    master.items = {{.id = kStewItem}, {.id = kPermitItem}};
    MstShopStack stew;
    stew.id = 7;
    stew.mst_item_id = kStewItem;
    stew.purchase_vel = 30;
    stew.purchase_num = 3;
    MstShopStack permit;
    permit.id = 6;
    permit.mst_item_id = kPermitItem;
    permit.purchase_zec = 10;
    permit.purchase_num = 1;
    master.shop_stacks = {stew, permit};
    world.money = {.zec = 1000, .vel = 100, .vel_free = 50};
  }

  Master master;
  World world;
  const Game game{master, world, Date{1775044800}};
};

TEST_F(ShopRulesTest, VelIsSpentFromTheFreeVelFirst) {
  BuyItems(game, Currency::kVel, 1, 7, 1);
  EXPECT_EQ(world.money.vel_free, 20);
  EXPECT_EQ(world.money.vel, 100);
  BuyItems(game, Currency::kVel, 1, 7, 2);
  EXPECT_EQ(world.money.vel_free, 0);
  EXPECT_EQ(world.money.vel, 60);
  EXPECT_THROW(BuyItems(game, Currency::kVel, 1, 7, 3), Refusal) << "90 VEL for 60";
  EXPECT_EQ(HeldCount(world, kStewItem), 9);
}

// Each bound lets its last set through, and then no more.
TEST_F(ShopRulesTest, EachBoundLetsItsLastSetThrough) {
  master.shop_stacks[1].purchase_maou_point = 5;
  const struct {
    const char* name;
    Currency currency;
    int entry, sets;
    std::function<void()> arrange;
    std::function<int()> left;
  } cases[] = {
      {"the capacity filled", Currency::kVel, 7, 1, [&] { world.items.stacks = {{kStewItem, 47}}; },
       [&] { return 50 - HeldCount(world, kStewItem); }},
      {"every VEL spent", Currency::kVel, 7, 5, [] {},
       [&] { return world.money.vel + world.money.vel_free; }},
      {"every ZEC spent", Currency::kZec, 6, 1, [&] { world.money.zec = 10; },
       [&] { return world.money.zec; }},
      {"every まおうP spent", Currency::kMaouPoint, 6, 1, [&] { world.money.maou_point = 5; },
       [&] { return world.money.maou_point; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    world = World{};
    world.money = {.zec = 1000, .vel = 100, .vel_free = 50, .maou_point = 100};
    c.arrange();
    BuyItems(game, c.currency, 1, c.entry, c.sets);
    EXPECT_EQ(c.left(), 0);
    EXPECT_THROW(BuyItems(game, c.currency, 1, c.entry, 1), Refusal);
  }
}

TEST_F(ShopRulesTest, ASaleFillsThePurseToTheBrimAndNoFurther) {
  master.items[0].zec_sale = 10;
  world.items.stacks = {{kStewItem, 3}};
  world.money.zec = std::numeric_limits<int>::max() - 20;
  SellStackItem(game, kStewItem, 2);
  EXPECT_EQ(world.money.zec, std::numeric_limits<int>::max());
  EXPECT_THROW(SellStackItem(game, kStewItem, 1), Refusal);
}

// An entry that says nothing of its set size sells nothing, and costs nothing.
TEST_F(ShopRulesTest, AnEntryWithoutASetSizeIsNotSold) {
  MstShopStack sizeless;
  sizeless.id = 9;
  sizeless.mst_item_id = kStewItem;
  sizeless.purchase_zec = 10;
  master.shop_stacks.push_back(sizeless);
  EXPECT_THROW(BuyItems(game, Currency::kZec, 1, 9, 1), Refusal);
  EXPECT_EQ(world.money.zec, 1000);
  EXPECT_EQ(HeldCount(world, kStewItem), 0);
}

// Each permit held is a room still to come.
TEST_F(ShopRulesTest, PermitsAndRoomsMakeAtMostThirty) {
  for (int id = 1; id <= 27; ++id) world.rooms.push_back({.id = id});
  world.items.stacks = {{kPermitItem, 1}};
  EXPECT_THROW(BuyItems(game, Currency::kZec, 1, 6, 3), Refusal);
  BuyItems(game, Currency::kZec, 1, 6, 2);
  EXPECT_EQ(HeldCount(world, kPermitItem), 3);
  EXPECT_THROW(BuyItems(game, Currency::kZec, 1, 6, 1), Refusal);
}

class MansionShopTest : public ShopTest {
 protected:
  MansionShopTest() : ShopTest(Preset::kMansion) {}
};

// Thirty rooms, and permits held count as rooms still to come.
TEST_F(MansionShopTest, NoPermitIsSoldPastThirtyRooms) {
  ExpectRefused("/shop/buy_zec", Order(kPermitRow, 1),
                "これ以上、部屋を拡張できないため、購入できません。");
}

}  // namespace
}  // namespace sandbox
