#pragma once

#include <memory>

#include "activities/exploration/exploration_place_list_item.h"
#include "panels/list/list_with_detail.h"
#include "panels/sub_panel_base.h"

namespace dovra {

class EasyCacher;
class ExplorationConditions;
class MonsterViewData;

// The places that a monster may go to, by tab, with a switch that hides those it may not.
class ExplorationPlaceSelecter : public SubPanelBase {
 public:
  static constexpr int DEF_PAGE_ARRANGE_NUM = 12;
  using Place = std::shared_ptr<const MstExplorationPlaceData>;

  Widget Layout();

  // Opens on the normal tab; a chosen place that the monster may go to goes to `select_action`.
  void SetView(std::shared_ptr<MonsterViewData> monster_data, Callback<void(int)> select_action);
  void OnClick_CloseSelectPanel();

 private:
  using PlaceList = ListWithDetail<Place, ExplorationPlaceListItem>;

  void Awake() override;
  void OpenComplete() override;
  void CloseComplete() override;

  PlaceList::Entries GetPlaceList() const;
  void OnClick_SelectToggle(bool flg);
  void ShowRow(ExplorationPlaceListItem& row, const Place& place);
  void LoadIcons();
  void OnClick_SelectPlace(ExplorationPlaceListItem& row, Place place);
  void OnClick_ShowConditions(const Place& place);
  static void OnClick_ShowInfo(const Place& place);
  void SetTutorialView();

  Ref<EasyCacher> ezCacher_;
  Ref<ExplorationConditions> ConditionsView_;
  PlaceList placeList_{DEF_PAGE_ARRANGE_NUM};
  std::shared_ptr<MonsterViewData> monsterData_;
  Callback<void(int)> selectAction_;
  bool selectToggle_ = false;  // outlasts a close
  TaskHandle iconLoad_;
};

}  // namespace dovra
