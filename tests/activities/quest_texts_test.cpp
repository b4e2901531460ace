/*
 * Checks the strings the quest screens show for a title, its goals and its rewards. The title
 * needs nothing but the quest itself, whereas goals and rewards are looked up in master data,
 * which the second test loads from a small JSON text.
 */
#include "activities/quest/quest_texts.h"

#include <gtest/gtest.h>

#include "content/master/master_data.h"

namespace dovra {
namespace {

TEST(QuestTextsTest, CutsATitleOfMoreThanSeventeenCharacters) {
  MstQuestData quest;
  quest.view_id = "1";
  quest.name = "あいうえおかきくけこさしすせそ";
  // The number and colon count too: "1:" and 15 kana make exactly 17 characters and stay whole.
  // One more makes 18, and the title is cut back to 17 with dots added.
  EXPECT_EQ(QuestTitleString(quest), "1:あいうえおかきくけこさしすせそ");
  quest.name += "た";
  EXPECT_EQ(QuestTitleString(quest), "1:あいうえおかきくけこさしすせそ...");
}

TEST(QuestTextsTest, ListsGoalsAndRewardsAndLeavesOutWhatIsUnknown) {
  ASSERT_TRUE(MasterData::Load(R"({
    "itemData": [{"id": 1, "name": "パン"}],
    "furnitureItemData": [{"id": 1, "name": "寝台"}],
    "questMissionTypeData": [{"id": 3, "name": "{0}番へ{1}回"}],
    "questMissionValueData": [{"id": 1, "groupId": 5, "targetId": 7, "value": 2},
                              {"id": 2, "groupId": 5, "targetId": 8, "value": 1}],
    "questRewardsData": [
      {"id": 1, "group_id": 9, "type": 1, "target_id": 1, "amount": 3},
      {"id": 2, "group_id": 9, "type": 1, "target_id": 404, "amount": 3},
      {"id": 3, "group_id": 9, "type": 2, "target_id": 1, "amount": 1},
      {"id": 4, "group_id": 9, "type": 3, "amount": 100},
      {"id": 5, "group_id": 9, "type": 4, "amount": 20},
      {"id": 6, "group_id": 9, "type": 5, "amount": 5},
      {"id": 7, "group_id": 9, "type": 6, "amount": 2},
      {"id": 8, "group_id": 9, "type": 77, "amount": 1}]})"));
  MstQuestData quest;
  quest.mst_quest_mission_value_group_id = 5;
  EXPECT_EQ(QuestRequirementString(quest) + QuestRewardsString(quest), "");

  // The category picks the mission type's pattern, and the group id its values. In the pattern {0}
  // is the target and {1} the value, so target 7 with value 2 gives "7番へ2回".
  quest.category = 3;
  quest.mst_quest_rewards_group_id = 9;
  EXPECT_EQ(QuestRequirementString(quest), "7番へ2回\n8番へ1回\n");
  // Eight rewards give six lines: the item 404 and the type 77 are unknown and leave none.
  EXPECT_EQ(QuestRewardsString(quest), "パンx3\n寝台x1\n100ZEC\n20まおうP\n5FreeVEL\nmAp拡張+2\n");
  // The loaded data is global and would otherwise reach the tests that run after this one.
  MasterData::Reset();
}

}  // namespace
}  // namespace dovra
