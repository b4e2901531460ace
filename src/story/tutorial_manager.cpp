/*
 * Keeps the saved progress through the tutorial quests, chooses the story label that fits it and
 * the current scene, and lends two markers to other nodes. Accepting, advancing and clearing a
 * quest change the status and then go through QuestReview, which saves, takes the markers home and
 * tells the listeners. Clearing the last quest goes to EndOfTutorial instead, which leads to the
 * login bonus and the end of the node. Without an instance Status() reports a finished tutorial,
 * so an EndTutorial() check also guards the use of instance() after it.
 */
#include "story/tutorial_manager.h"

#include "core/dialog/ask.h"
#include "core/dialog/dialog_manager.h"
#include "core/dialog/failure_texts.h"
#include "core/global_data.h"
#include "core/scene_load_manager.h"
#include "data/dovra_data_manager.h"
#include "data/requests/main_data_manager.h"
#include "data/requests/request.h"
#include "data/timer_manager.h"
#include "engine/ui/widget.h"
#include "net/trn/player.h"
#include "platform/format.h"
#include "story/tutorial_marker.h"

namespace dovra {
namespace {

constexpr int kQuestCount = 5;

void ShowMarker(const Ref<Node>& marker, const NodeRef& target, Vec2 offset) {
  // Either is null when there is no manager or no target; the marker then stays as it was.
  if (!marker || !target) return;
  marker->SetParent(*target);
  marker->SetAnchoredPosition(offset);
  marker->SetActive(true);
}

}  // namespace

void TutorialManager::Initialize() {
  // A saved status that can't be read starts the tutorial from the beginning.
  currentStatus_ =
      TryReadJson<TutorialData>(GlobalData::GetTutorialStatus()).value_or(TutorialData());
  if (currentStatus_.EndTutorial) return node().Destroy();
  // A marker may hang under a node of the scene being left, so it is taken home as the change
  // begins.
  SceneLoadManager::ChangeBegan().Add(RestoreMarker);
  TimerManager::instance()->SetTutorialQuery([] { return !EndTutorial(); });
}

void TutorialManager::OnDestroy() {
  // A lent marker is no child of this node and would not go with it.
  for (const Ref<Node>& marker : {tutorialTap_, tutorialPut_}) {
    if (marker) marker->Destroy();
  }
}

TutorialData TutorialManager::Status() {
  if (instance()) return instance()->currentStatus_;
  return {.ClearQuestID = kQuestCount, .StartTutorial = true, .EndTutorial = true};
}

bool TutorialManager::isMainScene() {
  return SceneLoadManager::CurrentScene() == SceneLoadManager::SceneNameMain;
}

bool TutorialManager::isQuestScene() {
  return SceneLoadManager::CurrentScene() == SceneLoadManager::SceneNameQuest;
}

std::string TutorialManager::GetScenarioLabel() {
  if (!StartTutorial()) {
    // This is not saved here; the next Save() writes it along with the rest. The instance exists,
    // since without one StartTutorial() is true.
    instance()->currentStatus_.StartTutorial = true;
    return "Main";
  }
  const int cleared = CurrentClearQuestID();
  // Past the last quest, or with a negative number, only the main scene has a label left.
  if (cleared < 0 || cleared >= kQuestCount) return isMainScene() ? "End" : "";

  // With one quest cleared this is 2, and the labels read "Accept02", "Report02" and so on.
  const int quest = cleared + 1;
  const auto label = [quest](const char* part) { return Format("{0}{1:00}", part, quest); };
  if (CurrentAcceptQuestID() != quest) {
    // The first quest is announced at home, the others on the quest board.
    return isQuestScene() == (quest > 1) ? label("Accept") : "";
  }
  // From here on the quest is accepted, and the quest scene has nothing more to tell about it.
  if (isQuestScene()) return "";

  const int progress = CurrentQuestProgressID();
  if (progress == 0) return label("Achievement");
  if (progress == QuestProgressAchieveID) return quest != 2 || isMainScene() ? label("Report") : "";
  // The first quest repeats its "Accept01" for every step between accepted and achieved.
  if (quest == 1) return label("Accept");
  return (quest == 3 || quest == 4) && progress > 0 ? label("Progress") : "";
}

void TutorialManager::QuestAccept(int mst_quest_id) {
  if (EndTutorial()) return;
  instance()->currentStatus_.AcceptQuestID = mst_quest_id;
  QuestReview();
}

void TutorialManager::QuestProgress(bool achieve) {
  if (EndTutorial()) return;
  int& progress = instance()->currentStatus_.ProgressID;
  // 99 is set outright, whatever the count was. Other steps count up from the 0 that QuestClear
  // leaves.
  progress = achieve ? QuestProgressAchieveID : progress + 1;
  QuestReview();
  Log("【QuestProgress】 : {0}", CurrentQuestProgressID());
}

void TutorialManager::QuestClear() {
  if (EndTutorial()) return;
  TutorialData& status = instance()->currentStatus_;
  // The accepted number becomes the cleared one: with 3 accepted, ClearQuestID is 3 and
  // AcceptQuestID is back to 0. GetScenarioLabel then offers quest 4.
  status.ClearQuestID = std::exchange(status.AcceptQuestID, 0);
  status.ProgressID = 0;
  status.ClearQuestID >= kQuestCount ? instance()->EndOfTutorial() : QuestReview();
}

void TutorialManager::QuestReview() {
  if (EndTutorial()) return;
  instance()->Save();
  // Before the listeners run, so that a marker which one of them shows for the new step is not
  // hidden again.
  RestoreMarker();
  instance()->progressEvent_.Fire();
}

void TutorialManager::AddProgressEvent(Action call_back) {
  if (instance()) instance()->progressEvent_.Add(std::move(call_back));
}

void TutorialManager::Save() const { GlobalData::SaveTutorialStatus(WriteJson(currentStatus_)); }

void TutorialManager::EndOfTutorial() {
  // Once this is set QuestReview returns at once, so the saving and the markers are handled here,
  // and the progress listeners are not called.
  currentStatus_.EndTutorial = true;
  Save();
  // No progress step will come to take them off the screen.
  RestoreMarker();
  StartAction(AskLoginBonus());
}

// Without a start there will be no answer either, and the manager goes.
Task TutorialManager::AskLoginBonus() {
  const Reply reply = co_await Request(
      [](ViewStep step) { return MainDataManager::instance()->Send_MainLoginBonus(step); },
      Refusal::AtOnce);
  if (!reply.started) co_return node().Destroy();
  if (reply.answered()) ResultMainLoginBonus(reply.ok);
}

// A failure leaves the manager, with the tutorial ended.
void TutorialManager::ResultMainLoginBonus(bool data_state) {
  if (!data_state) return DialogManager::ShowErrorDialog(kResultFailed);
  const auto player = DovraDataManager::instance()->GetPlayerData();
  // Without player data the check is skipped. The node goes in either case, after any scene change
  // has been asked for.
  if (player && player->RestOfLife() <= 0) {
    SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameTrance);
  }
  node().Destroy();
}

