#pragma once

#include "story/tutorial_manager.h"

namespace dovra {

// Where the tutorial stands, in the terms of the home screen's markers and buttons.
struct TutorialStep {
  enum Lesson { kNone, kSummon, kMeal, kGoOut, kWorkshop, kLayout };

  int cleared = TutorialManager::CurrentClearQuestID();
  int accepted = TutorialManager::CurrentAcceptQuestID();
  int progress = TutorialManager::CurrentQuestProgressID();

  bool achieved() const { return progress == TutorialManager::QuestProgressAchieveID; }
  // A lesson waits to be accepted or to be reported.
  bool LeadsToBoard() const { return accepted == kNone || achieved(); }
  // Accepted, and not begun yet.
  bool Asks(Lesson lesson) const { return accepted == lesson && progress == 0; }
  // Neither an outing nor a workshop job is being waited for.
  bool idle() const { return progress == 0 || achieved(); }
  // Begun, and waiting for its outing or job to end.
  bool Awaits(Lesson lesson) const { return accepted == lesson && !idle(); }
};

}  // namespace dovra
