#pragma once

#include "engine/component.h"
#include "engine/draw/sprite.h"

namespace dovra {

class Animator;
class Canvas;
namespace ui {
class Image;
}

// Plays the reveal of one gacha result on the effect that the gacha loaded, and offers the player
// to skip it, to close it once it has played, or to skip all that are left. The reveal's looks are
// the effect's own; this only sets what it reveals.
class GachaEffectController : public Component {
 public:
  using EndCallBack = Callback<void(bool)>;

  // Where the effect stands: in the tree's order behind the gacha's screen, or above it while a
  // frame is offered.
  static constexpr int kDepthBehind = 0;
  static constexpr int kDepthAbove = 10;
  // The animation's parts that show the picture of what was drawn.
  static constexpr char itemIconRenderer[] = "item";
  static constexpr char momsterCardRenderer[] = "card";

  // Puts a controller, with its frames, on an effect node that holds its animator. The two end
  // sprites come with the effect.
  static GachaEffectController& Attach(Node& effect, Sprite end_monster, Sprite end_item);

  GachaEffectController(Sprite end_monster, Sprite end_item)
      : endSpriteMonster_(std::move(end_monster)), endSpriteItem_(std::move(end_item)) {}
  Widget Layout();

  // `tex` goes on the card for a monster, on the item's slot otherwise; it may be empty. The
  // callback hears false when the player closed the result, true when they skipped all.
  void StartGachaEffect(bool is_egg, bool is_monster, bool is_upper, int rarity, Sprite tex,
                        EndCallBack call_back);
  void ViewSkip();
  void OnClick_Skip();
  void OnClick_AllSkip();
  void OnClick_EndEffect();
  void OnExitAnmation_GachaEffect();
  void EndEffect(bool end_flg);

  int depth() const { return depth_; }

 private:
  void Awake() override;
  void OnFrameEvent(const std::vector<std::string>& texts, Animator& animator);
  // The skip frame's offer comes a while after each start, and is not taken back by what the
  // player does meanwhile.
  Task ViewSkipLater();
  void SetDepth(int depth);

  Ref<Canvas> gachaCamera_;
  Ref<Animator> mainAnimator_;
  Ref<Node> skipFrame_;
  Ref<Node> endFrame_;
  Ref<ui::Image> endImage_;
  Sprite endSpriteMonster_;
  Sprite endSpriteItem_;
  EndCallBack endCallBack_;
  int depth_ = kDepthBehind;
};

}  // namespace dovra
