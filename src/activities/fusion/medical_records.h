#pragma once

#include <memory>

#include "engine/component.h"
#include "util/list_manager.h"

namespace dovra {

namespace trn {
struct MonsterData;
}
namespace ui {
class Button;
class Text;
}  // namespace ui

// A monster's record card: its portrait, name, level, collection number, rarity, rank and magic
// colour. The fusion screen shows it in the forms below.
class MedicalRecordsBase : public Component, public IListItemBase {
 public:
  // A compact card, for the rows of a list.
  Widget Layout();

  // `auto_load` shows the portrait too.
  virtual void SetView(std::shared_ptr<trn::MonsterData> monster_data, bool auto_load);
  void ResetItem() override;
  void LoadFaceImage();

  // Null while no monster is set.
  const std::shared_ptr<trn::MonsterData>& SelectedMonsterData() const {
    return selectedMonsterData_;
  }
  // The button of the row, if it is one.
  Ref<ui::Button> targetButton() const;

 protected:
  // Takes the portrait away.
  virtual void InitIconImage();

  // medical_records_layout.cpp: the parts that every form shares.
  Widget Portrait(float size);
  Widget Name();
  Widget Facts();

  Ref<Node> monsterFaceRect_;
  Ref<ui::Text> nameText_, lvText_, idText_, rarityText_, rankText_, colorText_;
  std::shared_ptr<trn::MonsterData> selectedMonsterData_;
};

// The full card, with the monster's attribute and the first skills of each kind that it gives.
class MedicalRecords : public MedicalRecordsBase {
 public:
  Widget Layout();

  void SetView(std::shared_ptr<trn::MonsterData> monster_data, bool auto_load) override;
  void ResetItem() override;

 protected:
  Widget Notes();

  Ref<ui::Text> atttibuteText_, explorationSkillText_, battleSkillText_;
  Ref<Node> explorationSkill_, battleSkill_;
};

// A full card that the player taps to choose its monster. Until then it shows a placeholder and
// what it is for.
class SelectableMedicalRecords : public MedicalRecords {
 public:
  SelectableMedicalRecords(std::string caption, Action on_select)
      : caption_(std::move(caption)), on_select_(std::move(on_select)) {}
  Widget Layout();

  void SetView(std::shared_ptr<trn::MonsterData> monster_data, bool auto_load) override;
  void ResetItem() override;

 protected:
  void InitIconImage() override;

 private:
  std::string caption_;
  Action on_select_;
  Ref<Node> IconDefaultImage_;
};

// A row of a list from which the player chooses several monsters; a selected row shows its place
// in the order of choosing on a badge.
class MedicalRecordsSelectListItem : public MedicalRecordsBase {
 public:
  Widget Layout();

  using MedicalRecordsBase::SetView;
  // With its portrait.
  void SetView(std::shared_ptr<trn::MonsterData> monster_data);
  // `number` counts from 1.
  void SetSelect(bool flg, int number);
  void BatchView();
  void ResetItem() override;

  bool Selected() const { return selected_; }

 private:
  Ref<Node> batchObject_;
  Ref<ui::Text> batchText_;
  bool selected_ = false;
  int number_ = 0;
};

}  // namespace dovra
