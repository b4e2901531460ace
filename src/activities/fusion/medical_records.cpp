/*
 * Fills and empties the monster record cards of the fusion screen, from the compact list row to
 * the full card that opens a picker. Each richer card calls the simpler card's SetView and
 * ResetItem and adds its own parts. The card also holds the monster it shows, and the fusion view
 * reads it back as the player's choice.
 */
#include "activities/fusion/medical_records.h"

#include "content/cache_manager.h"
#include "content/master/master_data.h"
#include "core/const_setting.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "net/trn/monster.h"
#include "platform/format.h"
#include "skin/surfaces.h"

namespace dovra {
namespace {

constexpr char kUnknown[] = "不明";

// The name of the first of them, or "不明".
template <class Skill>
std::string FirstName(const std::vector<Skill>& skills) {
  return skills.empty() ? kUnknown : skills.front().name;
}

}  // namespace

// Needs a monster: the pointer is dereferenced at once, and ResetItem is the way to empty a card.
void MedicalRecordsBase::SetView(std::shared_ptr<trn::MonsterData> monster_data, bool auto_load) {
  selectedMonsterData_ = std::move(monster_data);
  const trn::MonsterData& monster = *selectedMonsterData_;
  nameText_->SetText(monster.name);
  lvText_->SetText(Format("Lv.{0}", monster.lv));
  idText_->SetText(Format("ID.{0}", monster.collection_id));
  rarityText_->SetText(
      Format("レアリティ {0}", ConstSetting::RarityStrings[monster.RarityIndex()]));
  rankText_->SetText(Format("ランク {0}", monster.rank));
  // Colours count from 1 and the table from 0, so symbol 1 reads entry 0; a symbol of 0 would fall
  // outside the table.
  colorText_->SetText(Format("魔力色 {0}", ConstSetting::MonsterColorStrings[monster.symbol - 1]));
  node().SetActive(true);
  if (auto_load) LoadFaceImage();
}

void MedicalRecordsBase::ResetItem() {
  for (const Ref<ui::Text>& text :
       {nameText_, lvText_, idText_, rarityText_, rankText_, colorText_}) {
    text->SetText("");
  }
  selectedMonsterData_ = nullptr;
  // A virtual call, so a selectable card also brings its placeholder back here.
  InitIconImage();
}

void MedicalRecordsBase::InitIconImage() { CacheManager::RemovePortrait(*monsterFaceRect_); }

// The cache loads a face that it lacks before it shows it, so a pooled row never gets one late.
void MedicalRecordsBase::LoadFaceImage() {
  // The old portrait goes first, so none is left over when there is no monster or no face comes
  // back.
  InitIconImage();
  if (!selectedMonsterData_) return;
  if (const auto face = CacheManager::instance()->ShowMonsterFaceIcon(
          selectedMonsterData_->species_id, *monsterFaceRect_)) {
    face->SetFace(MonsterFaceCtrl::Facetype::Nomal);
  }
}

Ref<ui::Button> MedicalRecordsBase::targetButton() const { return node().Get<ui::Button>(); }

void MedicalRecords::SetView(std::shared_ptr<trn::MonsterData> monster_data, bool auto_load) {
  MedicalRecordsBase::SetView(std::move(monster_data), auto_load);
  const trn::MonsterData& monster = *selectedMonsterData_;
  // Without the attribute flag this is null: the attribute then reads "未開花" and both skills "不明".
  const auto attribute =
      monster.attribute_flg ? MasterData::MonsterAttributes().Get(monster.attribute) : nullptr;
  atttibuteText_->SetText(Format("属性 {0}", attribute ? attribute->name : "未開花"));
  explorationSkillText_->SetText(attribute ? FirstName(attribute->explored_skills) : kUnknown);
  battleSkillText_->SetText(attribute ? FirstName(attribute->battle_skills) : kUnknown);
  // ResetItem hides the skill parts, so a card that is filled again has to show them.
  explorationSkill_->SetActive(true);
  battleSkill_->SetActive(true);
}

void MedicalRecords::ResetItem() {
  MedicalRecordsBase::ResetItem();
  for (const Ref<ui::Text>& text : {atttibuteText_, explorationSkillText_, battleSkillText_}) {
    text->SetText("");
  }
  explorationSkill_->SetActive(false);
  battleSkill_->SetActive(false);
}

void SelectableMedicalRecords::SetView(std::shared_ptr<trn::MonsterData> monster_data, bool) {
  IconDefaultImage_->SetActive(false);
  // The portrait is loaded whatever the caller passed for the flag.
  MedicalRecords::SetView(std::move(monster_data), true);
}

void SelectableMedicalRecords::ResetItem() {
  MedicalRecords::ResetItem();
  // Has to follow the base reset, which blanks the name.
  nameText_->SetText("タップしてえらぶ");
}

void SelectableMedicalRecords::InitIconImage() {
  MedicalRecords::InitIconImage();
  IconDefaultImage_->SetActive(true);
}

void MedicalRecordsSelectListItem::SetView(std::shared_ptr<trn::MonsterData> monster_data) {
  MedicalRecordsBase::SetView(std::move(monster_data), true);
  // Redraws the selection the row already had; a row reused for another monster needs SetSelect
  // next, as ShowListRow does through ShowBadge.
  BatchView();
}

void MedicalRecordsSelectListItem::SetSelect(bool flg, int number) {
  selected_ = flg;
  number_ = number;
  BatchView();
}

void MedicalRecordsSelectListItem::BatchView() {
  batchObject_->SetActive(selected_);
  batchText_->SetText(std::to_string(selected_ ? number_ : 0));
  // The frame changes only if the row's node has an image; the badge works without one.
  if (const auto card = node().Get<ui::Image>()) {
    card->SetSprite(skin::FrameSprite(selected_ ? "card_selected" : "card"));
  }
}

void MedicalRecordsSelectListItem::ResetItem() {
  MedicalRecordsBase::ResetItem();
  // Clears the selection too, so a reused row does not start out selected.
  SetSelect(false, 0);
}

}  // namespace dovra
