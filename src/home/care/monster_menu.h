#pragma once

#include <memory>
#include <string>

#include "net/com_setting.h"
#include "net/status_codes.h"
#include "util/tweener.h"

namespace dovra {

class MonsterObject;
class MonsterViewData;
class OutingPlanner;
struct ItemPossessionData;

namespace trn {
struct MonsterData;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// The care bar of the selected monster: its name, its three gauges and the commands for it.
class MonsterMenu : public Component {
 public:
  Widget Layout();
  // The outing planner, for the screen to place over everything else; empty without one.
  Widget OutingPanel();

  void OpenMenu(Ref<MonsterObject> tgt);
  void CloseMenu();
  // From the start of opening to the end of closing.
  bool isOpened() const { return node().active(); }
  // False while the go-out button leads nowhere, so that no marker sends the player to it.
  bool OffersOutings() const;

  // For the exploration set-up: whether the monster may go out (if not, the player is told why),
  // and its leaving, which the set-up tells with the id that it sent, whatever the bar shows now.
  bool CheckExploration() const;
  void StartExploration(int user_monster_id);

 private:
  static constexpr float DEF_OPEN_SEC = 0.2f;
  static constexpr float DEF_NAME_FRAME_OPEN_Y = 0, DEF_NAME_FRAME_CLOSE_Y = 74;
  static constexpr float DEF_RIGHT_ARROW_OPEN_X = 500, DEF_RIGHT_ARROW_CLOSE_X = 550;
  static constexpr float DEF_LEFT_ARROW_OPEN_X = -500, DEF_LEFT_ARROW_CLOSE_X = -550;
  static constexpr float DEF_COMMAND_FRAME_OPEN_Y = 0, DEF_COMMAND_FRAME_CLOSE_Y = -178;

  struct Meter {
    Widget Layout(const std::string& icon, std::string caption, Color color);
    void Show(int now, int max) const;

    Ref<ui::Image> bar;
    Ref<ui::Text> text;
  };

  void Awake() override;
  Tweener::TweensList Slide(bool open, float seconds) const;
  void OpenComplete();
  void CloseComplete();
  void SetTarget(Ref<MonsterObject> monster);
  // Follows the store: the records are changed in place.
  void ViewStatus();
  void OnClick_NextMonster() { SwitchMonster(+1); }
  void OnClick_PrevMonster() { SwitchMonster(-1); }
  void SwitchMonster(int step);
  void SetTutorialView();

  // monster_menu_commands.cpp: one action a command, which awaits its request and then runs the
  // command's result step. A reply may find the bar closed or on another monster, so each action
  // keeps the id of the monster that it sent.

  void OnClick_Meal();
  void UserMealItem(const ItemPossessionData& item);
  Task Meal(int mst_item_id);
  // Meal and play go to the house's owner; in a stranger's house nothing is sent.
  static CommunicationBiginStatus UserMealItemExec(int mst_item_id, int user_monster_id,
                                                   ViewStep step);
  static CommunicationBiginStatus MonsterPlayExec(int user_monster_id, ViewStep step);
  void Result_MonsterMeal(int user_monster_id);
  void OnClick_Play();
  Task Play();
  void Result_MonsterPlay(int user_monster_id);
  void OnClick_Mischief();
  Task Mischief();
  void Result_FriendMischief(int user_monster_id);
  void OnClick_SetEncroachment();
  Task SetEncroachment();
  Task Result_MonsterSetEncroachment();
  void OnClick_CancelEncroachment();
  Task CancelEncroachment();
  void OnClick_CancelSummon();
  Task CancelSummon();
  void Result_MonsterCancelSummon(int user_monster_id);
  void OnClick_MonsterExile();
  Task Farewell(std::shared_ptr<trn::MonsterData> monster);
  void Result_MonsterExile(int user_monster_id);
  void OnClick_Exploration();
  void OnClick_OpenStatus();
  // After a rename in the status panel.
  void MonsterUpdate();
  static void OnClick_Synthesis();
  void TakeOut(int user_monster_id);

  Ref<ui::Group> canvasGroup_;
  Ref<Node> monsterNameFrame_;
  Ref<Node> monsterRightArrow_;
  Ref<Node> monsterLeftArrow_;
  Ref<Node> monsterCommandFrame_;
  Ref<ui::Text> monsterName_;
  Ref<ui::Image> magicColor_;
  Meter satiety_;
  Meter stamina_;
  Meter mood_;
  Ref<Node> commands_;
  Ref<ui::Button> mealButton_;
  Ref<ui::Button> playButton_;
  Ref<ui::Button> goOutButton_;
  Ref<ui::Button> mischiefButton_;
  Ref<ui::Button> setEncroachmentButton_;
  Ref<ui::Button> cancelEncroachmentButton_;
  Ref<ui::Button> unSummonButton_;
  Ref<ui::Button> goodbyeButton_;
  Ref<ui::Button> fusionButton_;
  Ref<Node> releaseButton_;
  Ref<OutingPlanner> outingPlanner_;

  Tweener::Slot slide_;
  // All three are null without a target.
  Ref<MonsterObject> targetMonster_;
  std::shared_ptr<MonsterViewData> monsterViewData_;
  std::shared_ptr<trn::MonsterData> monsterData_;
};

}  // namespace dovra
