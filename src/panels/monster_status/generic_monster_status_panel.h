#pragma once

#include <memory>

#include "panels/sub_panel_base.h"

namespace dovra {

class GenericMonsterStrengthenPanel;
class MonsterFaceCtrl;
class MonsterSubParamView;
class MonsterSubStatusView;
class SimpleSelectedButton;
namespace trn {
struct MonsterData;
}
namespace ui {
class Group;
class Image;
class Text;
}  // namespace ui

// One monster in full: its header, its picture sliding in, and the state and parameter tabs. From
// it the player renames the monster, marks it a favourite, opens the preview and strengthens it.
//
// It does not look at whose house is on screen: on a visit it sends the visited monster's id, and
// the server refuses what is not the player's own.
class GenericMonsterStatusPanel : public SubPanelBase {
 public:
  static constexpr float ViewSec = 0.2f;
  static constexpr float DEF_MONSTER_IMAGE_OPEN_POS_X = 0;
  static constexpr float DEF_MONSTER_IMAGE_CLOSE_POS_X = -100;

  Widget Layout();

  // `call_back` runs once the panel has closed, when a rename succeeded while it was open.
  void SetView(std::shared_ptr<trn::MonsterData> m_data, Action call_back);
  void OnClick_StateTab();
  void OnClick_ParamTab();
  // Refills the parameter tab from the record and shows it; the strengthen panel's close.
  void ReviewParam();
  void OnClick_AddParam();
  void OnClick_AddExp();
  void OnClick_OpenMonsterStandView();
  void OnClick_ChangeName();
  void OnClick_MonsterSetFavorite();
  void OnClick_ClosePanel() { ClosePanel(); }
  // The strengthen panel over it first, then this one; again until both have closed.
  void CloseAll();

  // Fills a gauge from 0 to now / max over ViewSec; a max of 0 fills it.
  static Task ViewSlider(Ref<ui::Image> tgt, float now_num, float max_num);

  const std::shared_ptr<trn::MonsterData>& currentMonsterData() const {
    return currentMonsterData_;
  }

 private:
  void OpenComplete() override;
  void BeforeClosePanel() override;
  void CloseComplete() override;

  void SetHeader();
  void SetTabView();
  void StartPicture();
  Task ShowPicture(bool rebuild);
  void ShowButtons(bool shown);
  void OpenCompletePreview();
  void CloseBeforePreview();
  Task ChangeName(std::shared_ptr<trn::MonsterData> monster);
  void ResultMonsterRename(const trn::MonsterData& monster);
  Task SetFavorite(std::shared_ptr<trn::MonsterData> monster);
  void ResultMonsterSetFavorite(const trn::MonsterData& monster, bool favorite);

  Ref<Node> monsterStatusRect_;
  Ref<ui::Group> monsterStatusCanvasGroup_;
  Ref<SimpleSelectedButton> monsterFavoriteButton_;
  Ref<Node> monsterPreviewButton_;
  Ref<Node> renameButton_;
  Ref<ui::Text> monsterNameText_;
  Ref<ui::Text> monsterIDText_;
  Ref<ui::Text> monsterRankText_;
  Ref<ui::Image> monsterRealityImage_;
  Ref<ui::Image> monsterSymbolColor_;
  Ref<SimpleSelectedButton> stateTab_;
  Ref<SimpleSelectedButton> paramTab_;
  Ref<MonsterSubStatusView> statusView_;
  Ref<MonsterSubParamView> paramView_;
  Ref<GenericMonsterStrengthenPanel> genericMonsterStrengthenPanel_;

  std::shared_ptr<trn::MonsterData> currentMonsterData_;
  Ref<MonsterFaceCtrl> monsterStatusImage_;
  bool imageChangeFlg_ = false;
  bool paramMode_ = false;
  Action callBack_;
  bool isChanged_ = false;
  TaskHandle picture_;
};

}  // namespace dovra
