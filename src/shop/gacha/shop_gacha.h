#pragma once

#include <array>

#include "data/requests/gacha_data_manager.h"
#include "data/requests/request.h"
#include "engine/component.h"
#include "engine/task.h"
#include "util/tweener.h"

namespace dovra {

class GachaContinuousResultPanel;
class GachaLineUpPanel;
class GachaMoneyFrame;
class GachaStartButton;
class SimpleSelectedButton;
namespace ui {
class Button;
class Group;
class Image;
class Text;
}  // namespace ui

// The shop's gacha: the gachas on offer, one at a time among three banners and filtered by three
// categories; for the one in the middle its play buttons, end, line-up and a box's stock. A play
// is one call, whose results are then listed.
class ShopGacha : public Component {
 public:
  using GachaMode = GachaDataManager::GachaMode;
  static constexpr float MoveSec = 0.3f;
  static constexpr float BunnerImageWidth = 430;

  // `leave` goes back to the shop's home, `open_charge` to the VEL charge; `shown` tells the
  // shop that the gacha stands.
  ShopGacha(Action leave, Action open_charge, Action shown)
      : leave_(std::move(leave)), openCharge_(std::move(open_charge)), shown_(std::move(shown)) {}
  Widget Layout();

  // Asks for the gachas and shows them.
  void SetView();
  void RemoveView();

  void OnClick_Category(GachaMode mode);
  void OnClick_NextArrow();
  void OnClick_PrevArrow();
  void OnClick_ViewLineUp();
  void OnClick_PlayGacha(GachaStartButton& button);
  void OnClick_RefillGacha();
  // After a purchase of VEL.
  void SetMoneyModeButton();

  const Records<trn::GachaData>& gachaDataList() const { return gachaDataList_; }
  int currentGachaIndex() const { return currentGachaIndex_; }

 private:
  struct Banner {
    Ref<Node> root;
    Ref<ui::Text> title;
    Ref<ui::Text> note;
  };

  void Awake() override;
  Task Open();
  void ResetView();
  void InitGachaList(GachaMode mode);
  void SetGachaInfo();
  void ShowBanner(Banner& banner, const trn::GachaData* gacha);
  Task Slide(int step);
  Task PlayGacha(trn::GachaPlayData play);
  void ResultGachaPlay(const Reply& reply);
  void GachaEnd();
  Task ShowLineUp(int mst_gacha_group_id);
  Task Refill(int mst_gacha_group_id);
  const trn::GachaData* CurrentGacha() const;
  int GetGachaNextIndex() const;
  int GetGachaPrevIndex() const;

  Action leave_;
  Action openCharge_;
  Action shown_;
  Ref<ui::Group> canvasGroup_;
  Ref<Node> gachaBaseFrame_;
  std::array<Ref<SimpleSelectedButton>, 3> categoryButtons_;
  std::array<Banner, 3> bunnerImages_;
  Ref<Node> bunnerStrip_;
  Ref<ui::Button> nextArrowButton_;
  Ref<ui::Button> prevArrowButton_;
  Ref<ui::Text> gachaNumIcons_;
  Ref<GachaMoneyFrame> gachaMoneyFrame_;
  Ref<GachaStartButton> onePlayButtun_;
  Ref<GachaStartButton> secondPlayButtun_;
  Ref<Node> refillFrame_;
  Ref<ui::Text> refillButtunText_;
  Ref<ui::Text> limitText_;
  Ref<ui::Button> lineUpButton_;
  Ref<GachaLineUpPanel> gachaLineUpPanel_;
  Ref<GachaContinuousResultPanel> gachaContinuousResultPanel_;

  Records<trn::GachaData> gachaDataList_;
  int currentGachaIndex_ = 0;
  GachaMode currentMode_ = GachaMode::All;
  // Set when a play's reply lists no gacha: the played one is over, so the list is built anew.
  bool reViewFlg_ = false;
  bool shown_flag_ = false;
  TaskHandle opening_;
  TaskHandle sliding_;
  Tweener::Slot fade_;
};

}  // namespace dovra
