/*
 * Checks a message view that shows queued comments one tap at a time and closes after the last,
 * and that a message passed on opening replaces the queue.
 */
#include "panels/npc_info_view.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace dovra {
namespace {

using testing::ElementsAre;

class NPCInfoViewTest : public EngineTest {
 protected:
  Ref<NPCInfoView> view_ = Load(Make<NPCInfoView>()).Get<NPCInfoView>();
};

TEST_F(NPCInfoViewTest, EachTapShowsTheNextMessageAndTheLastCloses) {
  view_->AddComment("一言目");
  view_->AddComment("二言目");
  view_->OpenNPCView();
  EXPECT_FALSE(CanTap("@BrackButon"));
  Tap("一言目");
  Tap("二言目");
  EXPECT_FALSE(CanTap("@BrackButon"));
  // Closing takes a moment, so the node is checked for being inactive only after this time.
  Run(1);
  EXPECT_FALSE(view_->node().active());
}

TEST_F(NPCInfoViewTest, AMessageOfItsOwnReplacesTheQueueEvenWhileClosing) {
  view_->OpenNPCView("前の話");
  view_->AddComment("続き");
  // The close is under way when the next message arrives; it must not hide the new one.
  view_->CloseNPCView();
  view_->OpenNPCView("次の話");
  Run(1);
  EXPECT_THAT(Texts(), ElementsAre("次の話"));
  Tap("次の話");
  Run(1);
  EXPECT_FALSE(view_->node().active());
}

}  // namespace
}  // namespace dovra
