/*
 * Orders a reply's quests in place after reading; a reply without the list is left as it is.
 */
#include "net/response/quest.h"

#include <algorithm>

namespace dovra::response {

void QuestCheck::AfterRead() {
  if (!quest_data) return;
  std::ranges::sort(*quest_data, [](const auto& a, const auto& b) {
    // Pairs of status and id (1, 3), (2, 7), (2, 5) end as (2, 5), (2, 7), (1, 3).
    return a->status != b->status ? a->status > b->status : a->mst_quest_id < b->mst_quest_id;
  });
}

}  // namespace dovra::response
