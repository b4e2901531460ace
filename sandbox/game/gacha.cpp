/*
 * Offers the gachas of a fixed set of tables and plays them. PlayGacha finds the table and the
 * play by id, makes its checks, takes the payment, then draws and gives one prize at a time. What
 * a player has used up is kept in the World's GachaRecord: the day of the daily play, the groups
 * played once and the prizes drawn from the box. Chances are in ten-thousandths, and the caller's
 * `roll` decides each.
 */
#include <algorithm>
#include <numeric>
#include <string>

#include "sandbox/game/find.h"
#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

// How long a gacha runs.
enum class Run {
  kEndless,
  kDaily,   // one play a day
  kWeekly,  // ends with the week, and the next week's begins
  kOnce,    // gone after its play
};

// The tables fill these by position, so the order of the fields matters: {kStack, 500000, 0, 3} is
// three of an item, and {kMonster, 7, 5, 1, 0, 1} is a monster of rarity 5, of which the box holds
// one.
struct Prize {
  PrizeType type;
  int id;          // the species or the item
  int rarity = 0;  // a monster's; an item's is its master's
  int num = 1;
  int level = 0;
  int stock = 0;  // of a box
};

// A play is its id, the way of paying, the item paid with, the price and the number of draws:
// {202, kAnyVel, 0, 300, 10} is ten draws for 300.
struct Table {
  int group;
  Run run;
  std::vector<GachaPlayData> plays;
  std::vector<GachaRate> rates;  // the rarest first; none for a box, which draws by its stock
  std::vector<Prize> prizes;
  bool box = false;
};

constexpr PrizeType kMonster = PrizeType::kMonster;
constexpr PrizeType kStack = PrizeType::kStackItem;
constexpr PrizeType kPiece = PrizeType::kFurniture;

const std::vector<Table>& Tables() {
  using enum GachaPlayType;
  // Built once, at the first call, and constant from then on, so pointers and references into it
  // stay good. The rates of each table add up to 10000, and each rarity among them has at least
  // one monster, so a draw finds a prize even when the master lacks an item.
  static const std::vector<Table> tables = {
      {.group = 1,
       .run = Run::kDaily,
       .plays = {{101, kFree, 0, 0, 1}},
       .rates = {{3, 500}, {2, 2500}, {1, 7000}},
       .prizes = {{kMonster, 5, 3},
                  {kStack, kSummonTicket},
                  {kMonster, 4, 2},
                  {kPiece, 40020},
                  {kMonster, 1, 1},
                  {kStack, 500000, 0, 3},
                  {kPiece, 40019}}},
      {.group = 2,
       .run = Run::kEndless,
       .plays = {{201, kAnyVel, 0, 30, 1}, {202, kAnyVel, 0, 300, 10}},
       .rates = {{5, 100}, {4, 400}, {3, 1500}, {2, 3000}, {1, 5000}},
       .prizes = {{kMonster, 7, 5},
                  {kMonster, 3, 4},
                  {kMonster, 5, 3},
                  {kMonster, 6, 3},
                  {kStack, 500500},
                  {kPiece, 40014},
                  {kMonster, 4, 2},
                  {kMonster, 8, 2},
                  {kPiece, 40020},
                  {kMonster, 1, 1},
                  {kMonster, 2, 1},
                  {kStack, 500000, 0, 3},
                  {kPiece, 40019}}},
      {.group = 3,
       .run = Run::kWeekly,
       .plays = {{301, kPaidVel, 0, 50, 1}, {302, kPaidVel, 0, 500, 10}},
       .rates = {{5, 1000}, {4, 3000}, {3, 6000}},
       .prizes = {{kMonster, 7, 5},
                  {kMonster, 3, 4},
                  {kPiece, 40023, 0, 1, 1},
                  {kMonster, 5, 3},
                  {kMonster, 6, 3},
                  {kPiece, 40016}}},
      {.group = 4,
       .run = Run::kEndless,
       .plays = {{401, kItem, kSummonTicket, 1, 1}, {402, kItem, kSummonTicket, 10, 10}},
       .rates = {{4, 500}, {3, 2000}, {2, 3500}, {1, 4000}},
       .prizes = {{kMonster, 3, 4},
                  {kMonster, 6, 3},
                  {kStack, 1400300},
                  {kMonster, 8, 2},
                  {kPiece, 40008},
                  {kMonster, 2, 1},
                  {kStack, 510000}}},
      {.group = 5,
       .run = Run::kEndless,
       .plays = {{501, kAnyVel, 0, 10, 1}},
       .prizes = {{kMonster, 7, 5, 1, 0, 1},
                  {kMonster, 3, 4, 1, 0, 2},
                  {kStack, 500500, 0, 2, 0, 3},
                  {kPiece, 40014, 0, 1, 0, 1},
                  {kStack, 500000, 0, 3, 0, 6},
                  {kPiece, 40019, 0, 1, 0, 3}},
       .box = true},
      {.group = 6,
       .run = Run::kOnce,
       .plays = {{601, kFree, 0, 0, 5}},
       .rates = {{5, 500}, {4, 1500}, {3, 3000}, {2, 5000}},
       .prizes = {{kMonster, 7, 5},
                  {kMonster, 3, 4},
                  {kMonster, 5, 3},
                  {kPiece, 40017},
                  {kMonster, 4, 2},
                  {kMonster, 8, 2}}},
  };
  return tables;
}

