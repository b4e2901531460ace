/*
 * Tests the workshop's recipe frame on its own, without the scene around it. The fixture loads
 * master data extended for these tests, brings up the managers, fills the store and then loads the
 * frame with no recipe set. A test shows a recipe with SetView, may add a support item, and reads
 * the counts, the time and the locked material slots. The frame is asked separately whether the
 * materials suffice and whether a line is free, and changes to the store are followed by another
 * SetView before the result is read.
 */
#include <gmock/gmock.h>

#include <string>

#include "activities/workshop/make_frame.h"
#include "content/asset_bundle_manager.h"
#include "content/cache_manager.h"
#include "content/master/master_data.h"
#include "content/resource_manager.h"
#include "core/game_clock.h"
#include "support/engine_test.h"
#include "support/test_store.h"

namespace dovra {
namespace {

using Status = MakeFrame::SupportItemStatus;
using ConstSetting::RecipeType;

// The saving is in ten-thousandths. 65 minutes less 1500 are 55.25, rounded to 55.3 and cut to 55.
// 59 less 1 are 58.9941, which the rounding lifts to 59.0, where a plain cut would give 58. A
// saving of 20000 would go below zero and gives 0.
TEST(ShortenedMinutesTest, RoundsToATenthInSinglePrecisionAndThenCuts) {
  const struct {
    int minutes, saving, shortened;
  } cases[] = {{60, 1500, 51}, {65, 1500, 55}, {59, 1, 59},  {60, 0, 60},
               {60, 10000, 0}, {60, 20000, 0}, {0, 1500, 0}, {600, 30, 598}};
  for (const auto& c : cases) {
    EXPECT_EQ(MakeFrame::ShortenedMinutes(c.minutes, c.saving), c.shortened)
        << c.minutes << " minutes less " << c.saving;
  }
}

// The test master data with a 65-minute recipe and the support items that the frame tells apart.
std::string WorkshopMasterJson() {
  std::string json = kTestMasterJson;
  // Puts the rows directly behind the opening of a table, so each added row ends with a comma and
  // the existing rows follow. The text searched for must occur in the JSON.
  const auto insert = [&json](const std::string& after, const std::string& rows) {
    json.insert(json.find(after) + after.size(), rows);
  };
  insert(R"("itemData": [)", R"(
    {"id": 61, "name": "時短の槌", "mst_item_subcategory_id": 16, "mst_item_effect_group_id": 61},
    {"id": 62, "name": "守りの札", "mst_item_subcategory_id": 16, "mst_item_effect_group_id": 62},
    {"id": 63, "name": "土台の札", "mst_item_subcategory_id": 16, "mst_item_effect_group_id": 63},
    {"id": 64, "name": "二重の槌", "mst_item_subcategory_id": 16, "mst_item_effect_group_id": 64},
    {"id": 65, "name": "ただの石", "mst_item_subcategory_id": 16},)");
  // Item 61 has one saving of 1500 and item 64 has two. Items 62 and 63 carry one other function
  // each, and item 65 has no effect group at all.
  insert(R"("itemEffectData": [)", R"(
    {"id": 61, "group_id": 61, "value": 1500, "mst_item_function_id": 204},
    {"id": 62, "group_id": 62, "value": 1, "mst_item_function_id": 210},
    {"id": 63, "group_id": 63, "value": 1, "mst_item_function_id": 231},
    {"id": 64, "group_id": 64, "value": 1500, "mst_item_function_id": 204},
    {"id": 65, "group_id": 64, "value": 1500, "mst_item_function_id": 204},)");
  const std::string soup = R"("mst_target_id": 2, "mst_material_item_group_id": 1)";
  json.replace(json.find(soup), soup.size(), soup + R"(, "time": 65, "difficulty": 4)");
  return json;
}

// The frame over the store of kTestPlayerJson, in which one job runs on the only line.
class MakeFrameTest : public EngineTest {
 protected:
  // Throws because a constructor cannot use the fatal assertions. The master data comes first and
  // the player's data only after the managers, since the store is one of them.
  MakeFrameTest() {
    if (!MasterData::Load(WorkshopMasterJson())) throw std::logic_error("faulty master data");
    GameClock::Reset();
    Load(Widget()
             .With<DovraDataManager>()
             .With<AssetBundleManager>()
             .With<CacheManager>()
             .With<ResourceManager>(),
         "Managers");
    if (!store().SetUserData(TestStore::FullLoad(), true)) throw std::logic_error("faulty player");
    frame_ = Load(Make<MakeFrame>()).Get<MakeFrame>();
    frame_->ResetView();
  }
  // The master data is global and would otherwise reach the next test.
  ~MakeFrameTest() override { MasterData::Reset(); }

  static DovraDataManager& store() { return *DovraDataManager::instance(); }
  static std::shared_ptr<const MstRecipeData> Recipe(int id, RecipeType type) {
    return MasterData::GetRecipeData(id, type);
  }
  // Removes the running job, and with it the reason why CanMakeLine() says no.
  void FreeTheLine() { store().MakingData().clear(); }
  // The indices of the locked slots in rising order, so tests can compare the whole set and notice
  // a lock left over from an earlier item.
  std::vector<int> Locks() const {
    std::vector<int> locked;
    for (int i = 0; i < MakeFrame::kFrames; ++i) {
      if (frame_->locked(i)) locked.push_back(i);
    }
    return locked;
  }

