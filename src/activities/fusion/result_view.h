#pragma once

#include <memory>

#include "activities/fusion/fusion_modes.h"
#include "activities/fusion/medical_records.h"
#include "engine/component.h"
#include "net/records.h"
#include "panels/list/paged_list.h"

namespace dovra {

class MedicalRecords;
namespace trn {
struct MonsterData;
}
namespace ui {
class Text;
}

// The board of one monster that a fusion or a serious treatment has changed.
class SingleResultBoad : public Component {
 public:
  Widget Layout();
  void SetView(FusionViewMode mode, std::shared_ptr<trn::MonsterData> m_data);

 private:
  Ref<MedicalRecords> resultMedicalRecords_;
  Ref<ui::Text> titleText_, resultText_;
};

// The board of the monsters that a light treatment has healed, a page at a time.
class ListResultBoad : public Component {
 public:
  static constexpr int DEF_PAGE_ARRANGE_NUM = 12;

  Widget Layout();
  void SetView(Records<trn::MonsterData> monsters);

 private:
  void ViewList(MedicalRecordsBase& row, int index);

  PagedList<MedicalRecordsBase> resultList_{DEF_PAGE_ARRANGE_NUM};
  Records<trn::MonsterData> resultMonsterList_;
  Ref<ui::Text> titleText_, resultText_;
};

// What a fusion or a treatment came to: a board, and a large picture of one of the monsters, who is
// glad and says so.
class ResultView : public Component {
 public:
  Widget Layout();

  void SetSingleResultView(FusionViewMode mode, std::shared_ptr<trn::MonsterData> monster);
  void SetListResultView(Records<trn::MonsterData> monsters);

 private:
  Task ViewMonsterImage(int mst_species_id);

  Ref<SingleResultBoad> singleResultBoad_;
  Ref<ListResultBoad> listResultBoad_;
  Ref<Node> monsterImageRect_;
  int currentMstSpeciesID_ = 0;  // of the picture, 0 before the first
};

}  // namespace dovra
