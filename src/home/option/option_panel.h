#pragma once

#include <array>

#include "panels/sub_panel_base.h"

namespace dovra {

class OptionCommentInputItem;
class TabStrip;
namespace ui {
class Slider;
}

// The settings: two notices kept on the device, two permissions kept by the server and the time
// a visited house shows its comment; and, on the second tab, the player's own comments.
class OptionPanel : public SubPanelBase {
 public:
  static constexpr std::array<float, 4> viewCommentTimes = {0, 1, 3, 5};

  Widget Layout();

  // Shows the settings as they are now, on the first tab.
  void SetView();

 private:
  // The settings changed in memory are kept on every way out.
  void OnDestroy() override;
  void OnClick_Tab(int tab);
  void Onclick_EnvironmentSettingTab() { ShowTab(0); }
  void Onclick_CommentSettingTab() { ShowTab(1); }
  void ShowTab(int tab);
  void OnClick_ClosePanel();

  void OnValueChange_PostNotification(float value);
  void OnValueChange_MaouNotification(float value);
  void OnValueChange_FriendSearch(float value);
  void OnValueChange_VisitDiary(float value);
  void OnValueChange_ViewCommentSec(float ind);
  Task SendFriendSearch(bool on);
  Task SendPassedVisit(bool on);
  // Puts the two server switches where the server has them.
  void ShowServerSettings();

  Ref<TabStrip> tabs_;
  Ref<Node> environmentSetting_;
  Ref<Node> commentSetting_;
  Ref<ui::Slider> postNotificationSlider_;
  Ref<ui::Slider> maouNotificationSlider_;
  Ref<ui::Slider> friendSearchSlider_;
  Ref<ui::Slider> visitDiarySlider_;
  Ref<ui::Slider> viewCommentTimeSlider_;
  bool postNotification_ = false;
  bool maouNotification_ = false;
  bool friendSearch_ = false;
  bool visitDiary_ = false;
  float viewCommentSec_ = 0;
};

}  // namespace dovra
