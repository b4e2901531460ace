#pragma once

#include <memory>

#include "data/requests/monster_data_manager.h"
#include "panels/list/generic_monster_list.h"
#include "panels/list/paged_list.h"
#include "panels/sub_panel_base.h"

namespace dovra {

class TabStrip;

// The monster picker. A tap selects a row, and a second one, or the confirm button, hands its
// monster to the action. For a summons it first checks that the house has room.
class GenericMonsterListPanel : public SubPanelBase {
 public:
  enum class ListMode { Select, Summon };
  // True leaves the monster out of the list.
  using MonsterExclusionFilter = Callback<bool(const trn::MonsterData&)>;
  using SelectAction = Callback<void(std::shared_ptr<trn::MonsterData>)>;
  using SummonAction = Callback<void(Records<trn::MonsterData>)>;

  static constexpr int DEF_PAGE_ARRANGE_NUM = 12;

  Widget Layout();

  // `other_flg` lists the monsters of the visited player. The filter may be empty.
  void SetView(MonsterExclusionFilter exclusion_filter, SelectAction action, bool other_flg);
  void SetSummonView(SummonAction action);
  void OnClick_ClosePanel();
  void OnClick_AllTab() { OnClick_Tab(kAllTab); }
  void OnClick_SummonTab() { OnClick_Tab(kSummonTab); }
  void OnClick_EncroachmentTab() { OnClick_Tab(kEncroachmentTab); }

  // Those that are at home right now.
  static bool SelectOnlyStayMonsterFilter(const trn::MonsterData& monster);
  static bool SelectOnlySummonMonsterFilter(const trn::MonsterData& m) { return !m.summon; }
  static bool SelectOnlyUnSummonMonsterFilter(const trn::MonsterData& m) { return m.summon; }
  static bool SelectOnlyEncroachmentMonsterFilter(const trn::MonsterData& m) {
    return !m.encroachment;
  }
  static bool SelectOnlyUnEncroachmentMonsterFilter(const trn::MonsterData& m) {
    return m.encroachment;
  }
  static bool SelectOnlyFavoriteMonsterFilter(const trn::MonsterData& m) { return !m.favorite_flg; }
  static bool SelectOnlyUnFavoriteMonsterFilter(const trn::MonsterData& m) {
    return m.favorite_flg;
  }

 private:
  enum Tab { kAllTab, kSummonTab, kEncroachmentTab };

  Widget CapacityFrame();
  void OpenComplete() override;
  void CloseComplete() override;

  void Prepare(ListMode mode, bool other_flg);
  void ResetSetting();
  void StartList(MonsterExclusionFilter filter);
  Task BuildList(MonsterExclusionFilter filter);
  void SortAndShow();
  void ViewRow(GenericMonsterList& row, int index);
  void ViewCapacity();
  void SetTutorialView();

  void OnClick_Tab(int tab);
  void OnClick_SortList();
  void OnClick_SelectMonster(GenericMonsterList& row);
  void OnClick_UseMonster();
  // Why the selection cannot be handed over, or the empty text.
  std::string Refusal() const;

  Ref<TabStrip> tabs_;
  Ref<Node> capacityFrame_;
  Ref<ui::Text> summonCapacityText_, haveCapacityText_;
  Ref<ui::Text> selectButtonText_, sortButtonText_;
  PagedList<GenericMonsterList> list_{DEF_PAGE_ARRANGE_NUM};

  ListMode currentMode_ = ListMode::Select;
  bool otherFlg_ = false;
  MonsterDataManager::SortMode currentSortMode_{};  // outlasts a close
  TaskHandle building_;
  Records<trn::MonsterData> monsterDataList_;
  std::shared_ptr<trn::MonsterData> currntMonster_;
  bool mApCapacityOver_ = false, roomCapacityOver_ = false, summonCapacityOver_ = false;
  SelectAction selectAction_;
  SummonAction summonAction_;
};

}  // namespace dovra
