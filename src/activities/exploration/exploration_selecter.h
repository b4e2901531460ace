#pragma once

#include <memory>

#include "content/master/master_data.h"
#include "home/care/outing_planner.h"

namespace dovra {

class ExplorationPlaceSelecter;
class ItemSelectableFrame;
class SimpleSelectedButton;
struct ItemPossessionData;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// The set-up of an outing: the monster, the place, the time and a support item, with what it all
// costs. A start that the server takes sends the monster away through the care bar.
class ExplorationSelecter : public OutingPlanner {
 public:
  explicit ExplorationSelecter(Ref<MonsterMenu> menu) : monsteMenu_(menu) {}
  Widget Layout();

  void SetView(std::shared_ptr<MonsterViewData> mvd) override;

 private:
  void Awake() override;
  void OpenComplete() override;
  void CloseComplete() override;

  void OnClick_OpenSelectPlace();
  void SelectPlace(int select_prace_id);
  void OnClick_SelectMode(int mode_id);
  void OnClick_OpenSelectItemPanel();
  void SelectItem(const ItemPossessionData& item);
  void OnClick_ShowInfo();
  void OnClick_StartExploration();
  Task StartExploration();
  void OnClick_CloseSelecter();
  // Costs and the warning, for the place, the mode and the item chosen now.
  void SetPlaceStatus();
  void ViewStageInfo();
  void ShowMonster();
  void SetTutorialView();

  Ref<MonsterMenu> monsteMenu_;
  Ref<ui::Text> selectPlaceNameText_, timeText_, staminaCostText_, zecCostText_;
  Ref<ui::Text> monsterLevelText_, monsterNameText_, monsterSkillText_;
  Ref<ui::Image> monsterStaminaSlider_;
  Ref<ui::Text> monsterStaminaText_;
  Ref<Node> monsterFaceRect_;
  Ref<SimpleSelectedButton> selectTimeButton1_, selectTimeButton2_, selectTimeButton3_;
  Ref<Node> placeSelectButton_, placeStageInfo_;
  Ref<ExplorationPlaceSelecter> placeSelecter_;
  Ref<ItemSelectableFrame> itemSelecter_;
  Ref<ui::Text> alertText_;
  Ref<ui::Button> execButton_;

  std::shared_ptr<MonsterViewData> monsterViewData_;
  int selectPraceID_ = 0;
  int selectModeID_ = 0;
  MasterData::Found<MstExplorationPlaceData> selectPraceData_;
};

}  // namespace dovra
