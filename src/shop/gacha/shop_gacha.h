#pragma once

#include <array>

#include "data/requests/gacha_data_manager.h"
#include "data/requests/request.h"
#include "engine/component.h"
#include "engine/draw/sprite.h"
#include "engine/task.h"
#include "util/tweener.h"

namespace dovra {

class EasyCacher;
struct GachaEffectAsset;
class GachaContinuousResultPanel;
class GachaEffectController;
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
// is one call, whose results are revealed one by one on the draw effect and then listed.
class ShopGacha : public Component {
 public:
  using GachaMode = GachaDataManager::GachaMode;
  static constexpr float MoveSec = 0.3f;
  static constexpr float BunnerImageWidth = 430;

  // What the gacha asks of the shop around it.
  struct Shell {
    Action OnClick_ReturmHome;        // back to the shop's home
    Action OnClick_OpenProductPanel;  // the VEL charge
    Action ViewBiginGachaMode;        // the list has come
    Action ViewGachaMode;             // the gacha stands
    Action OutOrnament;               // the shop's frame and buttons, off during a draw
    Action InOrnament;
  };

  explicit ShopGacha(Shell shell) : shell_(std::move(shell)) {}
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
  // The effect's word on the result shown: false when the player closed it, true when the draw
  // is over.
  void GachaEnd(bool end_flg);

  const Records<trn::GachaData>& gachaDataList() const { return gachaDataList_; }
  int currentGachaIndex() const { return currentGachaIndex_; }
  // Null until the effect has been loaded; without it a draw lists its results at once.
  Ref<GachaEffectController> gachaEffect() const { return gachaEffect_; }

 private:
  struct Banner {
    Ref<Node> root;
    Ref<ui::Image> picture;
    Ref<Node> icon;  // stands in for a picture that did not come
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
  void SetEffect(GachaEffectAsset loaded);
  Task PlayGacha(trn::GachaPlayData play);
  Task ResultGachaPlay(Reply reply);
  TaskOf<Sprite> ResultPicture(GachaResultData row);
  Task ShowLineUp(int mst_gacha_group_id);
  Task Refill(int mst_gacha_group_id);
  const trn::GachaData* CurrentGacha() const;
  int GetGachaNextIndex() const;
  int GetGachaPrevIndex() const;

  Shell shell_;
  Ref<EasyCacher> ezCacher_;
  Ref<ui::Group> canvasGroup_;
  Ref<Node> gachaEffectTransform_;
  Ref<GachaEffectController> gachaEffect_;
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
  // While a result is on the effect, and once the player has ended the draw.
  bool loopFlg_ = false;
  bool endFlg_ = false;
  bool shown_flag_ = false;
  TaskHandle opening_;
  TaskHandle sliding_;
  TaskHandle drawing_;
  Tweener::Slot fade_;
};

}  // namespace dovra