const Table* TableOf(int group) { return Find(Tables(), &Table::group, group); }

// Both are set or both are null, the latter for an id that no table has.
struct Option {
  const Table* table = nullptr;
  const GachaPlayData* play = nullptr;
};
Option OptionOf(int mst_gacha_id) {
  for (const Table& table : Tables()) {
    if (const auto* play = Find(table.plays, &GachaPlayData::mst_gacha_id, mst_gacha_id)) {
      return {&table, play};
    }
  }
  return {};
}

// A weekly gacha is not over at any time, since the next week's takes its place at once; its dates
// in DataOf are what changes. The record holds a single free_day, not one for each group.
bool IsOver(Game game, const Table& table) {
  const GachaRecord& record = game.world.gacha;
  switch (table.run) {
    case Run::kDaily:
      return record.free_day == game.now.StartOfDay();
    case Run::kOnce:
      return std::ranges::count(record.played, table.group) > 0;
    default:
      return false;
  }
}

int RarityOf(Game game, const Prize& prize) {
  if (prize.type == kMonster) return prize.rarity;
  if (prize.type == kStack) {
    const MstItem* item = Find(game.master.items, &MstItem::id, prize.id);
    // An item or piece that the master does not have counts as rarity 1.
    return item ? item->rarity : 1;
  }
  const MstFurniture* piece = Find(game.master.furniture, &MstFurniture::id, prize.id);
  return piece ? piece->rarity : 1;
}

GachaLineUpData LineUpOf(const Table& table, int index) {
  const Prize& prize = table.prizes[index];
  // The fourth prize of group 2 gets 2 * 100 + 3 + 1 = 204. The numbers stay distinct while a
  // group has fewer than 100 prizes.
  GachaLineUpData data{.id = table.group * 100 + index + 1, .type = prize.type};
  if (prize.type == kMonster) {
    data.monster_rarity = prize.rarity;
    data.monster_collection_id = prize.id;
    data.monster_species_id = prize.id;
  } else {
    data.item_id = prize.id;
    data.item_level = prize.level;
  }
  data.num = prize.num;
  return data;
}

// What the box still holds of each prize.
std::vector<int> Stock(Game game, const Table& table) {
  // The record may be shorter than the prizes, and is empty before the first draw and after a
  // refill; what it lacks counts as not drawn. There is one such list for the account, which fits
  // tables with a single box.
  const std::vector<int>& drawn = game.world.gacha.box_drawn;
  std::vector<int> stock;
  for (int i = 0; i < std::ssize(table.prizes); ++i) {
    stock.push_back(std::max(table.prizes[i].stock - (i < std::ssize(drawn) ? drawn[i] : 0), 0));
  }
  return stock;
}

