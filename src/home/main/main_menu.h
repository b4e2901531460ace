#pragma once

#include "net/records.h"
#include "util/tweener.h"

namespace dovra {

class SimpleSelectedButton;
enum class FlickDirection;

namespace trn {
struct MonsterData;
}
namespace ui {
class Button;
}

// The wheel that slides in from the right edge: five buttons that lead to other screens, and two
// that fan out beside it for the monsters and the items.
class MainMenu : public Component {
 public:
  // `toggle` is the HUD's button for it, which is shown selected while the menu is open.
  explicit MainMenu(Ref<SimpleSelectedButton> toggle) : mainMemuButton_(std::move(toggle)) {}
  Widget Layout();

  // From the start of opening to the end of closing.
  bool isOpend() const { return isOpend_; }
  void OnClick_OpenMenu();
  void OpenMenu();
  void CloseMenu();
  void OpenSubButton();
  void CloseSubButton();
  void AllCloseMenu();

  static void OnClick_OpenQuest();

 private:
  static constexpr float DEF_OPEN_X = 0, DEF_CLOSE_X = 288;
  static constexpr float DEF_BACKFRAME_OPEN_X = 0, DEF_BACKFRAM_CLOSE_X = 64;
  static constexpr float DEF_OPEN_SEC = 0.3f, DEF_SUB_OPEN_SEC = 0.2f;
  static constexpr float DEF_SUB_BUTTON_U_OPEN_X = -180, DEF_SUB_BUTTON_U_CLOSE_X = -44;
  static constexpr float DEF_SUB_BUTTON_D_OPEN_X = -176, DEF_SUB_BUTTON_D_CLOSE_X = -40;
  static constexpr float DEF_SUB_BUTTON_OPEN_ROTATE = 0;
  static constexpr float DEF_SUB_BUTTON_U_CLOSE_ROTATE = 30, DEF_SUB_BUTTON_D_CLOSE_ROTATE = -30;

  void Awake() override;
  void SlideComplete(bool open);
  void OnFlick(FlickDirection direction);
  void EnableButtons();
  void SetTutorialView();

  static void OnClick_OpenMonsterFusion();
  static void OnClick_OpenItemList();
  void OnClick_OpenMonsterList();
  void SetMonsterSummon(Records<trn::MonsterData> monsters);
  Task Summon(Records<trn::MonsterData> monsters);
  Task Result_MonsterSetSummon(Records<trn::MonsterData> newMonsters, bool data_state);
  void Welcome(const Records<trn::MonsterData>& newMonsters);

  Ref<SimpleSelectedButton> mainMemuButton_;
  Ref<ui::Group> canvasGroup_;
  Ref<Node> backFrame_;
  Ref<ui::Button> mainQuestButton_;
  Ref<ui::Button> mainShopButton_;
  Ref<ui::Button> mainFusionButton_;
  Ref<ui::Button> mainWorkshopButton_;
  Ref<ui::Button> mainLayoutButton_;
  Ref<ui::Button> subMonsterListButton_;
  Ref<ui::Button> subItemListButton_;

  Tweener::Slot slide_;
  Tweener::Slot fan_;
  bool isOpend_ = false;
  bool isOpenedSubMenu_ = false;
  bool progressOpen_ = false;
};

}  // namespace dovra
