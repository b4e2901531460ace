/*
 * Checks how a modal panel handles requests to open and close that come at awkward moments, and
 * how several panels share one pause of the game. Two panels sit in scenes of their own, so that
 * either can be unloaded without the other. Callbacks write to a common list of notes, whose order
 * and wording show which requests were accepted and when they finished.
 */
#include "panels/sub_panel_base.h"

#include <gmock/gmock.h>

#include "skin/kit.h"
#include "support/engine_test.h"
#include "util/pauser.h"

namespace dovra {
namespace {

using testing::ElementsAre;

class SubPanelTest : public EngineTest {
 protected:
  Ref<SubPanelBase> NewPanel(std::string scene) {
    return Load(skin::Modal("題", skin::Button("中身")).Hidden().With<SubPanelBase>(), scene)
        .Get<SubPanelBase>();
  }
  Action Note(std::string what) {
    // The suffix tells whether the first panel was already inactive when the callback ran.
    return Unowned([=, this] { notes_.push_back(what + (a_->node().active() ? "" : " hidden")); });
  }

  Ref<SubPanelBase> a_ = NewPanel("A"), b_ = NewPanel("B");
  std::vector<std::string> notes_;
};

TEST_F(SubPanelTest, RequestsThatDoNotFitTheStateAreDropped) {
  a_->InitExternalCloseCompleteAction(Note("owner"));
  a_->ClosePanel(Note("closed before opening"));
  a_->OpenPanel(Note("opened"));
  a_->OpenPanel(Note("opened twice"));
  // Stops partway through the opening, when a close is still dropped.
  Step(8);
  a_->ClosePanel(Note("closed while opening"));
  EXPECT_FALSE(CanTap("中身"));
  Run(1);
  EXPECT_TRUE(CanTap("中身"));

  a_->ClosePanel(Note("closed"));
  a_->OpenPanel(Note("opened while closing"));
  // The panel counts as open until its closing ends, although it takes no taps meanwhile.
  EXPECT_TRUE(a_->isOpened());
  EXPECT_FALSE(CanTap("中身"));
  Run(1);
  // The action given to the close runs while the panel is still active, the owner's after it is
  // hidden. The dropped requests leave no note.
  EXPECT_THAT(notes_, ElementsAre("opened", "closed", "owner hidden"));
}

TEST_F(SubPanelTest, TheGameIsPausedUntilTheLastPanelStartsToClose) {
  a_->OpenPanel();
  b_->OpenPanel();
  Run(1);
  a_->ClosePanel();
  Run(1);
  EXPECT_TRUE(Pauser::isPause() && SubPanelBase::isOpenedPanels());
  b_->ClosePanel();
  // No frame runs after the close, so the pause must end as the closing starts.
  EXPECT_FALSE(Pauser::isPause() || SubPanelBase::isOpenedPanels());
}

TEST_F(SubPanelTest, AnUnloadedPanelGivesItsShareOfThePauseBack) {
  a_->OpenPanel();
  b_->OpenPanel();
  // Unloaded without a close, the panel must still give up its share, while the other keeps the
  // game paused.
  world_.UnloadScene("A");
  Run(1);
  EXPECT_TRUE(Pauser::isPause());
  world_.UnloadScene("B");
  EXPECT_FALSE(Pauser::isPause() || SubPanelBase::isOpenedPanels());
}

TEST_F(SubPanelTest, ACloseCallbackMayOpenThePanelAgainOrUnloadIt) {
  a_->OpenPanel();
  Run(1);
  // The callback opens the panel from inside its own close, so the run is long enough for both
  // movements.
  a_->ClosePanel(Unowned([this] { a_->OpenPanel(); }));
  Run(2);
  EXPECT_TRUE(CanTap("中身"));

  a_->ClosePanel(Unowned([this] { world_.UnloadScene("A"); }));
  Run(1);
  // The reference turns false once its panel has gone with the scene.
  EXPECT_FALSE(a_);
}

}  // namespace
}  // namespace dovra
