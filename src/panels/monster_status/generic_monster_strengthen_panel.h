#pragma once

#include <array>
#include <memory>

#include "engine/ui/one_shot_effect.h"
#include "net/post/monster.h"
#include "panels/sub_panel_base.h"
#include "util/list_manager.h"

namespace dovra {

class GenericMonsterStatusPanel;
namespace skin {
class Stepper;
class StepperPool;
}  // namespace skin
namespace trn {
struct MonsterData;
}
namespace ui {
class Button;
class Group;
class Image;
class Text;
}  // namespace ui

// One parameter of the growth view: its value now and after the points put on it.
class SkillPointEditor : public Component {
 public:
  // `name` names the buttons, as `namePlus` and `nameMinus`.
  SkillPointEditor(std::string caption, std::string name)
      : caption_(std::move(caption)), name_(std::move(name)) {}
  Widget Layout();

  void SetView(int base_num, int max_num, int rate);
  // The growth points put on this parameter.
  int AddNum() const;
  void ViewNumText();

 private:
  std::string caption_;
  std::string name_;
  Ref<skin::Stepper> stepper_;
  int baseNum_ = 0;
  int maxNum_ = 0;
  int rateNum_ = 1;
};

// Spreads the monster's growth points over HP and the eight parameters.
class SkillPointView : public Component {
 public:
  Widget Layout();
  void InitAction(Action complete) { completeAction_ = std::move(complete); }
  void SetView(std::shared_ptr<trn::MonsterData> m_data);
  void ChangeParamAction();
  void OnClick_Confirm();

 private:
  Task Confirm(std::shared_ptr<trn::MonsterData> monster, post::MonsterAddParam points);
  void ResultMonsterAddParam();

  Ref<ui::Text> monsterNameText_;
  Ref<ui::Image> magicColor_;
  Ref<ui::Text> statusPointText_;
  std::array<Ref<SkillPointEditor>, 9> editors_;
  Ref<skin::StepperPool> pool_;
  Ref<ui::Button> useButton_;
  Action completeAction_;
  std::shared_ptr<trn::MonsterData> currentMonsterData_;
};

// One held experience item: how many of it to feed.
class ExpPointEditor : public Component, public IListItemBase {
 public:
  Widget Layout();

  void SetView(int mst_item_id, const std::string& item_name, int max_num, int rate);
  int MstItemID() const { return mstItemID_; }
  int UseNum() const;
  void ViewNumText(long long remaining);
  void ResetItem() override;

 private:
  Ref<ui::Text> itemNameText_;
  Ref<skin::Stepper> stepper_;
  int mstItemID_ = 0;
  int maxNum_ = 0;
  int rateNum_ = 0;
};

// What the level-up shows over the panel, keeping the pointer off meanwhile.
class LevelUpEffect : public ui::OneShotEffect {
 public:
  static constexpr float kLength = 3;

  LevelUpEffect() : OneShotEffect(kLength) {}
  Widget Layout();

 private:
  void Pose(float seconds) override;

  Ref<ui::Image> dim_;
  Ref<ui::Group> words_;
};

// Feeds held experience items, with a preview of the level and experience that they make.
class ExpPointView : public Component {
 public:
  Widget Layout();
  void InitAction(Action complete) { completeAction_ = std::move(complete); }
  // The panel's, so that it covers all of the panel.
  void InitEffect(Ref<LevelUpEffect> effect) { levelUpEffect_ = std::move(effect); }
  void SetView(std::shared_ptr<trn::MonsterData> m_data);
  void ChangeExpAction();
  void OnClick_Confirm();

 private:
  Task Confirm(std::shared_ptr<trn::MonsterData> monster,
               std::vector<trn::StackItemData> stack_items);
  Task ResultMonsterAddExp();

  Ref<ui::Text> monsterNameText_;
  Ref<ui::Image> magicColor_;
  Ref<ui::Text> lvText_;
  Ref<ui::Image> expPointSlider_;
  Ref<ui::Text> expPointText_;
  Ref<Node> expPointEditorContent_;
  Ref<skin::StepperPool> pool_;
  Ref<ui::Button> useButton_;
  Ref<LevelUpEffect> levelUpEffect_;
  Ref<Node> noHaveMessage_;
  ListManager<ExpPointEditor> expPointEditorListManager_;
  std::shared_ptr<trn::MonsterData> currentMonsterData_;
  Action completeAction_;
  bool lvUp_ = false;
};

// The growth-point and the experience distribution, one at a time, over the status panel.
class GenericMonsterStrengthenPanel : public SubPanelBase {
 public:
  explicit GenericMonsterStrengthenPanel(Ref<GenericMonsterStatusPanel> status_panel)
      : genericMonsterStatusPanel_(std::move(status_panel)) {}
  Widget Layout();

  void SetParamView(std::shared_ptr<trn::MonsterData> m_data);
  void SetExpView(std::shared_ptr<trn::MonsterData> m_data);
  // A success ends this way too.
  void OnClick_ClosePanel();

 private:
  void Open(const char* title, bool growth);

  Ref<GenericMonsterStatusPanel> genericMonsterStatusPanel_;
  Ref<SkillPointView> skillPointView_;
  Ref<ExpPointView> expPointView_;
};

}  // namespace dovra
