/*
 * Sends monsters on timed outings and brings them home with what they found. StartExploration
 * checks the monster and the place, takes the costs and adds an Outing to the world;
 * EndExploration, once the end date is reached, turns that Outing into gains and files the result
 * with Remember. The last results are kept so that a repeated request to end gets the same answer
 * without a second reward.
 */
#include <algorithm>
#include <cmath>

#include "sandbox/game/find.h"
#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

constexpr int kTutorialPlace = 99999;
constexpr int kExplorationQuest = 3;
constexpr int kEndedKept = 20;
constexpr int kSulkyMood = 10;  // and below

// What each place yields: one of each for a short outing, two for a normal one, three for a long.
struct Finding {
  int place_id;
  int mst_item_id;
};
// A place may have several rows, and each yields: a long outing to place 1 brings three of 1400000
// and three of 1400300. A place without a row yields nothing.
constexpr Finding kFindings[] = {
    {1, 1400000}, {1, 1400300}, {2, 1400300}, {3, 1400200}, {3, 1400100}, {kTutorialPlace, 1400000},
};

// An empty or unreadable text is the earliest date, as the client reads it.
Date DateOf(const std::string& text) { return Date::Parse(text).value_or(Date{}); }

bool IsAccepted(const World& world, int mst_quest_id) {
  const Quest* quest = Find(world.quests, &Quest::mst_quest_id, mst_quest_id);
  return quest && quest->status == QuestStatus::kAccepted;
}

// The place must be in the list that the client shows now.
void RequireListed(Game game, const MstPlace& place) {
  constexpr char kClosed[] = "今はその場所へおでかけできません。";
  // During the tutorial the usual opening hours do not matter: only the tutorial's place is open,
  // and only while its quest is accepted.
  if (InTutorial(game.world)) {
    Require(place.id == kTutorialPlace && IsAccepted(game.world, kExplorationQuest), kClosed);
    return;
  }
  Require(place.type != PlaceType::kErosion && place.type != PlaceType::kTutorial, kClosed);
  // A place without a window or a period is always open.
  if (place.daily_limit < 1 && place.start_date == place.end_date) return;
  // daily_start is in hours and daily_limit in minutes: 18 and 120 open the place from 18:00 to
  // 20:00, both ends included.
  const Date opens = game.now.StartOfDay() + place.daily_start * Date::kHour;
  const Date closes = opens + place.daily_limit * Date::kMinute;
  Require(opens <= game.now && game.now <= closes, "その場所は、今の時間はおでかけできません。");
  Require(DateOf(place.start_date) <= game.now && game.now <= DateOf(place.end_date),
          "その場所は、おでかけできる期間ではありません。");
}

// The client's own checks, with its texts.
void RequireFit(Game game, const Monster& monster, const MstPlace& place) {
  Require(monster.rank <= place.rank_max, "モンスターのランクが高すぎます。");
  Require(monster.rank >= place.rank_min, "モンスターのランクが足りません。");
  Require(monster.explored_val <= place.search_max, "モンスターの探索値が高すぎます。");
  Require(monster.explored_val >= place.search_min, "モンスターの探索値が足りません。");
  // limit_species lists the species that are kept out, not those let in.
  if (std::ranges::find(place.limit_species, monster.species_id) != place.limit_species.end()) {
    const MstSpecies* species = Find(game.master.species, &MstSpecies::id, monster.species_id);
    throw Refusal((species ? species->name : "") + "はこの場所へおでかけできません。");
  }
  // Only an item with a count is required.
  if (place.mst_item_id > 0 && place.item_num > 0 &&
      HeldCount(game.world, place.mst_item_id) < place.item_num) {
    const MstItem* item = Find(game.master.items, &MstItem::id, place.mst_item_id);
    throw Refusal("必要な" + (item ? item->name : "") + "の数が足りません。");
  }
}

}  // namespace

// Rounds to tenths before cutting off the fraction, so that a float just short of a whole number
// does not lose a minute: 20.99999 gives 210 tenths and 21 minutes, while 22.5 gives 22. Negative
// input gives 0.
int WholeMinutes(float minutes) {
  const double tenths = std::nearbyint(static_cast<double>(minutes) * 10);
  return std::max(0, static_cast<int>(tenths / 10));
}

// Keeps at most one result for each activity and id, the newest, so FindEnded cannot meet a stale
// one. Past kEndedKept the oldest goes.
void Remember(World& world, const Ended& ended) {
  std::erase_if(world.ended, [&](const Ended& old) {
    return old.activity == ended.activity && old.id == ended.id;
  });
  world.ended.push_back(ended);
  if (std::ssize(world.ended) > kEndedKept) world.ended.erase(world.ended.begin());
}

