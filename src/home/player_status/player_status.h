#pragma once

#include <array>
#include <memory>

#include "panels/sub_panel_base.h"
#include "util/list_manager.h"
#include "util/tweener.h"

namespace dovra {

class MonsterFaceCtrl;
class PlayerParamDescription;
class TabStrip;
namespace skin {
class RadarChart;
}
namespace trn {
struct PlayerData;
}
namespace ui {
class OneShotEffect;
class Text;
}  // namespace ui

// The player character's panel: the portrait, the name and title, the life tab with the soul
// container, and the behaviour norms on a radar chart. Each of its actions spends an item.
class PlayerStatus : public SubPanelBase {
 public:
  static constexpr float DEF_IMAGE_OPEN_X = 0, DEF_IMAGE_CLOSE_X = -300;
  static constexpr float DEF_VIEW_TIME = 0.4f;
  static constexpr int DEF_MAXPARAM_NUM = 6;
  // Norm i faces norm i + 3 on the chart, and shares its description.
  static const std::array<const char*, DEF_MAXPARAM_NUM> ParamNames;
  static const std::array<const char*, DEF_MAXPARAM_NUM> ParamDiscriptions;
  static const std::array<int, DEF_MAXPARAM_NUM> DEF_PARAM_ITEM_IDS;
  // The value of norm i, from 0 to 100.
  static int ParamValue(const trn::PlayerData& player, int index);

  Widget Layout();

  // 0 for the player's own record, 1 for that of the house visited, which offers no actions.
  void SetView(int friend_);
  // Runs after each close.
  void AddCloseEvent(Action action) { closeAction_ = std::move(action); }

 private:
  void Awake() override;
  void OpenComplete() override;
  void BeforeClosePanel() override;
  void CloseComplete() override;

  void ShowHeader();
  Task ShowPortrait();
  void SetModeView();
  Task ShowSouls(int container, int souls);
  void ShowNorms();
  void OnClick_Tab(int tab);
  void OnClick_ClosePanel();

  void OnClick_ChangeName();
  Task ChangeName();
  Task ResultPlayerRename(std::string name);
  void OnClick_RecoverLife();
  Task RecoverLife();
  Task ResultPlayerRecoveryLife(std::string item_name);
  void OnClick_RecoverSoul();
  Task RecoverSoul();
  Task ResultPlayerRecoverySoul(std::string item_name);
  void OnClick_SelectStandardParam(int ind);
  void OnClick_ChangeStandardParam();
  Task ChangeStandardParam(int index);
  Task ResultPlayerChangeRehave();
  Task PlayLifeHeal(float seconds);

  Ref<Node> playerImageRect_;
  Ref<ui::Text> playerNameText_;
  Ref<ui::Text> playerIDText_;
  Ref<ui::Text> playerKnighthoodText_;
  Ref<TabStrip> tabs_;
  Ref<Node> lifeTabMode_;
  Ref<Node> standardTabMode_;
  Ref<Node> actions_;
  Ref<Node> renameButton_;
  Ref<Node> lifeHealEffect_;
  Ref<ui::Text> generationText_;
  Ref<ui::Text> baseLifeText_;
  Ref<ui::Text> totalLifeText_;
  Ref<ui::Text> remnantLifeText_;
  Ref<ui::Text> soulNumText_;
  Ref<Node> soulListRoot_;
  Ref<skin::RadarChart> raderChart_;
  Ref<PlayerParamDescription> dscriptionView_;

  std::shared_ptr<trn::PlayerData> currentPlayerData_;
  int shownStyle_ = 0;  // of the portrait copy
  int selectParamIndex_ = 0;
  int currentRemnantLife_ = 0;
  bool lifeMode_ = true;
  bool own_ = true;
  ListManager<> soulListManager_;
  Ref<MonsterFaceCtrl> playerImage_;
  Tweener::Slot portraitSlide_;
  TaskHandle soulTask_;
  Action closeAction_;
};

}  // namespace dovra
