/*
 * Turns quest records and master data into the texts of the board. Missing master data or an unset
 * date gives an empty string, and the caller decides what to show instead.
 */
#include "activities/quest/quest_texts.h"

#include "content/master/master_data.h"
#include "net/trn/quest.h"
#include "platform/format.h"
#include "platform/unicode.h"

namespace dovra {
namespace {

// Counted in UTF-16 units, without the dots added after a cut.
constexpr int DEF_MAX_TITLE_TEXT_NUM = 17;

std::string RewardLine(const MstQuestRewardsData& reward) {
  const auto item_line = [&](const auto& item) {
    // An item that the master data lacks adds no line at all.
    return item ? Format("{0}x{1}\n", item->name, reward.amount) : "";
  };
  switch (reward.type) {
    using enum ConstSetting::QuestRewardsType;
    case StackItem:
      return item_line(MasterData::GetStackItemData(reward.target_id));
    case FurnitureItem:
      return item_line(MasterData::GetFurnitureItemData(reward.target_id));
    case Zec:
      return Format("{0}ZEC\n", reward.amount);
    case MaouPoint:
      return Format("{0}まおうP\n", reward.amount);
    case FreeVel:
      return Format("{0}FreeVEL\n", reward.amount);
    case mAp:
      return Format("mAp拡張+{0}\n", reward.amount);
    default:
      return "";
  }
}

std::string Until(DateTime limit) { return Format("{0}まで", limit); }

}  // namespace

std::string QuestTitleString(const MstQuestData& quest) {
  const std::string title = Format("{0}:{1}", quest.view_id, quest.name);
  // A title of 17 units stays whole. One of 18 is cut to at most 17 and gets three dots, so the
  // result can reach 20.
  if (Utf16Length(title) <= DEF_MAX_TITLE_TEXT_NUM) return title;
  return Format("{0}...", CutToUtf16Length(title, DEF_MAX_TITLE_TEXT_NUM));
}

std::string QuestRequirementString(const MstQuestData& quest) {
  const auto type = MasterData::GetQuestMissionTypeData(quest.category);
  const auto goals = MasterData::GetQuestMissionValueData(quest.mst_quest_mission_value_group_id);
  if (!type || !goals) return "";
  std::string text;
  // The type's name is itself the pattern: with "{0}: {1}", target 5 and value 3 it gives "5: 3".
  for (const auto& goal : *goals) text += Format(type->name, goal->targetId, goal->value) + "\n";
  return text;
}

std::string QuestRewardsString(const MstQuestData& quest) {
  const auto rewards = MasterData::GetQuestRewardsData(quest.mst_quest_rewards_group_id);
  if (!rewards) return "";
  std::string text;
  for (const auto& reward : *rewards) text += RewardLine(*reward);
  return text;
}

std::string QuestLimitString(const trn::QuestData& quest, const MstQuestData& master) {
  // An accepted quest carries its own deadline in the player's record, while the others use the
  // date in the master data.
  switch (quest.status) {
    case ConstSetting::QuestStatus::Complete:
      return "";
    case ConstSetting::QuestStatus::Accept:
      return quest.limit_date.empty() ? "" : Until(quest.LimitDate());
    default:
      return master.priod_date.empty() ? "" : Until(master.PriodDate());
  }
}

}  // namespace dovra