  Ref<MakeFrame> frame_;
};

TEST_F(MakeFrameTest, CountsFreeMaterialsAndTheLinesInUse) {
  frame_->SetView(Recipe(9, RecipeType::Make));
  // The two answers are independent: the materials suffice although the only line is busy.
  EXPECT_TRUE(frame_->CanMake());
  EXPECT_FALSE(frame_->CanMakeLine());
  EXPECT_TRUE(Shows("すべての工房ラインが稼働中です。"));
  EXPECT_TRUE(Shows("3/3") && Shows("1/1") && Shows("設定なし"));

  FreeTheLine();
  store().AddStackItemData(1, -1);  // one bread fewer than the recipe needs
  frame_->SetView(Recipe(9, RecipeType::Make));
  EXPECT_TRUE(frame_->CanMakeLine());
  EXPECT_FALSE(frame_->CanMake());
  // Materials read as needed and then free, so 3/2 is the missing bread, while 0/1 is the lines in
  // use out of all lines. 65 minutes show as one hour and five.
  EXPECT_TRUE(Shows("0/1") && Shows("1時間05分") && Shows("Lv.4") && Shows("3/2"));

  // Two beds are needed as the base: one is placed and one is taken away.
  frame_->SetView(Recipe(7, RecipeType::Disintegrate));
  EXPECT_TRUE(frame_->CanMake());
  EXPECT_TRUE(Shows("2/2"));
  // One bed fewer leaves one free for the two that are needed, and the recipe can no longer be
  // made.
  store().DeleteFurnitureItemData(102);
  frame_->SetView(Recipe(7, RecipeType::Disintegrate));
  EXPECT_FALSE(frame_->CanMake());
  EXPECT_TRUE(Shows("2/1"));
}

// A recipe whose materials the master data lacks must not keep those of the last one, which would
// be sent and taken from the stock.
TEST_F(MakeFrameTest, ARecipeWithoutItsMaterialGroupHasNothingAndCannotBeMade) {
  frame_->SetView(Recipe(9, RecipeType::Make));
  // Makes sure there was a material to clear, or the nulls below would prove nothing.
  ASSERT_NE(frame_->GetCurrentMaterial(0), nullptr);
  frame_->SetView(Recipe(8, RecipeType::Make));
  // The recipe counts as set even though it has no materials, so CanMake() has to be asked as
  // well.
  EXPECT_TRUE(frame_->isSettingRecipe());
  EXPECT_FALSE(frame_->CanMake());
  for (int i = 0; i < MakeFrame::kFrames; ++i) EXPECT_EQ(frame_->GetCurrentMaterial(i), nullptr);
  EXPECT_THAT(Texts(), testing::Contains("設定なし").Times(4));

  frame_->ResetView();
  EXPECT_FALSE(frame_->isSettingRecipe() || frame_->CanMake());
  // Item 61 is accepted for a recipe of this kind, so the refusal comes from having no recipe.
  EXPECT_EQ(frame_->SetSupportItem(61), Status::Unsupported);
}

TEST_F(MakeFrameTest, ASupportItemShortensTheTimeAfreshAndLocksWhatItProtects) {
  FreeTheLine();
  frame_->SetView(Recipe(9, RecipeType::Make));
  EXPECT_EQ(frame_->SetSupportItem(61), Status::OK);
  // 15 percent off 65 minutes is 55.25, shown as 55.
  EXPECT_TRUE(Shows("0時間55分"));
  EXPECT_THAT(Locks(), testing::IsEmpty());

  // An item without a saving, chosen in its place, gives the whole time back.
  EXPECT_EQ(frame_->SetSupportItem(62), Status::OK);
  // The time is worked out again from the recipe's 65 minutes; starting from the 55 on display
  // would carry the first item's saving along.
  EXPECT_TRUE(Shows("1時間05分"));
  EXPECT_THAT(Locks(), testing::ElementsAre(0, 1));

  // Two savings are no saving, and no reason to refuse.
  EXPECT_EQ(frame_->SetSupportItem(64), Status::OK);
  EXPECT_TRUE(Shows("1時間05分"));
  // The slots locked by item 62 are released when another item takes its place.
  EXPECT_THAT(Locks(), testing::IsEmpty());

  // Item 63 suits strengthening and not making. The refusal does not stop item 61 from being set
  // next.
  EXPECT_EQ(frame_->SetSupportItem(63), Status::Unsupported);
  EXPECT_EQ(frame_->SetSupportItem(61), Status::OK);
  frame_->ResetSupportItem();
  EXPECT_TRUE(Shows("1時間05分"));

  // For strengthening the two protections change roles: item 62 is refused, and item 63 locks the
  // first slot alone.
  frame_->SetView(Recipe(7, RecipeType::Strengthen));
  EXPECT_EQ(frame_->SetSupportItem(62), Status::Unsupported);
  EXPECT_EQ(frame_->SetSupportItem(63), Status::OK);
  EXPECT_THAT(Locks(), testing::ElementsAre(0));

  frame_->SetView(Recipe(7, RecipeType::Disintegrate));
  for (const int item : {62, 63}) EXPECT_EQ(frame_->SetSupportItem(item), Status::Unsupported);
  // An item without any effect is still accepted, even where both protections are refused.
  EXPECT_EQ(frame_->SetSupportItem(65), Status::OK);
}

}  // namespace
}  // namespace dovra
