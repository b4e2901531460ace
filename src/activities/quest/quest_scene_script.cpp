#include "activities/quest/quest_scene_script.h"

#include "activities/quest/quest_texts.h"
#include "content/asset_bundle_manager.h"
#include "content/master/master_data.h"
#include "content/widgets/monster_face_ctrl.h"
#include "core/dialog/dialog_manager.h"
#include "core/game_clock.h"
#include "core/scene_load_manager.h"
#include "core/sounds.h"
#include "data/requests/quest_data_manager.h"
#include "engine/ui/scroll_view.h"
#include "net/communication_manager.h"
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
constexpr char kResultFailed[] = "結果処理に失敗しました。";

QuestDataManager& Quests() { return *QuestDataManager::instance(); }

// The text of the error dialog, or null when the quest may be accepted or cancelled.
const char* Objection(const trn::QuestData* quest) {
  if (!quest) return "依頼が選択されていません。";
  const auto master = MasterData::GetQuestData(quest->mst_quest_id);
  if (master && quest->status == QuestStatus::Accept) {
    return TutorialManager::EndTutorial() ? nullptr : "この依頼はキャンセルできません。";
  }
  if (!master || quest->status != QuestStatus::Unaccepted) return "依頼情報がありません。";
  if (!master->priod_date.empty() && master->PriodDate() < GameClock::NowTime()) {
    return "これ依頼は期限を過ぎています。";
  }
  if (Quests().QuestAcceptCount() >= ConstSetting::QuestMaxAcceptNum) {
    return "これ以上依頼を受けられません。";
  }
  return nullptr;
}

}  // namespace

void QuestSceneScript::Start() {
  SceneLoadManager::AddLoadCompleteEvent(Bind(this, &QuestSceneScript::SceneLoadComplete));
  TutorialManager::AddProgressEvent(Bind(this, &QuestSceneScript::SetTutorialView));
  // The marker sits on a row, which shows another quest once the page is built anew.
  questList_.page_built.Add(Bind(this, [](const Ref<Node>&) { TutorialManager::QuestReview(); }));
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

  ResetDiscription();
  SetAcceptNum();
  co_await NextFrame();
  const auto started = Quests().Send_QuestCheck(Bind(this, &QuestSceneScript::ResultQuestCheck));
  if (!CommunicationManager::CommonErrorMessage(started)) SceneLoadManager::CompleteChangeScene();
}

Task QuestSceneScript::ResultQuestCheck(CommunicationResponse, bool status) {
  if (status) {
    CatchUpTutorial();
  } else {
    DialogManager::ShowErrorDialog(kResultFailed);
  }
  ShowTab();
  SetAcceptNum();
  SceneLoadManager::CompleteChangeScene();
  co_return;
}

void QuestSceneScript::SceneLoadComplete() {
  const bool achieved = !Quests().rewardQuests().empty();
  if (!TutorialManager::EndTutorial()) return achieved ? QuestClear() : ResumeTutorial();
  if (achieved) {
    maouView_->OpenNPCView("よくやってくれた！\nこれが報酬だぞ！");
    QuestClear();
  } else {
    maouView_->OpenNPCView("ふぅむ・・・\nこのランクでの依頼は、まだ終わっていないようだな。");
    Sounds::PlayVIC("OT_MAOU001");
  }
}

void QuestSceneScript::QuestClear() {
  auto& queue = Quests().rewardQuests();
  while (!queue.empty()) {
    const auto master = MasterData::GetQuestData(Shift(queue)->mst_quest_id);
    if (!master) continue;
    DialogManager::ShowMessageDialog(Format("{0}を達成しました！\r\n\r\n{1}\r\nを手に入れました。",
                                            master->name, QuestRewardsString(*master)),
                                     Bind(this, &QuestSceneScript::QuestClear));
    Sounds::PlayVIC("OT_MAOU003");
    if (!TutorialManager::EndTutorial() && master->id == TutorialManager::CurrentAcceptQuestID()) {
      ClearTutorialQuest();
    }
    break;
  }
  SetAcceptNum();
}

