/*
 * Checks what the gachas offer, what a play costs and gives, and what is refused. The first half
 * plays through the client as a preset player, and the second half calls the rules directly on the
 * sample content with a purse and capacities set by hand. Chance is settled beforehand in most
 * plays, by ForceOutcomes on the server or by a function handed to PlayGacha: yes leads to the
 * first and rarest prize, no to the last and commonest. What a play gave is then compared with
 * what the player holds.
 */
#include <map>
#include <set>

#include "sandbox/content.h"
#include "sandbox/game/find.h"
#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"
#include "sandbox/social_test.h"

namespace sandbox {
namespace {

// The sandbox's gachas, by group and by play option.
constexpr int kFreeGroup = 1;
// Group ids go out as mst_gacha_group_id, while the play options below go out as mst_gacha_id; the
// two are not interchangeable.
constexpr int kVelGroup = 2;
// Open until the end of the week, so its end time depends on the test's clock.
constexpr int kLimitedGroup = 3;
// Draws from a stock that shrinks with each play instead of by rates.
constexpr int kBoxGroup = 5;
constexpr int kOnceGroup = 6;
constexpr int kFreePlay = 101;
constexpr int kVelSingle = 201;   // 30 VEL of either kind
constexpr int kVelTen = 202;      // 300 VEL
constexpr int kPaidSingle = 301;  // 50 paid VEL
constexpr int kPaidTen = 302;
// Takes one summon ticket for one draw.
constexpr int kTicketSingle = 401;
constexpr int kTicketTen = 402;
constexpr int kBoxPlay = 501;   // 10 VEL
constexpr int kOncePlay = 601;  // five draws, free

// Group 0 asks get_data for the whole list, any other number for that one gacha.
Json Group(int group) { return {{"mst_gacha_group_id", group}}; }
Json Play(int mst_gacha_id) { return {{"mst_gacha_id", mst_gacha_id}}; }
// Adds up what is left of each prize: 16 for the full box, 15 after one draw.
int StockOf(const Json& box) {
  int stock = 0;
  for (const Json& prize : box["box_gacha_line_up"]) stock += prize["stock_num"].get<int>();
  return stock;
}

class GachaTest : public SocialTest {
 protected:
  // Asks the server each time, so a gacha that has ended or been used up is simply missing from
  // the map.
  std::map<int, Json> Offers() {
    std::map<int, Json> offers;
    const Json reply = client.Call("/gacha/get_data", Group(0));
    for (const Json& gacha : reply["gacha_data"]) {
      offers[gacha["mst_gacha_group_id"]] = gacha;
    }
    return offers;
  }
  // The stock as the server keeps it, independent of what an earlier reply showed.
  int Stock() { return StockOf(Offers()[kBoxGroup]); }
};

TEST_F(GachaTest, TheListShowsEachGachaWithItsPlaysAndItsEnd) {
  const auto offers = Offers();
  EXPECT_EQ(offers.size(), 6u);
  EXPECT_EQ(offers.at(kVelGroup)["end_time"], "") << "an endless gacha has no end date";
  EXPECT_EQ(offers.at(kVelGroup)["gacha_play_data"][1]["play_count"], 10);
  // It is Wednesday: the limited one ends with the week.
  EXPECT_EQ(offers.at(kLimitedGroup)["end_time"], "2026-04-06 00:00:00");
  // Type 1 marks the box gacha; the check of the rates at the end passes over this type.
  EXPECT_EQ(offers.at(kBoxGroup)["type"], 1);
  EXPECT_EQ(Stock(), 16);
  EXPECT_EQ(client.Call("/gacha/get_data", Group(kBoxGroup))["gacha_data"].size(), 1u);
}

// Every draw carries both parts, and what it gives is the player's.
TEST_F(GachaTest, APlayPaysByKindAndGivesWhatItDraws) {
  server->ForceOutcomes(true);  // the rarest prize of each
  const int monsters = Load()["monster_data"].size();
  const Json reply = client.Call("/gacha/play", Play(kVelSingle));
  // The play costs 30, and 50 - 30 = 20 are left of the free VEL.
  EXPECT_EQ(reply["money"]["vel_free"], 20) << "free VEL first";
  ASSERT_EQ(reply["gacha_result_data"].size(), 1u);
  const Json& draw = reply["gacha_result_data"][0];
  EXPECT_EQ(draw["monster_data"].at(0)["species_id"], 7);
  EXPECT_EQ(draw["monster_data"][0]["rarity"], 5);
  // A draw that gives a monster still carries the item part, with its lists empty.
  EXPECT_TRUE(draw["item_data"]["stackItemData"].empty());
  EXPECT_TRUE(draw["item_data"]["furnitureItemData"].empty());
  // The unsigned 1 makes the sum unsigned, like the size it is compared with.
  EXPECT_EQ(Load()["monster_data"].size(), monsters + 1u);
  EXPECT_EQ(reply["gacha_data"].at(0)["mst_gacha_group_id"], kVelGroup);

  const int tickets = Held(kSummonTicket);
  // The forced outcome stays in force until it is set again, so it is switched before the ticket
  // is played.
  server->ForceOutcomes(false);  // the commonest
  const Json item = client.Call("/gacha/play", Play(kTicketSingle))["gacha_result_data"][0];
  EXPECT_EQ(item["item_data"]["stackItemData"].at(0)["mst_item_id"], 510000);
  EXPECT_TRUE(item["monster_data"].empty());
  EXPECT_EQ(Held(kSummonTicket), tickets - 1);
  // Three were held before, and the draw adds one.
  EXPECT_EQ(Held(510000), 3 + 1);
}

TEST_F(GachaTest, TheFreeOneComesOnceADayAndTheOneTimeOneIsGoneAfterItsPlay) {
  // The played gacha is no longer on offer, so the reply has no data to show for it.
  EXPECT_EQ(client.Call("/gacha/play", Play(kFreePlay))["gacha_data"], Json::array());
  EXPECT_FALSE(Offers().contains(kFreeGroup));
  ExpectRefusedAlone("/gacha/play", Play(kFreePlay), "この召喚は終了しました。");
  // Twelve hours from noon are enough, because the change of day counts and not a full day since
  // the play.
  now += 12 * kHour;  // past midnight
  EXPECT_TRUE(Offers().contains(kFreeGroup));

  const Json reply = client.Call("/gacha/play", Play(kOncePlay));
  EXPECT_EQ(reply["gacha_result_data"].size(), 5u);
  EXPECT_EQ(reply["gacha_data"], Json::array());
  // A week later an offer that renews by the day or the week would be back; this one must not be.
  now += 7 * kDay;
  Load();  // the friends' week, noted
  EXPECT_FALSE(Offers().contains(kOnceGroup));
  ExpectRefusedAlone("/gacha/get_line_up", Group(kOnceGroup), "この召喚は終了しました。");
}

TEST_F(GachaTest, TheBoxDrawsFromItsStockUntilARefill) {
  // Has to come first, while the box is still full.
  ExpectRefusedAlone("/gacha/box_supplementation", Group(kBoxGroup), "すでに満たされています");
  // No outcome is forced, so it is open which prize is drawn, and the checks go by the sum of the
  // stock.
  const Json reply = client.Call("/gacha/play", Play(kBoxPlay));
  EXPECT_EQ(StockOf(reply["gacha_data"].at(0)), 15) << "the reply shows the box as it now stands";
  EXPECT_EQ(Stock(), 15);
  const Json refilled = client.Call("/gacha/box_supplementation", Group(kBoxGroup));
  // The first prize has a stock of one in a full box.
  EXPECT_EQ(refilled["gacha_data"].at(0)["box_gacha_line_up"][0]["stock_num"], 1);
  EXPECT_EQ(Stock(), 16);
}

// 50 free VEL, no paid VEL and 3 tickets; nothing is taken when a play is refused.
TEST_F(GachaTest, WhatTheGachaRefuses) {
  // The path is part of the case here, as the refusals are spread over several calls.
  struct Case {
    const char* path;
    Json request;
    const char* reason;
  } const cases[] = {
      {"/gacha/play", Play(kPaidSingle), "VELが足りません。"},
      {"/gacha/play", Play(kPaidTen), "VELが足りません。"},
      {"/gacha/play", Play(kVelTen), "VELが足りません。"},
      {"/gacha/play", Play(kTicketTen), "召喚チケットが足りません。"},
      {"/gacha/play", Play(999), "この召喚は終了しました。"},
      {"/gacha/play", {{"mst_gacha_id", "201"}}, "形式が正しくありません。"},
      {"/gacha/get_line_up", Group(99), "この召喚は終了しました。"},
      {"/gacha/box_supplementation", Group(kVelGroup), "この召喚は補充できません。"},
  };
  // The cases can share one player because a refusal takes nothing. The play sent as the string
  // "201" is refused for its form, although play 201 exists.
  for (const Case& c : cases) ExpectRefusedAlone(c.path, c.request, c.reason);
}

// The rules alone, on the sample content and a purse and house that no preset has.
class GachaRulesTest : public testing::Test {
 protected:
  GachaRulesTest() {
    // Both kinds of VEL are there in different amounts, so a test can tell which of them paid.
    world.money = {.vel = 100, .vel_free = 50};
    world.player.id = 1;
  }

