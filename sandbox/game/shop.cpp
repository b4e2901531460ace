/*
 * Sells shop entries to the player and buys stack items and furniture back, moving money and goods
 * in the same call. A purchase finds its entry and price, tests the limits and the room left for
 * the goods, and only then charges the player, hands out the goods and stores the new count.
 * Purchase counts live in the world's shop_counts, read through CountOf and written through Keep.
 * Sales remove the goods before Earn tests the money cap, so they rely on a Refusal undoing the
 * whole call.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "sandbox/game/find.h"
#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

constexpr std::int64_t kMostMoney = std::numeric_limits<int>::max();

// Today's count starts at 0 until the first purchase of the day.
ShopCount CountOf(Game game, int item_type, int mst_shop_id) {
  // Loops over copies, so a count from an earlier day reads as 0 here while the stored record
  // stays as it was; total_num carries over.
  for (ShopCount count : game.world.shop_counts) {
    if (count.item_type != item_type || count.mst_shop_id != mst_shop_id) continue;
    if (count.day != game.now.StartOfDay()) count.daily_num = 0;
    return count;
  }
  return {.mst_shop_id = mst_shop_id, .item_type = item_type};
}

// Erases the old record before adding the new one, so each pair of item type and shop id has one
// record at most and CountOf can stop at its first match.
void Keep(Game game, const ShopCount& count) {
  auto& counts = game.world.shop_counts;
  std::erase_if(counts, [&](const ShopCount& kept) {
    return kept.item_type == count.item_type && kept.mst_shop_id == count.mst_shop_id;
  });
  counts.push_back(count);
}

// An unknown item type leaves the entry null and is refused like a missing id. Requiring
// purchase_num of at least 1 means that a paid set holds something.
const MstShopEntry& EntryOf(Game game, int item_type, int mst_shop_id) {
  const MstShopEntry* entry = nullptr;
  if (item_type == kShopFurniture) {
    entry = Find(game.master.shop_furniture, &MstShopFurniture::id, mst_shop_id);
  } else if (item_type == kShopStack) {
    entry = Find(game.master.shop_stacks, &MstShopStack::id, mst_shop_id);
  }
  Require(entry && entry->purchase_num >= 1, "その商品は販売されていません。");
  return *entry;
}

int PriceOf(const MstShopEntry& entry, Currency currency) {
  switch (currency) {
    case Currency::kVel:
      return entry.purchase_vel;
    case Currency::kMaouPoint:
      return entry.purchase_maou_point;
    default:
      return entry.purchase_zec;
  }
}

// Counts placed pieces too, but none that have gained a level.
int UnlevelledPieces(const World& world, int mst_furniture_id) {
  return static_cast<int>(std::ranges::count_if(world.items.furniture, [&](const Furniture& piece) {
    return piece.mst_furniture_item_id == mst_furniture_id && piece.level == 0;
  }));
}

// The sum is made in 64 bits, so the cap is tested before anything is narrowed to int.
void Earn(Money& money, std::int64_t zec) {
  Require(money.zec + zec <= kMostMoney, "これ以上ZECを持てません。");
  money.zec += static_cast<int>(zec);
}

}  // namespace

void Spend(Money& money, Currency currency, std::int64_t cost) {
  switch (currency) {
    case Currency::kVel: {
      Require(cost <= static_cast<std::int64_t>(money.vel) + money.vel_free, "VELが足りません。");
      // Free VEL goes first: with 30 free and 100 paid, a cost of 50 leaves 0 free and 80 paid.
      const int from_free = static_cast<int>(std::min<std::int64_t>(money.vel_free, cost));
      money.vel_free -= from_free;
      money.vel -= static_cast<int>(cost - from_free);
      return;
    }
    case Currency::kMaouPoint:
      Require(cost <= money.maou_point, "まおうPが足りません。");
      money.maou_point -= static_cast<int>(cost);
      return;
    default:
      Require(cost <= money.zec, "ZECが足りません。");
      money.zec -= static_cast<int>(cost);
  }
}

std::vector<ShopCount> ShopCounts(Game game) {
  std::vector<ShopCount> counts;
  for (const ShopCount& kept : game.world.shop_counts) {
    counts.push_back(CountOf(game, kept.item_type, kept.mst_shop_id));
  }
  return counts;
}

Items BuyItems(Game game, Currency currency, int item_type, int mst_shop_id, int sets) {
  const MstShopEntry& entry = EntryOf(game, item_type, mst_shop_id);
  const int price = PriceOf(entry, currency);
  Require(price > 0, "その商品はこの通貨では販売されていません。");
  Require(sets >= 1, kMalformed);

  const bool furniture = item_type == kShopFurniture;
  if (furniture) {
    Require(Find(game.master.furniture, &MstFurniture::id, entry.mst_item_id) != nullptr,
            "その商品は販売されていません。");
  } else {
    Require(Find(game.master.items, &MstItem::id, entry.mst_item_id) != nullptr,
            "その商品は販売されていません。");
  }

  // Both limits count every purchase. The sets asked for may be any number, so they are
  // compared with what is left rather than added.
  ShopCount count = CountOf(game, item_type, mst_shop_id);
  // A limit of 0 or less means none. With a limit of 5 and 3 bought today, 2 sets pass and 3 are
  // refused.
  Require(entry.daily_limit_num <= 0 || sets <= entry.daily_limit_num - count.daily_num,
          "これ以上購入できません。");
  Require(entry.total_limit_num <= 0 || sets <= entry.total_limit_num - count.total_num,
          "これ以上購入できません。");

  const std::int64_t items = static_cast<std::int64_t>(sets) * entry.purchase_num;
  const int held = furniture ? UnlevelledPieces(game.world, entry.mst_item_id)
                             : HeldCount(game.world, entry.mst_item_id);
  Require(held + items <= ItemCapacity(game), "所持上限を超えるため購入できません。");
  // With 3 rooms and 2 permits held, 5 places are already spoken for, so only the rest up to
  // kMaxRooms can be bought.
  if (!furniture && entry.mst_item_id == kExtensionPermit) {
    // Each permit held is a room still to come.
    Require(std::ssize(game.world.rooms) + held + items <= kMaxRooms,
            "これ以上、部屋を拡張できないため、購入できません。");
  }
  Spend(game.world.money, currency, static_cast<std::int64_t>(price) * sets);

  Items gains;
  // Runs zero times for stack items. For furniture the capacity test above bounds the number of
  // rounds.
  for (int i = 0; furniture && i < items; ++i) GainFurniture(game, entry.mst_item_id, gains);
  if (!furniture) GainItem(game, entry.mst_item_id, static_cast<int>(items), gains);

  // CountOf has already zeroed a count from another day, so adding and stamping today starts the
  // new day correctly.
  if (entry.daily_limit_num > 0) {
    count.daily_num += sets;
    count.day = game.now.StartOfDay();
  }
  if (entry.total_limit_num > 0) count.total_num += sets;
  Keep(game, count);
  return gains;
}

void SellStackItem(Game game, int mst_item_id, int num) {
  const MstItem* item = Find(game.master.items, &MstItem::id, mst_item_id);
  Require(item && item->zec_sale > 0, "このアイテムは売却できません。");
  // A negative number would make the product negative, and Earn would then take money away.
  Require(num >= 1, kMalformed);
  TakeItem(game, mst_item_id, num);
  Earn(game.world.money, static_cast<std::int64_t>(item->zec_sale) * num);
}

void SellFurniture(Game game, const std::vector<int>& furniture_ids) {
  // A repeated id would be paid for twice but removed once.
  Require(std::set(furniture_ids.begin(), furniture_ids.end()).size() == furniture_ids.size(),
          kMalformed);
  std::int64_t zec = 0;
  for (const int id : furniture_ids) {
    const Furniture* piece = Find(game.world.items.furniture, &Furniture::id, id);
    Require(piece != nullptr, "その家具は所持していません。");
    Require(piece->placement.room_id == 0, "部屋に置いてある家具は売却できません。");
    const MstFurniture* kind =
        Find(game.master.furniture, &MstFurniture::id, piece->mst_furniture_item_id);
    Require(kind && kind->zec_sale > 0, "このアイテムは売却できません。");
    zec += kind->zec_sale;
  }
  // Pieces go only after the whole list has passed, so the pointers found above are no longer in
  // use when the vector shifts.
  std::erase_if(game.world.items.furniture, [&](const Furniture& piece) {
    return std::ranges::count(furniture_ids, piece.id) > 0;
  });
  Earn(game.world.money, zec);
}

}  // namespace sandbox