QuestSceneScript::QuestList::Entries QuestSceneScript::QuestsOfTab() const {
  return Quests().GetQuestData(static_cast<ConstSetting::QuestType>(questList_.tab()));
}

// The tab that is shown, read anew.
void QuestSceneScript::ShowTab() { questList_.SelectTab(questList_.tab()); }

void QuestSceneScript::ShowRow(QuestListItem& row, const std::shared_ptr<trn::QuestData>& quest) {
  row.SetView(quest);
}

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
  requirementText_->SetText(std::string(Trim(QuestRequirementString(*master))));
  rewardsText_->SetText(std::string(Trim(QuestRewardsString(*master))));
  const std::string limit = QuestLimitString(quest, *master);
  limitText_->SetText(limit.empty() ? "なし" : limit);

  const bool complete = quest.status == QuestStatus::Complete;
  const bool accepted = quest.status == QuestStatus::Accept;
  limitView_->SetActive(!complete);
  completeView_->SetActive(complete);
  if (complete) completeText_->SetText(Format("{0}達成！", quest.AchievementDate()));
  SetActiveSafe(acceptButton_, !complete);
  acceptButton_->SetSelect(accepted);
  acceptButton_->SetButtonText(accepted ? "キャンセルする" : "受諾する");
  questInfoScrollRect_->SetPosition(0);
}

void QuestSceneScript::ResetDiscription() {
  questInfo_->SetActive(false);
  selectHint_->SetActive(!questList_.entries().empty());
}

void QuestSceneScript::SetAcceptNum() {
  acceptNumText_->SetText(
      Format("受諾数 {0} / {1}", Quests().QuestAcceptCount(), ConstSetting::QuestMaxAcceptNum));
}

void QuestSceneScript::OnClick_AcceptQuest() {
  const auto* selected = questList_.selected();
  if (const char* objection = Objection(selected ? selected->get() : nullptr)) {
    return DialogManager::ShowErrorDialog(objection);
  }
  const trn::QuestData& quest = **selected;
  const int id = quest.id, mst_id = quest.mst_quest_id;
  CommunicationManager::CommonErrorMessage(
      quest.status == QuestStatus::Accept
          ? Quests().Send_QuestCancel(id, mst_id, Bind(this, &QuestSceneScript::ResultQuestCancel))
          : Quests().Send_QuestAccept(id, mst_id,
                                      Bind(this, &QuestSceneScript::ResultQuestAccept, mst_id)));
}

Task QuestSceneScript::ResultQuestAccept(int mst_quest_id, CommunicationResponse, bool status) {
  if (!status) co_return DialogManager::ShowErrorDialog(kResultFailed);
  // Before the dialog, in which the player may quit.
  TutorialManager::QuestAccept(mst_quest_id);
  AnnounceAcceptance();
}

void QuestSceneScript::AnnounceAcceptance() {
  Sounds::PlayVIC("OT_MAOU002");
  DialogManager::ShowMessageDialog("依頼を受諾しました。", Bind(this, [this] {
                                     if (!TutorialManager::EndTutorial()) OnClick_BackHome();
                                     ShowTab();
                                     SetAcceptNum();
                                   }));
}

Task QuestSceneScript::ResultQuestCancel(CommunicationResponse, bool status) {
  if (!status) co_return DialogManager::ShowErrorDialog(kResultFailed);
  DialogManager::ShowMessageDialog("依頼をキャンセルしました。");
  ShowTab();
  SetAcceptNum();
}

void QuestSceneScript::OnClick_BackHome() {
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameMain);
}

void QuestSceneScript::OnClick_CallMaou() {
  maouView_->OpenNPCView("もしもし？もしもし？もしもーし？\nおかしいな・・・つながらんぞ・・・？");
  Sounds::PlayVIC("OT_MAOU005");
}

}  // namespace dovra