  // The order of these members matters: the game is built from the content and the world, and
  // members are initialised as declared. The constructor's body fills the world afterwards, which
  // the game sees.
  const Content content{DOVRA_CONTENT_DIR};
  World world;
  const Game game{content.master(), world, Date{kWednesdayNoon}};
  // Says yes whenever asked, and so takes the first prize; a function that says no ends at the
  // last one.
  const std::function<bool(int)> first = [](int) { return true; };
};

TEST_F(GachaRulesTest, PaidVelOnlyTakesPaidVelAndAnyVelTakesTheFreeFirst) {
  // Leaves 100 - 50 = 50 paid VEL and does not touch the free ones.
  PlayGacha(game, kPaidSingle, first);
  EXPECT_EQ(world.money.vel, 50);
  EXPECT_EQ(world.money.vel_free, 50);
  PlayGacha(game, kVelSingle, first);
  // One play may draw on both kinds. The first single leaves 20 free VEL, and the second takes
  // those 20 and 10 of the 50 paid, leaving 40.
  PlayGacha(game, kVelSingle, first);
  EXPECT_EQ(world.money.vel_free, 0);
  EXPECT_EQ(world.money.vel, 40);
  // 40 paid VEL are short of the price of 50, and the count of monsters below shows that nothing
  // was given.
  EXPECT_THROW(PlayGacha(game, kPaidSingle, first), Refusal);
  EXPECT_EQ(world.monsters.size(), 3u);
  // The last paid VEL pays too.
  world.money.vel = 50;
  PlayGacha(game, kPaidSingle, first);
  EXPECT_EQ(world.money.vel, 0);
}

TEST_F(GachaRulesTest, ABoxDrawsEachPrizeAsOftenAsItsStock) {
  // Sixteen plays cost 160, so money is never the reason for the refusal at the end.
  world.money.vel_free = 1000;
  std::map<int, int> drawn;  // by species or item
  for (int i = 0; i < 16; ++i) {
    // Each time the last prize still in stock.
    const GachaResultData draw = PlayGacha(game, kBoxPlay, [](int) { return false; }).at(0);
    // Monsters and furniture count one apiece, while a stack counts as many as it holds.
    if (!draw.monster_data.empty()) ++drawn[draw.monster_data[0].species_id];
    for (const StackItem& stack : draw.item_data.stacks) drawn[stack.mst_item_id] += stack.num;
    for (const Furniture& piece : draw.item_data.furniture) ++drawn[piece.mst_furniture_item_id];
  }
  // Monsters make up 2 + 1 and furniture 1 + 3 of the sixteen draws; the other nine gave the 18
  // and 6 stacked items.
  EXPECT_EQ(drawn, (std::map<int, int>{
                       {3, 2}, {7, 1}, {40014, 1}, {40019, 3}, {500000, 18}, {500500, 6}}));
  // The box is empty, with 840 free VEL still in the purse.
  EXPECT_THROW(PlayGacha(game, kBoxPlay, first), Refusal);
  RefillBox(game, kBoxGroup);
  EXPECT_EQ(Gachas(game, kBoxGroup).at(0).box_gacha_line_up.at(0).stock_num, 1);
}

TEST_F(GachaRulesTest, ADrawThatTheCapacityCannotCoverIsRefusedWhole) {
  world.player.max_monsters = 9;
  // Five monsters and five more to draw make ten, one above the capacity.
  for (int i = 0; i < 5; ++i) AddMonster(game, 1, 1);
  EXPECT_THROW(PlayGacha(game, kOncePlay, first), Refusal) << "five more than nine";
  world.player.max_monsters = 10;
  // The one-time play still works, so the refused attempt did not use it up.
  EXPECT_EQ(PlayGacha(game, kOncePlay, first).size(), 5u);

  // The last place, for the last ticket; there is room for the monster that it might have given.
  world.player.max_monsters = 11;
  // One short of the item's capacity, so the single item drawn just fits.
  world.items.stacks = {{510000, ItemCapacity(game) - 1}, {kSummonTicket, 1}};
  PlayGacha(game, kTicketSingle, [](int) { return false; });
  EXPECT_EQ(HeldCount(world, 510000), ItemCapacity(game));
  EXPECT_EQ(HeldCount(world, kSummonTicket), 0);

  // A full stack and a new ticket: the ticket could pay, so the capacity is what refuses the play.
  world.items.stacks = {{510000, ItemCapacity(game)}};
  world.items.stacks.push_back({kSummonTicket, 1});
  EXPECT_THROW(PlayGacha(game, kTicketSingle, [](int) { return false; }), Refusal);

  // A piece takes the last place of its kind too: the box's last prize is a lantern.
  constexpr int kLantern = 40019;
  // Enough for two plays at 10, so that the second is not refused over money.
  world.money.vel_free = 20;
  // Stops one short of the capacity and leaves a single place for the lantern.
  for (int id = 1; id < ItemCapacity(game); ++id)
    world.items.furniture.push_back({.id = id, .mst_furniture_item_id = kLantern});
  PlayGacha(game, kBoxPlay, [](int) { return false; });
  EXPECT_EQ(std::ranges::count(world.items.furniture, kLantern, &Furniture::mst_furniture_item_id),
            ItemCapacity(game));
  // The box had three lanterns and still has two, so the refusal comes from the full place and not
  // from the stock.
  EXPECT_THROW(PlayGacha(game, kBoxPlay, [](int) { return false; }), Refusal);
}

// The rates are ten-thousandths that add up to the whole, and each rarity drawn has prizes.
TEST_F(GachaRulesTest, EachRateLeadsToPrizesOfItsRarity) {
  const Master& master = content.master();
  for (const GachaData& gacha : Gachas(game)) {
    // A box goes by its stock and has no rates to add up.
    if (gacha.type == 1) continue;
    SCOPED_TRACE(gacha.mst_gacha_group_id);
    const GachaRateData line_up = GachaLineUp(game, gacha.mst_gacha_group_id);
    std::set<int> rated;
    int sum = 0;
    for (const GachaRate& rate : line_up.gacha_rate) {
      rated.insert(rate.rarity);
      sum += rate.rate;
    }
    EXPECT_EQ(sum, 10000);
    std::set<int> given;
    for (const GachaLineUpData& prize : line_up.gacha_line_up) {
      // A monster prize states its rarity itself; for items and furniture it has to be looked up
      // in the master data by id.
      if (prize.type == PrizeType::kMonster) {
        given.insert(prize.monster_rarity);
      } else if (prize.type == PrizeType::kStackItem) {
        given.insert(Find(master.items, &MstItem::id, prize.item_id)->rarity);
      } else {
        given.insert(Find(master.furniture, &MstFurniture::id, prize.item_id)->rarity);
      }
    }
    // Equality works both ways: a rated rarity without a prize fails, and so does a prize whose
    // rarity has no rate.
    EXPECT_EQ(given, rated);
  }
}

}  // namespace
}  // namespace sandbox