GachaData DataOf(Game game, const Table& table) {
  // Only daily and weekly gachas set dates here; the others keep the defaults.
  GachaData data{.mst_gacha_group_id = table.group, .type = table.box ? 1 : 0};
  data.gacha_play_data = table.plays;
  if (table.run == Run::kDaily) {
    data.start_time = game.now.StartOfDay();
  } else if (table.run == Run::kWeekly) {
    data.start_time = game.now.StartOfWeek();
    // The end is the start of the next Monday, the same moment at which the following week's gacha
    // starts.
    data.end_time = data.start_time + 7 * Date::kDay;
  }
  if (table.box) {
    const std::vector<int> stock = Stock(game, table);
    for (int i = 0; i < std::ssize(table.prizes); ++i) {
      BoxGachaLineUpData entry;
      // Fills the part shared with a plain line-up entry; the two stock numbers are added after
      // it.
      static_cast<GachaLineUpData&>(entry) = LineUpOf(table, i);
      entry.stock_num = stock[i];
      entry.max_num = table.prizes[i].stock;
      data.box_gacha_line_up.push_back(entry);
    }
  }
  return data;
}

const Table& OnOffer(Game game, int group) {
  const Table* table = TableOf(group);
  // An unknown group and one that is over are refused in the same words.
  Require(table && !IsOver(game, *table), "この召喚は終了しました。");
  return *table;
}

// Takes one of the choices whose weights are given, by chances that `roll` decides in turn: each
// has its share of what is left.
int Choose(const std::vector<int>& weights, const std::function<bool(int)>& roll) {
  std::int64_t left = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
  int last = -1;
  for (int i = 0; i < std::ssize(weights); ++i) {
    // A prize that has run out has weight 0 and cannot be taken.
    if (weights[i] <= 0) continue;
    last = i;
    // The last choice left is certain, so it needs no roll, and rounding in the chances cannot
    // leave the draw without a result.
    if (weights[i] >= left) return i;
    // For weights 500, 2500 and 7000 the first roll has 500 in 10000. If it fails, 9500 is left
    // and the second has 2500 * 10000 / 9500 = 2631; if that fails too, the third is taken. The
    // product is an int, so a weight may not go above 214748.
    if (roll(static_cast<int>(weights[i] * 10000 / left))) return i;
    left -= weights[i];
  }
  // With no weight above zero this is -1, which callers must not use as an index.
  return last;
}

// By the rates, a rarity, then one of its prizes, each as likely as the others.
int DrawByRates(Game game, const Table& table, const std::function<bool(int)>& roll) {
  std::vector<int> rates;
  for (const GachaRate& rate : table.rates) rates.push_back(rate.rate);
  const int rarity = table.rates[Choose(rates, roll)].rarity;
  std::vector<int> prizes;
  // A prize of the rarity weighs 1 and another 0. With three that match, the rolls are 3333, then
  // 5000, then none, which gives each about a third.
  for (const Prize& prize : table.prizes) prizes.push_back(RarityOf(game, prize) == rarity);
  const int index = Choose(prizes, roll);
  Require(index >= 0, "この召喚は終了しました。");
  return index;
}

// kPaidVel draws on money.vel alone, while kAnyVel leaves the choice of purse to Spend.
void Pay(Game game, const GachaPlayData& play) {
  Money& money = game.world.money;
  switch (play.type) {
    case GachaPlayType::kPaidVel:
      Require(play.use_value <= money.vel, "VELが足りません。");
      money.vel -= play.use_value;
      return;
    case GachaPlayType::kAnyVel:
      Spend(money, Currency::kVel, play.use_value);
      return;
    case GachaPlayType::kItem: {
      // Checked here so that the refusal can name the item that is short.
      if (HeldCount(game.world, play.mst_item_id) < play.use_value) {
        const MstItem* item = Find(game.master.items, &MstItem::id, play.mst_item_id);
        throw Refusal((item ? item->name : std::string("アイテム")) + "が足りません。");
      }
      TakeItem(game, play.mst_item_id, play.use_value);
      return;
    }
    case GachaPlayType::kFree:
      return;
  }
}

// Pieces are stored one by one, so they are counted; the same piece at another level has a count
// of its own.
int HeldPieces(const World& world, int mst_furniture_id, int level) {
  return static_cast<int>(std::ranges::count_if(world.items.furniture, [&](const Furniture& piece) {
    return piece.mst_furniture_item_id == mst_furniture_id && piece.level == level;
  }));
}