// `marker` is the member itself, so a new node is remembered there for the next call. It starts
// hidden under the manager's node.
Ref<Node> TutorialManager::Marker(Ref<Node>& marker, const std::string& name,
                                  const std::string& art) {
  if (!marker) marker = Make<TutorialMarker>(art).Named(name).Hidden().AddTo(node());
  return marker;
}

Ref<Node> TutorialManager::TutorialTap() {
  const Ref<TutorialManager> self = instance();
  return self ? self->Marker(self->tutorialTap_, "tutorialTap", "art/marker_tap") : nullptr;
}

Ref<Node> TutorialManager::TutorialPut() {
  const Ref<TutorialManager> self = instance();
  return self ? self->Marker(self->tutorialPut_, "tutorialPut", "art/marker_put") : nullptr;
}

void TutorialManager::ShowTutorialTap(const NodeRef& target, Vec2 offset) {
  ShowMarker(TutorialTap(), target, offset);
}

void TutorialManager::ShowTutorialPut(const NodeRef& target, Vec2 offset) {
  ShowMarker(TutorialPut(), target, offset);
}

void TutorialManager::RestoreMarker() {
  if (!instance()) return;
  // The getters make a missing marker anew, so neither is null in the loop.
  for (const Ref<Node>& marker : {TutorialTap(), TutorialPut()}) {
    marker->SetActive(false);
    marker->SetParent(instance()->node());
  }
}

}  // namespace dovra
