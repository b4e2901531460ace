/*
 * Holds the rules of an outing as free functions without state of their own: which places a tab
 * lists, whether a monster may go, what each time mode costs, and the texts for all this. Callers
 * pass in the monster, the held count and the current time; names and item effects are looked up
 * in MasterData. The place list runs Listed before PlaceCheck, and the planner passes the minutes
 * from CostsOf through ShortenedMinutes and then DurationText.
 */
#include "activities/exploration/exploration_rules.h"

#include <algorithm>
#include <cmath>

#include "content/master/master_data.h"
#include "net/trn/monster.h"
#include "platform/format.h"

namespace dovra::exploration {

// The order of the tests decides which reason the player sees, as the first failure returns. Both
// ends of a range are allowed: with rank_min 2 and rank_max 4, ranks 2 and 4 pass, 5 gives
// OverRank and 1 gives LackRank.
PlaceCheckResult PlaceCheck(const trn::MonsterData& monster, const MstExplorationPlaceData& place,
                            int held) {
  using enum PlaceCheckResult;
  if (monster.rank > place.rank_max) return OverRank;
  if (monster.rank < place.rank_min) return LackRank;
  if (monster.explored_val > place.search_max) return OverSearch;
  if (monster.explored_val < place.search_min) return LackSearch;
  if (std::ranges::count(place.limit_species, monster.species_id) > 0) return Exclusion;
  // A place asks for an item only when it names one and a count.
  if (place.mst_item_id > 0 && place.item_num > 0 && held < place.item_num) return LackItem;
  return OK;
}

std::string RefusalText(PlaceCheckResult result, const trn::MonsterData& monster,
                        const MstExplorationPlaceData& place) {
  using enum PlaceCheckResult;
  switch (result) {
    case OK:
      return "";
    case OverRank:
      return "モンスターのランクが高すぎます。";
    case LackRank:
      return "モンスターのランクが足りません。";
    case OverSearch:
      return "モンスターの探索値が高すぎます。";
    case LackSearch:
      return "モンスターの探索値が足りません。";
    case Exclusion:
      return Format("{0}はこの場所へおでかけできません。",
                    MasterData::GetMonsterSpeciesName(monster.species_id));
    case LackItem:
      return Format("必要な{0}の数が足りません。", MasterData::GetStackItemName(place.mst_item_id));
  }
  return "";
}

bool Listed(const MstExplorationPlaceData& place, int tab, DateTime now) {
  using Type = ConstSetting::ExplorationType;
  // Places of these two types are on no tab; the place selecter fetches the tutorial's place by
  // its id instead.
  if (place.mst_exploration_type_id == Type::Erosion ||
      place.mst_exploration_type_id == Type::Tutorial) {
    return false;
  }
  if (tab == kEventTab) return false;
  // From here on only the limited tab is left, the one tab that looks at dates and hours.
  if (tab != kLimitedTab) return true;
  if (place.daily_limit < 1 && place.start_date == place.end_date) return false;
  // The window is that of the current date only, so one that runs past midnight ends there.
  const DateTime opens = now.date() + TimeSpan::FromHours(place.daily_start);
  // With daily_start 18 and daily_limit 120 the place is listed from 18:00 to 20:00, both ends
  // included.
  const DateTime closes = opens + TimeSpan::FromMinutes(place.daily_limit);
  if (opens > now || closes < now) return false;
  return place.StartDate() <= now && place.PriodDate() >= now;
}

Costs CostsOf(const MstExplorationPlaceData* place, int mode) {
  if (!place) return {};
  switch (mode) {
    case 3:
      return {place->long_stamina, place->long_time, place->long_zec};
    case 2:
      return {place->normal_stamina, place->normal_time, place->normal_zec};
    // Any mode other than 2 and 3 takes the short costs, 0 included.
    default:
      return {place->short_stamina, place->short_time, place->short_zec};
  }
}

int ShortenedMinutes(int minutes, int mst_item_id) {
  if (mst_item_id < 1) return minutes;
  const auto effects = MasterData::GetStackItemEffectsForItemID(mst_item_id);
  if (!effects) return minutes;
  const auto* shortening = effects->Find(ConstSetting::StackItemFunctionID::ExplorationShortening);
  // Two of them say nothing clear, so neither counts.
  if (!shortening || shortening->size() != 1) return minutes;
  // The value counts in ten-thousandths: 7500 leaves a share of 0.75, so 45 minutes become 33.75,
  // then 33.8, and 33 is returned.
  const float share = static_cast<float>((*shortening)[0]->value) * 0.0001f;
  const float left = static_cast<float>(minutes) * share;
  // To a tenth, halves to even (the default rounding), and then the whole minutes.
  const double tenths = std::nearbyint(static_cast<double>(left) * 10.0) / 10.0;
  // Rounding before the cut keeps a product just under a whole number, such as 41.99999, from
  // losing a minute.
  return static_cast<int>(std::trunc(tenths));
}

std::string DurationText(int minutes) {
  const TimeSpan span = TimeSpan::FromMinutes(minutes);
  // The hours are what is left after whole days, so 1500 minutes give 1 day and 01:00:00.
  const std::string clock =
      Format("{0:00}:{1:00}:{2:00}", span.hours(), span.minutes(), span.seconds());
  return span.days() > 0 ? Format("{0}.{1}", span.days(), clock) : clock;
}

std::string ConditionsText(const MstExplorationPlaceData& place) {
  const bool item = place.mst_item_id > 0 && place.item_num > 0;
  return Format(
      "【必要ランク】\n{0}～{1}\n\n【必要探索値】\n{2}～{3}\n\n【必要アイテム】\n{4}",
      place.rank_min, place.rank_max, place.search_min, place.search_max,
      item ? Format("{0} x{1}", MasterData::GetStackItemName(place.mst_item_id), place.item_num)
           : std::string("無し"));
}

std::string ExcludedSpeciesText(const MstExplorationPlaceData& place) {
  if (place.limit_species.empty()) return "無し";
  std::string text;
  for (const int species : place.limit_species) {
    // Ids without an entry in the species table are skipped; each name found ends with a line
    // break.
    if (MasterData::MonsterSpecies().contains(species)) {
      text += MasterData::GetMonsterSpeciesName(species) + "\n";
    }
  }
  return text;
}

}  // namespace dovra::exploration
