/*
 * Runs the quest board: it loads the demon lord's voice and picture, has the server check the
 * quests, reports the achieved ones one dialog at a time, and lets the player accept or give up a
 * quest. Taps go to questList_, which keeps the selection that the accept button later reads. The
 * records stay in QuestDataManager, so after an accept or a cancel the tab and the accepted count
 * are drawn anew from there.
 */
#include "activities/quest/quest_scene_script.h"

#include "activities/quest/quest_texts.h"
#include "content/asset_bundle_manager.h"
#include "content/master/master_data.h"
#include "content/widgets/monster_face_ctrl.h"
#include "core/dialog/ask.h"
#include "core/dialog/checks.h"
#include "core/dialog/failure_texts.h"
#include "core/game_clock.h"
#include "core/scene_load_manager.h"
#include "core/sounds.h"
#include "data/requests/quest_data_manager.h"
#include "data/requests/request.h"
#include "engine/ui/scroll_view.h"
#include "panels/npc_info_view.h"
#include "platform/format.h"
#include "platform/unicode.h"
#include "story/tutorial_manager.h"
#include "util/component_utility.h"
#include "util/list_extensions.h"

namespace dovra {
namespace {

using ConstSetting::QuestStatus;

constexpr int kMaouNpcId = 2;

QuestDataManager& Quests() { return *QuestDataManager::instance(); }

}  // namespace

void QuestSceneScript::Start() {
  SceneLoadManager::AddLoadCompleteEvent(Bind(this, &QuestSceneScript::SceneLoadComplete));
  TutorialManager::AddProgressEvent(Bind(this, &QuestSceneScript::SetTutorialView));
  // The marker sits on a row, which shows another quest once the page is built anew.
  questList_.page_built.Add(Bind(this, [](const Ref<Node>&) { TutorialManager::QuestReview(); }));
  // Comes last, so that the events and the list's hook are in place before loading begins.
  StartTask(Load());
}

Task QuestSceneScript::Load() {
  const Ref<AssetBundleManager> bundles = AssetBundleManager::instance();
  co_await bundles->LoadMaouVoice();
  co_await bundles->LoadNPCImages({kMaouNpcId});
  const BundlePtr maou = bundles->GetNPCImage(kMaouNpcId);
  if (const auto picture = AssetBundleManager::LoadAsset<PictureAsset>(maou, "bustup")) {
    Make<MonsterFaceCtrl>(picture).Fill().AddTo(maouView_->charView());
  }

  // Puts the detail side and the count into a defined state before the wait for the server.
  ResetDiscription();
  SetAcceptNum();
  co_await NextFrame();
  const Reply reply =
      co_await LoadSceneData([](ViewStep step) { return Quests().Send_QuestCheck(step); });
  // Without an answer, neither the tab nor an error is shown from here.
  if (reply.answered()) ResultQuestCheck(reply.ok);
}

// The tutorial catches up before the tab is shown, so that the rows and the marker are built from
// progress that already matches the server. A failed check still shows the tab, with what the
// store holds.
void QuestSceneScript::ResultQuestCheck(bool status) {
  if (status) {
    CatchUpTutorial();
  } else {
    ShowErrorWhenFree(kResultFailed);
  }
  ShowTab();
  SetAcceptNum();
}

// Chooses what the player meets first. Without an achieved quest the tutorial resumes, or the
// demon lord says that nothing is finished yet. Otherwise QuestClear reports the quests, and his
// praise is left out during the tutorial, which has its own talk.
void QuestSceneScript::SceneLoadComplete() {
  const bool tutorial = !TutorialManager::EndTutorial();
  if (Quests().rewardQuests().empty()) {
    if (tutorial) return ResumeTutorial();
    maouView_->OpenNPCView("ふぅむ・・・\nこのランクでの依頼は、まだ終わっていないようだな。");
    Sounds::PlayVIC("OT_MAOU001");
    return;
  }
  if (!tutorial) maouView_->OpenNPCView("よくやってくれた！\nこれが報酬だぞ！");
  StartAction(QuestClear());
}

// One after another, each once the last has been closed.
Task QuestSceneScript::QuestClear() {
  // Read anew each time, since no reference is kept across a wait.
  while (!Quests().rewardQuests().empty()) {
    // Shift takes the quest out of the list before anything else happens, so each pass shortens
    // the list and a quest without master data is dropped instead of holding up the loop.
    const auto master = MasterData::GetQuestData(Shift(Quests().rewardQuests())->mst_quest_id);
    if (!master) continue;
    Sounds::PlayVIC("OT_MAOU003");
    // Only the quest that the tutorial has on record as accepted moves it on. Other achieved
    // quests just get the dialog.
    if (!TutorialManager::EndTutorial() && master->id == TutorialManager::CurrentAcceptQuestID()) {
      ClearTutorialQuest();
    }
    SetAcceptNum();
    co_await Tell(Format("{0}を達成しました！\r\n\r\n{1}\r\nを手に入れました。", master->name,
                         QuestRewardsString(*master)));
  }
  // Covers the case where the last quests lacked master data, as the continue above skips the
  // update inside the loop.
  SetAcceptNum();
}

// The tab id is cast straight to a QuestType, so the tabs must be numbered as that enum is.
QuestSceneScript::QuestList::Entries QuestSceneScript::QuestsOfTab() const {
  return Quests().GetQuestData(static_cast<ConstSetting::QuestType>(questList_.tab()));
}

// The tab that is shown, read anew.
void QuestSceneScript::ShowTab() { questList_.SelectTab(questList_.tab()); }

void QuestSceneScript::ShowRow(QuestListItem& row, const std::shared_ptr<trn::QuestData>& quest) {
  row.SetView(quest);
}

// A second tap on the selected row clears the selection, as does a tap on a quest without master
// data. QuestReview comes after the change, because SetTutorialView places its marker by what is
// selected.
void QuestSceneScript::OnClick_SelectQuest(QuestListItem&, std::shared_ptr<trn::QuestData> quest) {
  if (MasterData::GetQuestData(quest->mst_quest_id) && !questList_.IsSelected(quest)) {
    questList_.Select(std::move(quest));
  } else {
    questList_.Deselect();
  }
  TutorialManager::QuestReview();
}

void QuestSceneScript::ShowDescription(const std::shared_ptr<trn::QuestData>* quest) {
  if (quest) return SetDescription(**quest);
  ResetDiscription();
}

void QuestSceneScript::SetDescription(const trn::QuestData& quest) {
  const auto master = MasterData::GetQuestData(quest.mst_quest_id);
  if (!master) return ResetDiscription();
  questInfo_->SetActive(true);
  selectHint_->SetActive(false);
  titleText_->SetText(master->name);
  descriptionText_->SetText(master->description);
  // Each line of these texts ends in a line feed, and Trim drops the last one so that no blank
  // line trails.
  requirementText_->SetText(std::string(Trim(QuestRequirementString(*master))));
  rewardsText_->SetText(std::string(Trim(QuestRewardsString(*master))));
  const std::string limit = QuestLimitString(quest, *master);
  limitText_->SetText(limit.empty() ? "なし" : limit);

  const bool complete = quest.status == QuestStatus::Complete;
  const bool accepted = quest.status == QuestStatus::Accept;
  // An achieved quest shows its date in place of the time limit and the button. Otherwise the
  // button stays, and its look and wording tell whether a tap accepts or cancels.
  limitView_->SetActive(!complete);
  completeView_->SetActive(complete);
  if (complete) completeText_->SetText(Format("{0}達成！", quest.AchievementDate()));
  SetActiveSafe(acceptButton_, !complete);
  acceptButton_->SetSelect(accepted);
  acceptButton_->SetButtonText(accepted ? "キャンセルする" : "受諾する");
  // The scroll view serves one quest after another and would otherwise stay where the last one was
  // left.
  questInfoScrollRect_->SetPosition(0);
}

void QuestSceneScript::ResetDiscription() {
  questInfo_->SetActive(false);
  // The hint asks the player to choose a quest, which makes sense only when the tab has rows.
  selectHint_->SetActive(!questList_.entries().empty());
}

void QuestSceneScript::SetAcceptNum() {
  acceptNumText_->SetText(
      Format("受諾数 {0} / {1}", Quests().QuestAcceptCount(), ConstSetting::QuestMaxAcceptNum));
}

// The button accepts a quest, or gives up one that is accepted.
void QuestSceneScript::OnClick_AcceptQuest() {
  const auto* selected = questList_.selected();
  if (Refuse(!selected, "依頼が選択されていません。")) return;
  // A copy of the shared pointer, so the quest stays alive for the task even if the selection
  // changes meanwhile.
  const std::shared_ptr<trn::QuestData> quest = *selected;
  // A quest without master data counts as not accepted and so goes to Accept, which refuses it
  // with a message.
  const bool accepted =
      MasterData::GetQuestData(quest->mst_quest_id) && quest->status == QuestStatus::Accept;
  StartAction(accepted ? GiveUp(quest) : Accept(quest));
}

Task QuestSceneScript::Accept(std::shared_ptr<trn::QuestData> quest) {
  const auto master = MasterData::GetQuestData(quest->mst_quest_id);
  // The checks run from left to right and end at the first refusal. The order matters: master is
  // known to be set before its date is read, and the player gets one message at most. An empty
  // date means no deadline.
  if (Refuse(!master || quest->status != QuestStatus::Unaccepted, "依頼情報がありません。") ||
      Refuse(!master->priod_date.empty() && master->PriodDate() < GameClock::NowTime(),
             "これ依頼は期限を過ぎています。") ||
      Refuse(Quests().QuestAcceptCount() >= ConstSetting::QuestMaxAcceptNum,
             "これ以上依頼を受けられません。")) {
    co_return;
  }
  const int id = quest->id, mst_id = quest->mst_quest_id;
  if (co_await Request([=](ViewStep step) { return Quests().Send_QuestAccept(id, mst_id, step); },
                       kResultFailed)) {
    co_await ResultQuestAccept(mst_id);
  }
}

Task QuestSceneScript::ResultQuestAccept(int mst_quest_id) {
  // Before the message, at which the player may quit.
  TutorialManager::QuestAccept(mst_quest_id);
  co_await AnnounceAcceptance();
}

// Also started by ResumeTutorial for an acceptance that the device had missed, so it sends no
// request and leaves the tutorial's progress alone.
Task QuestSceneScript::AnnounceAcceptance() {
  Sounds::PlayVIC("OT_MAOU002");
  co_await Tell("依頼を受諾しました。");
  if (!TutorialManager::EndTutorial()) OnClick_BackHome();
  ShowTab();
  SetAcceptNum();
}

// Refused during the tutorial before any request is sent, since its next step waits for the
// accepted quest to be achieved.
Task QuestSceneScript::GiveUp(std::shared_ptr<trn::QuestData> quest) {
  if (Refuse(!TutorialManager::EndTutorial(), "この依頼はキャンセルできません。")) co_return;
  const int id = quest->id, mst_id = quest->mst_quest_id;
  if (co_await Request([=](ViewStep step) { return Quests().Send_QuestCancel(id, mst_id, step); },
                       kResultFailed)) {
    co_await ResultQuestCancel();
  }
}

Task QuestSceneScript::ResultQuestCancel() {
  // Redrawn before the message, so the board behind the dialog already shows the quest as given
  // up.
  ShowTab();
  SetAcceptNum();
  co_await Tell("依頼をキャンセルしました。");
}

void QuestSceneScript::OnClick_BackHome() {
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameMain);
}

void QuestSceneScript::OnClick_CallMaou() {
  maouView_->OpenNPCView("もしもし？もしもし？もしもーし？\nおかしいな・・・つながらんぞ・・・？");
  Sounds::PlayVIC("OT_MAOU005");
}

}  // namespace dovra
