#pragma once

#include <memory>
#include <vector>

#include "activities/fusion/fusion_modes.h"
#include "activities/fusion/medical_records.h"
#include "engine/component.h"
#include "net/records.h"
#include "panels/list/paged_list.h"

namespace dovra {

class ItemSelectableFrame;
class SelectableMedicalRecords;
namespace trn {
struct MonsterData;
}
namespace ui {
class Text;
}

// Where the player chooses the monsters of a fusion or a treatment, and sees what it costs.
class FusionView : public Component {
 public:
  static constexpr int DEF_MAX_LIST_NUM = 12;

  explicit FusionView(Action on_confirm) : on_confirm_(std::move(on_confirm)) {}
  Widget Layout();

  // Empties every choice and hides every part.
  void ResetView();
  // False when there is nothing to treat, and the player is told so.
  bool SetView(FusionViewMode view_mode);
  void StatusView();

  // In the order of choosing.
  const std::vector<int>& SelectedMonsterIDs() const { return selectedMonsterIDs_; }
  int MedicalZec() const { return medicalZec_; }
  // The fee is more than the ZEC held; the donors' ranks fall short of the patient's.
  bool CheckMoney() const { return checkMoney_; }
  bool CheckRank() const { return checkRank_; }
  // 0 when none.
  int SelectedFusionBaseMonsterID() const;
  int SelectedFusionTargetMonsterID() const;
  int SupportMstItemID() const;

 private:
  void Awake() override;
  // When the player's data is loaded again after a reply that could not be read, the server may
  // have acted: a chosen monster that is gone or no longer fits is let go, and the list follows.
  void DropWhatIsGone();

  // fusion_view_layout.cpp
  Widget FusionPart();
  Widget SeriousPart();
  Widget LightPart();
  Widget Status(const char* captions, Ref<ui::Text>& text, const char* name);

  void OnClick_SelectBaseMonster();
  void OnClick_SelectFusionMonster();
  void OnClick_SelectSupportItem();
  void OnClick_AllSelectListItem();
  void OnClick_SelectListItem(MedicalRecordsSelectListItem& list_item);
  // True leaves the monster out of the picker.
  bool SelectFusionBaseMonsterFilter(const trn::MonsterData& monster) const;
  bool SelectFusionTargetMonsterFilter(const trn::MonsterData& monster) const;
  bool SelectSeriousBaseMonsterFilter(const trn::MonsterData& monster) const;
  void ShowDonors();
  // Lets go of the chosen monsters that the list no longer holds.
  void KeepListedChoices();
  // Whether the list shows these monsters, in this order.
  bool SameMonsters(const Records<trn::MonsterData>& monsters) const;
  void ShowListRow(MedicalRecordsSelectListItem& row, int index);
  PagedList<MedicalRecordsSelectListItem>& CurrentList();
  void ShowBadge(MedicalRecordsSelectListItem& row) const;
  // Every row on screen.
  void BatchViews();
  bool IsSelected(int user_monster_id) const;
  SelectableMedicalRecords& BaseCard() const;
  std::shared_ptr<trn::MonsterData> Base() const;

  Action on_confirm_;
  FusionViewMode viewMode_ = FusionViewMode::Default;
  Ref<SelectableMedicalRecords> baseMedicalRecords_, fusionMedicalRecords_;
  Ref<SelectableMedicalRecords> patientMedicalRecords_;  // the base of a serious treatment
  Ref<Node> fusionPart_, seriousPart_, lightPart_;
  PagedList<MedicalRecordsSelectListItem> monsterList_{DEF_MAX_LIST_NUM};
  PagedList<MedicalRecordsSelectListItem> monsterListLite_{DEF_MAX_LIST_NUM};
  Ref<ItemSelectableFrame> itemSelecter_;
  Ref<ui::Text> TreatmentSeriousModeStatusText_, TreatmentLightModeStatusText_;
  Ref<ui::Text> confirmButtonText_;

  Records<trn::MonsterData> treatmentLightList_;
  std::vector<int> selectedMonsterIDs_;
  int medicalZec_ = 0;
  bool checkMoney_ = false;
  bool checkRank_ = false;
};

}  // namespace dovra
