#pragma once

#include <string>

#include "core/local_mono_manager.h"
#include "engine/signal.h"
#include "util/node_ref.h"

namespace dovra {

struct TutorialData {
  int ClearQuestID = 0;
  int AcceptQuestID = 0;  // 0 when none is accepted
  int ProgressID = 0;     // 0 when just accepted, then one more for each step
  bool StartTutorial = false;
  bool EndTutorial = false;

  void Fields(auto& field) {
    field("ClearQuestID", ClearQuestID);
    field("AcceptQuestID", AcceptQuestID);
    field("ProgressID", ProgressID);
    field("StartTutorial", StartTutorial);
    field("EndTutorial", EndTutorial);
  }
};

// The state of the five tutorial quests, and the markers that point at what to tap next. It needs a
// node of its own, which it destroys once the tutorial is over. Without an instance the tutorial
// counts as ended and the operations do nothing.
class TutorialManager : public LocalMonoManager<TutorialManager> {
 public:
  static constexpr int QuestProgressAchieveID = 99;
  static constexpr int TutorialExplorationPlaceID = 99999;
  static constexpr char OpeningScenarioName[] = "opening";
  static constexpr char TutorialScenarioName[] = "tutorial";

  static bool StartTutorial() { return Status().StartTutorial; }
  static bool EndTutorial() { return Status().EndTutorial; }
  static int CurrentAcceptQuestID() { return Status().AcceptQuestID; }
  static int CurrentClearQuestID() { return Status().ClearQuestID; }
  static int CurrentQuestProgressID() { return Status().ProgressID; }
  static bool isMainScene();
  static bool isQuestScene();

  // The part of the story that fits the state and the screen, or "". The first call gives "Main".
  static std::string GetScenarioLabel();

  // Each of these saves the state, puts the markers back and calls the progress listeners.
  static void QuestAccept(int mst_quest_id);
  static void QuestProgress(bool achieve);
  // Clearing the last quest ends the tutorial instead, and asks for the login bonus.
  static void QuestClear();
  static void QuestReview();
  static void AddProgressEvent(Action call_back);

  // Show a marker under `target`, with its tip `offset` from the target's centre. It takes no
  // input and no room in a layout, and no scroll view cuts it off.
  static void ShowTutorialTap(const NodeRef& target, Vec2 offset = {});
  static void ShowTutorialPut(const NodeRef& target, Vec2 offset = {});
  // A marker's position is its tip. One that was destroyed with its target is made anew.
  static Ref<Node> TutorialTap();
  static Ref<Node> TutorialPut();
  static void RestoreMarker();

 private:
  static TutorialData Status();

  void Initialize() override;
  void OnDestroy() override;
  Ref<Node> Marker(Ref<Node>& marker, const std::string& name, const std::string& art);
  void Save() const;
  void EndOfTutorial();
  Task AskLoginBonus();
  void ResultMainLoginBonus(bool data_state);

  TutorialData currentStatus_;
  Signal<> progressEvent_;
  Ref<Node> tutorialTap_;
  Ref<Node> tutorialPut_;
};

}  // namespace dovra
