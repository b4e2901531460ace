/*
 * Plays the layout lesson in the running game and follows the tutorial's markers from one control
 * to the next: the list tab, the candle's row, the ring's OK button and the save. Each marker is
 * checked only after the step before it has been done and given time to settle.
 */
#include "core/global_data.h"
#include "engine/ui/button.h"
#include "home/home_test.h"
#include "home/layout/edit_furniture_list.h"
#include "home/layout/layout_scene.h"
#include "platform/json.h"
#include "story/tutorial_manager.h"

namespace dovra {
namespace {

// The fifth lesson, accepted: place the candle and save.
class LayoutTutorialTest : public HomeTest {
 protected:
  // HomeTest has already brought the game to its home screen, so the lesson's state is written
  // first and the game restarted to come up with it. The start script then has to be played again.
  LayoutTutorialTest() {
    GlobalData::SaveTutorialStatus(WriteJson(TutorialData{
        .ClearQuestID = 4, .AcceptQuestID = LayoutScene::TutorialQuestID, .StartTutorial = true}));
    Restart();
    Play("include steps/start.drive\nscreen MainScene\ntap-until @mesButton @mainMenuButton");
    Play("tap @mainMenuButton\ntap @mainLayoutButton\nscreen LayoutScene");
    Run(0.5f);
  }

  static LayoutScene& editor() { return *world().Find<LayoutScene>(); }
  static Node& Part(std::string_view name) { return *editor().node().Find(name); }
  // The marker must be visible as well as placed under the target: one that is hidden on the right
  // button does not count.
  static bool MarkerOn(const Ref<Node>& marker, const Node& target) {
    return marker->active_in_hierarchy() && marker->IsWithin(target);
  }
};

TEST_F(LayoutTutorialTest, TheMarkersLeadToTheCandleAndTheSave) {
  EXPECT_TRUE(MarkerOn(TutorialManager::TutorialTap(), Part("furnitureListTab")));
  EXPECT_FALSE(Part("roomMoveButton").active_in_hierarchy());
  EXPECT_FALSE(Part("removeToggleButton").active_in_hierarchy());
  EXPECT_FALSE(CanTap("@roomInfoEditButton"));

  Tap("@furnitureListTab");
  Run(0.6f);
  EXPECT_FALSE(CanTap("@switchListButton")) << "the lesson is in furniture mode";
  const Ref<Node> put = TutorialManager::TutorialPut();
  ASSERT_TRUE(put->active_in_hierarchy());
  // The marker hangs on the list row itself, so its parent tells which item it points at.
  EXPECT_EQ(put->parent()->Get<FurnitureListItem>()->itemID(),
            ConstSetting::TutorialPutFurnitureItemID);

  Play("carry ゆらめく燭台 560,520");
  Run(0.5f);
  // The save would refuse while the candle is on its ring.
  EXPECT_TRUE(MarkerOn(TutorialManager::TutorialTap(), Part("buttonOK")));
  Tap("@buttonOK");
  Run(0.6f);
  ASSERT_TRUE(editor().HasChanges());
  EXPECT_TRUE(MarkerOn(TutorialManager::TutorialTap(), Part("editOKButton")));
}

}  // namespace
}  // namespace dovra
