#pragma once

#include <functional>

#include "engine/task.h"
#include "panels/side_panel_base.h"
#include "story/tutorial_manager.h"

namespace dovra {

// The side panel of the running explorations and workshop jobs, which also finishes the countdowns
// that end. The activities make it; app/ gives the home screen its template.
class ProgressPanel : public SidePanelBase {
 public:
  using SidePanelBase::SidePanelBase;

  // Without one, the home screen's button stays disabled.
  static inline std::function<Widget()> Template;

  // Opens the panel on its first tab.
  virtual void SetView() = 0;
  void OnClick_ClosePanel() { ClosePanel(); }
  // Finishes the ended countdowns one at a time, never while a dialog is open. It never ends by
  // itself; its runner is the screen that hosts the panel.
  virtual Task ExecuteTimer() = 0;

 protected:
  // The tutorial's marker points past the open panel, at its close button.
  void OpenComplete() override {
    SidePanelBase::OpenComplete();
    ReviewTutorial();
  }
  void CloseComplete() override {
    SidePanelBase::CloseComplete();
    ReviewTutorial();
  }

 private:
  static void ReviewTutorial() {
    if (!TutorialManager::EndTutorial()) TutorialManager::QuestReview();
  }
};

}  // namespace dovra
