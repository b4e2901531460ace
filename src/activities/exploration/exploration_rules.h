#pragma once

#include <string>

#include "content/master/mst_exploration.h"
#include "platform/date_time.h"

namespace dovra {

namespace trn {
struct MonsterData;
}

// What decides where a monster may go and what the outing costs. The server checks all of it again.
namespace exploration {

enum class PlaceCheckResult { OK, OverRank, LackRank, OverSearch, LackSearch, LackItem, Exclusion };

// The tabs of the place list.
enum Tab { kNormalTab = 1, kLimitedTab, kEventTab };

// The first rule that the monster breaks there; `held` is the count of the place's item.
PlaceCheckResult PlaceCheck(const trn::MonsterData& monster, const MstExplorationPlaceData& place,
                            int held);
// What the player is told when choosing a place that the check refused; empty for OK.
std::string RefusalText(PlaceCheckResult result, const trn::MonsterData& monster,
                        const MstExplorationPlaceData& place);

// Whether the place is listed on the tab at that time, whatever the monster.
bool Listed(const MstExplorationPlaceData& place, int tab, DateTime now);

struct Costs {
  int stamina = 0;
  int minutes = 0;
  int zec = 0;
};
// Of a time mode, 1 short, 2 normal, 3 long; all 0 without a place.
Costs CostsOf(const MstExplorationPlaceData* place, int mode);
// The minutes that a support item leaves: one effect of shortening holds the share that remains.
int ShortenedMinutes(int minutes, int mst_item_id);
// "00:30:00", and from a day on "1.01:00:00".
std::string DurationText(int minutes);

// The texts of the conditions pop-up: the ranges and the item, and the excluded species.
std::string ConditionsText(const MstExplorationPlaceData& place);
std::string ExcludedSpeciesText(const MstExplorationPlaceData& place);

}  // namespace exploration
}  // namespace dovra
