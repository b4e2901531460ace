/*
 * Checks the edges of the function mapping and of the text tables.
 */
#include "core/const_setting.h"

#include <gtest/gtest.h>

namespace dovra::ConstSetting {
namespace {

TEST(ConstSettingTest, OnlyBoostItemsRaiseARoomFunction) {
  // Items 300 to 306 map to a room function; 299 and 307 lie just outside.
  EXPECT_EQ(ItemFunctionToRoomFunctionID(299), RoomFunction::NoFunction);
  EXPECT_EQ(ItemFunctionToRoomFunctionID(300), RoomFunction::HealStamina);
  EXPECT_EQ(ItemFunctionToRoomFunctionID(306), RoomFunction::BoostCapacity);
  EXPECT_EQ(ItemFunctionToRoomFunctionID(307), RoomFunction::NoFunction);
}

TEST(ConstSettingTest, TablesTakeAnyIndexFromTheServer) {
  EXPECT_STREQ(RarityStrings[4], "UR");
  // An index without an entry gives the table's fallback: an empty name, or FFFFFF for a colour.
  EXPECT_STREQ(RarityStrings[5], "");
  EXPECT_STREQ(RarityColors[-1], "FFFFFF");
  EXPECT_STREQ(MonsterInjuryStrings[MonsterCondition::SevereInjury], "重傷");
}

}  // namespace
}  // namespace dovra::ConstSetting