// The pointer leads into world.ended, so it must not be used after the next Remember.
const Ended* FindEnded(const World& world, Activity activity, int id) {
  for (const Ended& ended : world.ended) {
    if (ended.activity == activity && ended.id == id) return &ended;
  }
  return nullptr;
}

bool IsOut(const World& world, int monster_id) {
  return std::ranges::any_of(
      world.outings, [&](const Outing& out) { return out.data.user_monster_id == monster_id; });
}

// Makes its checks before it takes stamina or ZEC, so a refusal costs neither. The returned
// reference is to the entry in world.outings; use it before that list changes.
const Outing& StartExploration(Game game, Monster& monster, int mode, int place_id,
                               int support_item_id) {
  Require(mode >= 1 && mode <= 3, kMalformed);
  Require(!IsOut(game.world, monster.user_monster_id), "そのモンスターはすでにおでかけ中です。");
  Require(monster.summon, "そのモンスターは使役していません。");
  Require(monster.action_status == 0, "そのモンスターは今、手がはなせません。");
  Require(monster.injury_mode == 0, "けがをしているため、おでかけできません。");
  const MstPlace* place = Find(game.master.places, &MstPlace::id, place_id);
  Require(place, "その場所は見つかりません。");
  RequireListed(game, *place);
  RequireFit(game, monster, *place);

  // Has to precede the checks of satiety, mood and stamina, which would otherwise judge the values
  // of the last settling.
  SettleGauges(game, monster);
  // The care bar's own checks, on the gauges as they are now.
  Require(monster.satiety > 0, "空腹のためおでかけできません。");
  Require(monster.mood > kSulkyMood, "ごきげんななめのためおでかけできません。");
  // The place's tables count from 0 and mode from 1; the check at the top keeps this index within
  // 0 to 2.
  const int stamina = place->stamina[mode - 1];
  const int zec = place->zec[mode - 1];
  Require(monster.stamina >= stamina, "スタミナが足りません。");
  Require(game.world.money.zec >= zec, "必要なZECが足りません。");

  int minutes = place->minutes[mode - 1];
  if (support_item_id != 0) {
    // Comes after the checks of stamina and ZEC, so that an outing refused by them does not use up
    // the item.
    const MstItem& support = UseUp(game, support_item_id, kExplorationSupports);
    if (game.master.CountEffects(support, ItemFunction::kExplorationTime) == 1) {
      // The effect is the share of the time that remains, in ten-thousandths: 5000 turns 60
      // minutes into 30.
      const float share =
          static_cast<float>(game.master.Effect(support, ItemFunction::kExplorationTime)) * 0.0001f;
      minutes = WholeMinutes(static_cast<float>(minutes) * share);
    }
  }
  monster.stamina -= stamina;
  game.world.money.zec -= zec;
  const ExplorationData data{.id = game.world.NewId(),
                             .user_monster_id = monster.user_monster_id,
                             .end_date = game.now + minutes * Date::kMinute,
                             .place_id = place->id,
                             .type_id = static_cast<int>(place->type)};
  return game.world.outings.emplace_back(data, mode);
}

// May be called again after it has succeeded: with no outing left, it returns the remembered
// result and gives nothing new.
Ended EndExploration(Game game, Monster& monster) {
  auto& outings = game.world.outings;
  const auto out = std::ranges::find(outings, monster.user_monster_id,
                                     [](const Outing& out) { return out.data.user_monster_id; });
  if (out == outings.end()) {
    const Ended* done = FindEnded(game.world, Activity::kExploration, monster.user_monster_id);
    Require(done, "そのモンスターはおでかけしていません。");
    return *done;
  }
  // The client's countdown may run a little ahead of the server's clock.
  Require(game.now + 1 >= out->data.end_date, "まだおでかけから帰っていません。");
  Ended ended{.activity = Activity::kExploration, .id = monster.user_monster_id};
  // The mode doubles as the number of each item, 1 to 3.
  for (const Finding& finding : kFindings) {
    if (finding.place_id == out->data.place_id) {
      GainItem(game, finding.mst_item_id, out->mode, ended.gains);
    }
  }
  // Ends the use of out, so the place and mode have to be read before this.
  outings.erase(out);
  // A monster that is out does not rest. It comes back into the house, as the client shows it.
  monster.stamina_update_time = std::max(monster.stamina_update_time, game.now);
  monster.summon = true;
  CountDeed(game, Mission::kExplore);
  Note(game, DiaryType::kExpedition, monster.name + "がおでかけから帰ってきました");
  Remember(game.world, ended);
  return ended;
}

}  // namespace sandbox
