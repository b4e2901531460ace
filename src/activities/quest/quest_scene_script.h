/*
 * Declares the scene of the quest board, whose methods are split into behaviour, layout and
 * tutorial sources. Layout fills the Ref fields and hands questList_ the private methods that it
 * calls back to load entries, fill rows and show details, so it has to run before those fields are
 * used.
 */
#pragma once

#include <memory>
#include <string>

#include "activities/quest/quest_list_item.h"
#include "core/const_setting.h"
#include "net/records.h"
#include "panels/list/list_with_detail.h"

namespace dovra {

class NPCInfoView;

// The quest board: the player accepts and cancels the demon lord's quests here, and hears of those
// that the server has found achieved.
class QuestSceneScript : public Component {
 public:
  static constexpr int DEF_PAGE_ARRANGE_NUM = 12;

  Widget Layout();

 private:
  // quest_scene_script_layout.cpp
  Widget ListSide();
  Widget DescriptionSide();
  // The type is an index into the layout's mode table, so it must be from 0 to 3.
  void ShowModeColor(int type);

  void Start() override;
  Task Load();
  void ResultQuestCheck(bool status);
  void SceneLoadComplete();
  Task QuestClear();

  using QuestList = ListWithDetail<std::shared_ptr<trn::QuestData>, QuestListItem>;
  QuestList::Entries QuestsOfTab() const;
  void ShowTab();
  void ShowRow(QuestListItem& row, const std::shared_ptr<trn::QuestData>& quest);
  void OnClick_SelectQuest(QuestListItem& q_item, std::shared_ptr<trn::QuestData> quest);
  // Null means that no quest is selected.
  void ShowDescription(const std::shared_ptr<trn::QuestData>* quest);
  void SetDescription(const trn::QuestData& quest);
  void ResetDiscription();
  void SetAcceptNum();

  void OnClick_AcceptQuest();
  Task Accept(std::shared_ptr<trn::QuestData> quest);
  Task ResultQuestAccept(int mst_quest_id);
  Task AnnounceAcceptance();
  Task GiveUp(std::shared_ptr<trn::QuestData> quest);
  Task ResultQuestCancel();
  void OnClick_BackHome();
  void OnClick_CallMaou();

  // quest_scene_script_tutorial.cpp
  void CatchUpTutorial();
  void ResumeTutorial();
  void ClearTutorialQuest();
  void SetTutorialView();

  Ref<ui::Image> leftBGImage_;
  QuestList questList_{DEF_PAGE_ARRANGE_NUM};
  // Never both active: the details for a chosen quest, the hint when there are rows but none is
  // chosen, and neither on an empty tab.
  Ref<Node> questInfo_, selectHint_;
  Ref<ui::ScrollView> questInfoScrollRect_;
  Ref<ui::Text> titleText_, limitText_, descriptionText_, requirementText_, rewardsText_;
  Ref<Node> limitView_, completeView_;
  Ref<ui::Text> completeText_;
  Ref<SimpleTextButton> acceptButton_;
  Ref<NPCInfoView> maouView_;
  Ref<ui::Text> acceptNumText_;

  // Set by CatchUpTutorial and read by ResumeTutorial, which then announces the acceptance instead
  // of playing the story.
  bool acceptance_recovered_ = false;  // the device had missed a tutorial quest's acceptance
};

}  // namespace dovra