GachaResultData Give(Game game, const Prize& prize, int draw) {
  GachaResultData result{.id = draw};
  constexpr char kFull[] = "所持上限を超えるため召喚できません。";
  if (prize.type == kMonster) {
    result.monster_data.push_back(AddMonster(game, prize.id, prize.rarity));
  } else if (prize.type == kStack) {
    // Checked anew for each prize, so what earlier draws of the same play brought in is counted.
    // Holding 98 with room for 100, a prize of three is refused whole.
    Require(HeldCount(game.world, prize.id) + prize.num <= ItemCapacity(game), kFull);
    GainItem(game, prize.id, prize.num, result.item_data);
  } else {
    Require(HeldPieces(game.world, prize.id, prize.level) + prize.num <= ItemCapacity(game), kFull);
    for (int i = 0; i < prize.num; ++i) {
      GainFurniture(game, prize.id, result.item_data, prize.level);
    }
  }
  return result;
}

}  // namespace

std::vector<GachaData> Gachas(Game game, int mst_gacha_group_id) {
  std::vector<GachaData> gachas;
  for (const Table& table : Tables()) {
    // 0 asks for all groups.
    if (mst_gacha_group_id != 0 && table.group != mst_gacha_group_id) continue;
    if (!IsOver(game, table)) gachas.push_back(DataOf(game, table));
  }
  return gachas;
}

GachaRateData GachaLineUp(Game game, int mst_gacha_group_id) {
  const Table& table = OnOffer(game, mst_gacha_group_id);
  // A box has no rates, so its list goes out empty.
  GachaRateData data{.gacha_rate = table.rates};
  for (int i = 0; i < std::ssize(table.prizes); ++i) {
    data.gacha_line_up.push_back(LineUpOf(table, i));
  }
  return data;
}

std::vector<GachaResultData> PlayGacha(Game game, int mst_gacha_id,
                                       const std::function<bool(int)>& roll) {
  const auto [table, play] = OptionOf(mst_gacha_id);
  // `table` is null exactly when `play` is, so this check covers both.
  Require(play != nullptr, "この召喚は終了しました。");
  // Called for its refusal alone; the table is already known.
  OnOffer(game, table->group);

  std::vector<int> stock = Stock(game, *table);
  if (table->box) {
    // The box must hold enough for all the draws, so the stock cannot run out halfway and Choose
    // finds something each time.
    Require(std::accumulate(stock.begin(), stock.end(), 0) >= play->play_count,
            "在庫が足りません。");
  }
  const bool gives_monsters =
      std::ranges::any_of(table->prizes, [](const Prize& prize) { return prize.type == kMonster; });
  // What will come is not known yet, so there must be room in case every draw is a monster: ten
  // draws with 95 of 100 places taken are refused.
  Require(!gives_monsters ||
              std::ssize(game.world.monsters) + play->play_count <= game.world.player.max_monsters,
          "これ以上、モンスターを増やせません。");
  // Follows the checks that can be made in advance and comes before the first draw.
  Pay(game, *play);

  std::vector<GachaResultData> results;
  GachaRecord& record = game.world.gacha;
  for (int draw = 1; draw <= play->play_count; ++draw) {
    const int index = table->box ? Choose(stock, roll) : DrawByRates(game, *table, roll);
    if (table->box) {
      // The local stock gives the weights for the next draw of this play, and the record keeps the
      // count for later plays.
      --stock[index];
      // Makes the list long enough to index, and does not shorten it or lose counts.
      record.box_drawn.resize(std::max(record.box_drawn.size(), table->prizes.size()));
      ++record.box_drawn[index];
    }
    results.push_back(Give(game, table->prizes[index], draw));
  }
  // Marked by the start of the day, which is what IsOver compares with, so the play returns at
  // midnight.
  if (table->run == Run::kDaily) record.free_day = game.now.StartOfDay();
  if (table->run == Run::kOnce) record.played.push_back(table->group);
  return results;
}

// 0 for an id that no table has.
int PlayedGroup(int mst_gacha_id) {
  const Option option = OptionOf(mst_gacha_id);
  return option.table ? option.table->group : 0;
}

void RefillBox(Game game, int mst_gacha_group_id) {
  const Table& table = OnOffer(game, mst_gacha_group_id);
  Require(table.box, "この召喚は補充できません。");
  const std::vector<int>& drawn = game.world.gacha.box_drawn;
  // One prize drawn is enough to allow a refill; the box need not be empty.
  Require(std::ranges::any_of(drawn, [](int count) { return count > 0; }),
          "在庫はすでに満たされています。");
  // An empty list means nothing drawn, so Stock reports every prize at its full number again.
  game.world.gacha.box_drawn.clear();
}

}  // namespace sandbox
