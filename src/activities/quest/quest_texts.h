#pragma once

#include <string>

namespace dovra {

struct MstQuestData;

// "No.1:name", cut to fit a row.
std::string QuestTitleString(const MstQuestData& quest);
// One line for each goal or reward, each ending in a line feed.
std::string QuestRequirementString(const MstQuestData& quest);
std::string QuestRewardsString(const MstQuestData& quest);

namespace trn {
struct QuestData;
}

// Until when it can be accepted or, once accepted, achieved. Empty when there is no such date.
std::string QuestLimitString(const trn::QuestData& quest, const MstQuestData& master);

}  // namespace dovra
