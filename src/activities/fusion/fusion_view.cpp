/*
 * Drives the choosing step of a fusion, a serious treatment or a light treatment, with viewMode_
 * saying which one is on. Picked monsters live in the record cards, while treatmentLightList_
 * holds the monsters offered as list rows and selectedMonsterIDs_ the chosen ones among them. A
 * pick or a tap changes that state first and then calls StatusView, which works out the fee, the
 * rank total and the two shortage flags from it. When the stored monsters or stack items change,
 * DropWhatIsGone compares the choices with the store again.
 */
#include "activities/fusion/fusion_view.h"

#include <algorithm>

#include "activities/fusion/medical_records.h"
#include "core/dialog/ask.h"
#include "data/dovra_data_manager.h"
#include "data/item_possession_data.h"
#include "data/player_money.h"
#include "data/saturate.h"
#include "engine/ui/text.h"
#include "net/trn/monster.h"
#include "panels/generic_panel_manager.h"
#include "panels/item/item_selectable_frame.h"
#include "platform/format.h"

namespace dovra {
namespace {

using enum FusionViewMode;
using ConstSetting::MonsterCondition;

DovraDataManager& Store() { return *DovraDataManager::instance(); }

const char* Red(bool short_of) { return short_of ? "#FF0000" : "#FFFFFF"; }

// A treatment's fee for one monster.
int64_t Fee(const trn::MonsterData& monster) {
  // Widening the first factor makes the whole product 64-bit, so a high rank and level cannot
  // overflow an int. Rank 3 at level 50 with an expense of 100 costs 15,000.
  return int64_t{monster.rank} * monster.lv * Store().GameSetting().medical_expense_zec;
}

void Say(std::string text) { StartAction(Tell(std::move(text))); }

}  // namespace

// Both records lead to the same check: monsters affect the cards and lists, stack items the
// support item.
void FusionView::Awake() {
  Store().Changed(DovraDataManager::Record::Monsters).Add(Bind(this, &FusionView::DropWhatIsGone));
  Store()
      .Changed(DovraDataManager::Record::StackItems)
      .Add(Bind(this, &FusionView::DropWhatIsGone));
}

// Leaves viewMode_ alone, so a caller that changes the mode sets it afterwards, as SetView does.
void FusionView::ResetView() {
  for (const Ref<Node>& part : {fusionPart_, seriousPart_, lightPart_}) part->SetActive(false);
  TreatmentSeriousModeStatusText_->SetText("");
  TreatmentLightModeStatusText_->SetText("");
  confirmButtonText_->SetText("");
  medicalZec_ = 0;
  checkMoney_ = checkRank_ = false;
  itemSelecter_->OnClick_RemoveItem();
  treatmentLightList_.clear();
  for (const auto& card : {baseMedicalRecords_, fusionMedicalRecords_, patientMedicalRecords_}) {
    card->ResetItem();
  }
  selectedMonsterIDs_.clear();
  monsterList_.Clear();
  monsterListLite_.Clear();
}

// The reset comes first, so nothing chosen in one mode carries over into the next. On a false
// return the new mode is already stored, but the three parts remain hidden and the confirm button
// has no caption.
bool FusionView::SetView(FusionViewMode view_mode) {
  ResetView();
  viewMode_ = view_mode;
  switch (view_mode) {
    case TreatmentSerious:
      if (!Store().CheckSeriousInjuryMonster()) {
        Say("重傷のモンスターはいません。");
        return false;
      }
      seriousPart_->SetActive(true);
      confirmButtonText_->SetText("治療");
      StatusView();
      // Who can donate depends on the patient, so the list opens with zero rows and ShowDonors
      // fills it after a pick.
      monsterListLite_.ShowFirstPage(0);
      return true;
    case TreatmentLight:
      treatmentLightList_ = Store().GetSlightInjuryMonsterList().monsters;
      if (treatmentLightList_.empty()) {
        Say("軽傷のモンスターはいません。");
        return false;
      }
      lightPart_->SetActive(true);
      confirmButtonText_->SetText("治療");
      StatusView();
      // ShowListRow reads treatmentLightList_ by index, so the list has to be filled before its
      // page is shown.
      monsterList_.ShowFirstPage(std::ssize(treatmentLightList_));
      return true;
    default:
      fusionPart_->SetActive(true);
      confirmButtonText_->SetText("合成");
      return true;
  }
}

int FusionView::SelectedFusionBaseMonsterID() const {
  const auto monster = Base();
  return monster ? monster->user_monster_id : 0;
}

int FusionView::SelectedFusionTargetMonsterID() const {
  const auto& monster = fusionMedicalRecords_->SelectedMonsterData();
  return monster ? monster->user_monster_id : 0;
}

int FusionView::SupportMstItemID() const { return itemSelecter_->CurrentItemID(); }

// Lets the fusion base and the serious patient share one picker handler and one ID getter.
SelectableMedicalRecords& FusionView::BaseCard() const {
  return viewMode_ == TreatmentSerious ? *patientMedicalRecords_ : *baseMedicalRecords_;
}

std::shared_ptr<trn::MonsterData> FusionView::Base() const {
  return BaseCard().SelectedMonsterData();
}

bool FusionView::IsSelected(int user_monster_id) const {
  return std::ranges::find(selectedMonsterIDs_, user_monster_id) != selectedMonsterIDs_.end();
}

// ---- Picking

bool FusionView::SelectFusionBaseMonsterFilter(const trn::MonsterData& monster) const {
  // Each fusion picker leaves out the monster on the other card, so a monster cannot be fused with
  // itself.
  return monster.injury_mode != MonsterCondition::Normal || !Store().isIdleMonster(monster) ||
         monster.user_monster_id == SelectedFusionTargetMonsterID();
}

bool FusionView::SelectFusionTargetMonsterFilter(const trn::MonsterData& monster) const {
  // Stricter than the base filter: favourites and summoned monsters cannot be picked as the
  // partner.
  return monster.injury_mode != MonsterCondition::Normal || !Store().isIdleMonster(monster) ||
         monster.user_monster_id == SelectedFusionBaseMonsterID() || monster.favorite_flg ||
         monster.summon;
}

bool FusionView::SelectSeriousBaseMonsterFilter(const trn::MonsterData& monster) const {
  // A monster already chosen as a donor cannot become the patient as well.
  return monster.injury_mode != MonsterCondition::SevereInjury || !Store().isIdleMonster(monster) ||
         IsSelected(monster.user_monster_id);
}

void FusionView::OnClick_SelectBaseMonster() {
  const bool serious = viewMode_ == TreatmentSerious;
  GenericPanelManager::OpenMonsterListPanel(
      Bind(this, serious ? &FusionView::SelectSeriousBaseMonsterFilter
                         : &FusionView::SelectFusionBaseMonsterFilter),
      Bind(this, [this, serious](std::shared_ptr<trn::MonsterData> monster) {
        // The card is filled before StatusView and ShowDonors run, because both read the patient
        // through Base().
        BaseCard().SetView(std::move(monster), true);
        GenericPanelManager::CloseMonsterListPanel();
        StatusView();
        if (serious) ShowDonors();
      }));
}

void FusionView::OnClick_SelectFusionMonster() {
  GenericPanelManager::OpenMonsterListPanel(
      Bind(this, &FusionView::SelectFusionTargetMonsterFilter),
      Bind(this, [this](std::shared_ptr<trn::MonsterData> monster) {
        fusionMedicalRecords_->SetView(std::move(monster), true);
        GenericPanelManager::CloseMonsterListPanel();
        StatusView();
      }));
}

void FusionView::OnClick_SelectSupportItem() {
  GenericPanelManager::OpenItemListPanelOnly(
      Bind(this,
           [this](ItemPossessionData item) {
             // An entry without master data closes the panel and leaves the earlier choice as it
             // was.
             if (item.MstData) {
               itemSelecter_->SetSelectItem(item.MstItemID(), item.ItemName());
               StatusView();
             }
             GenericPanelManager::CloseItemListPanel();
           }),
      ConstSetting::StackItemSubCategory::FusionSupport, "選択");
}

// Donors chosen for another patient stay chosen, if they can give for this one.
void FusionView::ShowDonors() {
  // Needs a patient on the card, since Base() is dereferenced without a check. An empty result
  // also clears every earlier choice through KeepListedChoices, before the totals are shown.
  treatmentLightList_ = Store().GetSlightInjuryDonorMonsterList(Base()->user_monster_id).monsters;
  KeepListedChoices();
  if (treatmentLightList_.empty()) {
    monsterListLite_.Clear();
    StatusView();
    return Say("治療のために、魔力を提供できるモンスターがいません。");
  }
  StatusView();
  monsterListLite_.ShowFirstPage(std::ssize(treatmentLightList_));
}

void FusionView::DropWhatIsGone() {
  // A view that is not on screen is left alone; SetView rebuilds its lists when it is opened.
  if (!node().active_in_hierarchy()) return;
  using Filter = bool (FusionView::*)(const trn::MonsterData&) const;
  // Looks the monster up again by ID and runs the picker's own filter on the stored record,
  // because the one on the card may be out of date. An empty card is never gone.
  const auto gone = [this](const SelectableMedicalRecords& card, Filter left_out) {
    const auto& shown = card.SelectedMonsterData();
    const auto held = shown ? Store().GetMonsterData(shown->user_monster_id) : nullptr;
    return shown && (!held || (this->*left_out)(*held));
  };
  if (viewMode_ == Fusion) {
    if (gone(*baseMedicalRecords_, &FusionView::SelectFusionBaseMonsterFilter))
      baseMedicalRecords_->ResetItem();
    if (gone(*fusionMedicalRecords_, &FusionView::SelectFusionTargetMonsterFilter))
      fusionMedicalRecords_->ResetItem();
    if (SupportMstItemID() != 0 && Store().GetStackItemPossesionNum(SupportMstItemID()) == 0)
      itemSelecter_->OnClick_RemoveItem();
  } else if (viewMode_ == TreatmentSerious) {
    // The donors were listed for this patient, so they are let go together with it.
    if (gone(*patientMedicalRecords_, &FusionView::SelectSeriousBaseMonsterFilter)) {
      patientMedicalRecords_->ResetItem();
      treatmentLightList_.clear();
      selectedMonsterIDs_.clear();
      monsterListLite_.Clear();
    } else if (Base() &&
               !SameMonsters(
                   Store().GetSlightInjuryDonorMonsterList(Base()->user_monster_id).monsters)) {
      // Runs only when the donors differ, because it returns to the first page and may open a
      // message. A list that was empty and still is compares equal, so the message is not
      // repeated.
      ShowDonors();
    }
  } else if (viewMode_ == TreatmentLight) {
    auto patients = Store().GetSlightInjuryMonsterList().monsters;
    if (!SameMonsters(patients)) {
      treatmentLightList_ = std::move(patients);
      KeepListedChoices();
      monsterList_.ShowFirstPage(std::ssize(treatmentLightList_));
    }
  }
  StatusView();
}

// ---- The list of the treatments

bool FusionView::SameMonsters(const Records<trn::MonsterData>& monsters) const {
  // Compares IDs position by position: 4, 7 and 7, 4 count as different lists.
  return std::ranges::equal(monsters, treatmentLightList_, {}, &trn::MonsterData::user_monster_id,
                            &trn::MonsterData::user_monster_id);
}

void FusionView::KeepListedChoices() {
  // Keeps the order of the remaining choices. With 7, 3, 9 chosen and 7 no longer listed, 3 and 9
  // stay and their badges become 1 and 2.
  std::erase_if(selectedMonsterIDs_, [this](int id) {
    return std::ranges::none_of(
        treatmentLightList_, [id](const auto& monster) { return monster->user_monster_id == id; });
  });
}

PagedList<MedicalRecordsSelectListItem>& FusionView::CurrentList() {
  return viewMode_ == TreatmentSerious ? monsterListLite_ : monsterList_;
}

void FusionView::ShowListRow(MedicalRecordsSelectListItem& row, int index) {
  row.SetView(treatmentLightList_.at(index));
  ShowBadge(row);
}

// The badge counts in the order of choosing.
void FusionView::ShowBadge(MedicalRecordsSelectListItem& row) const {
  const auto& monster = row.SelectedMonsterData();
  if (!monster) return;
  // With 12, 5, 8 chosen, monster 5 is found at index 1 and gets badge 2. For an unchosen monster
  // the number is one past the count, but the row ignores it when the flag is false.
  const auto at = std::ranges::find(selectedMonsterIDs_, monster->user_monster_id);
  row.SetSelect(at != selectedMonsterIDs_.end(), at - selectedMonsterIDs_.begin() + 1);
}

void FusionView::BatchViews() {
  for (const Ref<MedicalRecordsSelectListItem>& row : CurrentList().rows()) ShowBadge(*row);
}

void FusionView::OnClick_SelectListItem(MedicalRecordsSelectListItem& list_item) {
  const auto& monster = list_item.SelectedMonsterData();
  if (!monster) return;
  const int id = monster->user_monster_id;
  if (list_item.Selected()) {
    std::erase(selectedMonsterIDs_, id);
  } else {
    selectedMonsterIDs_.push_back(id);
  }
  // Every visible row is redrawn, not just the tapped one, since removing an early choice moves
  // the later numbers down.
  BatchViews();
  StatusView();
}

void FusionView::OnClick_AllSelectListItem() {
  // Goes through the whole list, including monsters on other pages, and keeps the earlier choices
  // in front: with 4, 5, 6 listed and 5 chosen, the order becomes 5, 4, 6.
  for (const auto& monster : treatmentLightList_) {
    if (!IsSelected(monster->user_monster_id))
      selectedMonsterIDs_.push_back(monster->user_monster_id);
  }
  BatchViews();
  StatusView();
}

// ---- Costs

void FusionView::StatusView() {
  // Starts from zero and false, which is also the final result for a fusion, as only treatments
  // have a fee here.
  checkMoney_ = checkRank_ = false;
  medicalZec_ = 0;
  const int64_t held = PlayerMoneyAmount(Currency::Zec);
  if (viewMode_ == TreatmentSerious) {
    const auto base = Base();
    int ranks = 0;
    for (const auto& monster : treatmentLightList_) {
      if (IsSelected(monster->user_monster_id)) ranks += monster->rank;
    }
    const int64_t fee = base ? Fee(*base) : 0;
    medicalZec_ = SaturateToInt(fee);
    // Reaching the patient's rank exactly is enough. For a rank 5 patient, donors of rank 2 and 2
    // show a red 4/5, and one more of rank 1 makes it a white 5/5. Without a patient both sides
    // are 0 and the flag stays false.
    checkRank_ = ranks < (base ? base->rank : 0);
    // Tests the full 64-bit fee, not medicalZec_, which is capped to the range of an int.
    checkMoney_ = fee > held;
    TreatmentSeriousModeStatusText_->SetText(
        Format("<color={0}>{1}/{2}</color>\n<color={3}>{4:#,0}</color>", Red(checkRank_), ranks,
               base ? base->rank : 0, Red(checkMoney_), medicalZec_));
  } else if (viewMode_ == TreatmentLight) {
    int64_t fee = 0;
    for (const auto& monster : treatmentLightList_) {
      // In a light treatment the chosen monsters are the patients, so each adds its own fee; in a
      // serious one they are donors and add only rank.
      if (IsSelected(monster->user_monster_id)) fee += Fee(*monster);
    }
    medicalZec_ = SaturateToInt(fee);
    checkMoney_ = fee > held;
    TreatmentLightModeStatusText_->SetText(
        Format("<color={0}>{1:#,0}</color>", Red(checkMoney_), medicalZec_));
  }
}

}  // namespace dovra
