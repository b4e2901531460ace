/*
 * Buys and sells items and reports the shop's purchase counts. The three buying routes differ in
 * currency alone and share Buy, while both sales reply with just the money. The game function runs
 * before the reply is built, so the balance is the new one.
 */
#include "sandbox/calls/call.h"
#include "sandbox/game/json.h"

namespace sandbox {
namespace {

// The currency is fixed by the route and not read from the arguments. item_data holds what was
// gained.
Json Buy(const Call& call, Currency currency) {
  const Arguments& arguments = call.arguments;
  const Items gains = BuyItems(call.game, currency, arguments.Int("item_type"),
                               arguments.Int("mst_shop_id"), arguments.Int("num"));
  return {{"item_data", gains}, {"money", call.game.world.money}};
}

Json MoneyReply(const Call& call) { return {{"money", call.game.world.money}}; }

}  // namespace

// Nothing is featured.
Json ShopGetData(const Call& call) {
  // Starts as an array so that having no counts sends [] and not null.
  Json limits = Json::array();
  for (const ShopCount& count : ShopCounts(call.game)) {
    limits.push_back({{"mst_shop_id", count.mst_shop_id},
                      {"item_type", count.item_type},
                      {"total_num", count.total_num},
                      {"daily_num", count.daily_num}});
  }
  return {{"shop_data", {{"pickup_data", Json::array()}, {"limit_data", limits}}}};
}

Json ShopBuyZec(const Call& call) { return Buy(call, Currency::kZec); }
Json ShopBuyVel(const Call& call) { return Buy(call, Currency::kVel); }
Json ShopBuyMp(const Call& call) { return Buy(call, Currency::kMaouPoint); }

Json ShopSellStackItem(const Call& call) {
  SellStackItem(call.game, call.arguments.Int("mst_item_id"), call.arguments.Int("num"));
  return MoneyReply(call);
}

Json ShopSellFurnitureItem(const Call& call) {
  // Each piece is sold by its own id, and Ids refuses an empty list; stacks are sold by item and
  // number.
  SellFurniture(call.game, call.arguments.Ids("user_furniture_id"));
  return MoneyReply(call);
}

}  // namespace sandbox
