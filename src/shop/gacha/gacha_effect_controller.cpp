/*
 * Plays the reveal of one gacha result and reports back when the player moves on. StartGachaEffect
 * hands the result to the animator, a frame event at the end of the animation brings up the end
 * frame, and both buttons that finish go through EndEffect to the callback. SetDepth moves the
 * canvas in front when there is something to tap and behind when at rest. The animator may be
 * missing: the skip frame still appears then, and skipping all still ends the effect.
 */
#include "shop/gacha/gacha_effect_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/node.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "engine/view.h"
#include "platform/log.h"

namespace dovra {
namespace {

// Above the gacha's screen and the shop's panels, below dialogs.
constexpr int kAboveOrder = 100;
constexpr float kSkipOfferSeconds = 3;

}  // namespace

GachaEffectController& GachaEffectController::Attach(Node& effect, Sprite end_monster,
                                                     Sprite end_item) {
  auto controller =
      std::make_unique<GachaEffectController>(std::move(end_monster), std::move(end_item));
  // Taken before the move below, which leaves the pointer empty; the effect's node owns the
  // controller from then on.
  GachaEffectController& attached = *controller;
  // The frames, the canvas and the animator are filled in before the node gets the controller,
  // because Awake uses them.
  controller->Layout().Fill().AddTo(effect);
  controller->gachaCamera_ = effect.GetOrAdd<Canvas>();
  controller->mainAnimator_ = effect.Find<Animator>();
  effect.Add(std::move(controller));
  return attached;
}

void GachaEffectController::Awake() {
  skipFrame_->SetActive(false);
  endFrame_->SetActive(false);
  SetDepth(kDepthBehind);
  if (!mainAnimator_) return;
  mainAnimator_->on_frame_event.Add(Bind(this, &GachaEffectController::OnFrameEvent));
  mainAnimator_->SetTrigger("Wait");
}

void GachaEffectController::StartGachaEffect(bool is_egg, bool is_monster, bool is_upper,
                                             int rarity, Sprite tex, EndCallBack call_back) {
  if (mainAnimator_) {
    // Both pictures are emptied first, since only one is set below and the other could still show
    // the previous result.
    mainAnimator_->SetPartSprite(itemIconRenderer, {});
    mainAnimator_->SetPartSprite(momsterCardRenderer, {});
    mainAnimator_->SetBool("isEgg", is_egg);
    mainAnimator_->SetBool("isMonster", is_monster);
    mainAnimator_->SetBool("isUpper", is_upper);
    mainAnimator_->SetInteger("Rarity", rarity);
    mainAnimator_->SetPartSprite(is_monster ? momsterCardRenderer : itemIconRenderer,
                                 std::move(tex));
  }
  endCallBack_ = std::move(call_back);
  endFrame_->SetActive(false);
  skipFrame_->SetActive(false);
  StartTask(ViewSkipLater());
  // Comes last, so that the animation starts with its parameters and picture in place.
  if (mainAnimator_) mainAnimator_->SetTrigger("ReStart");
}

Task GachaEffectController::ViewSkipLater() {
  co_await Seconds(kSkipOfferSeconds);
  ViewSkip();
}

void GachaEffectController::ViewSkip() {
  // The skip frame belongs to this canvas, so the whole canvas has to come forward for it to be
  // reached.
  SetDepth(kDepthAbove);
  skipFrame_->SetActive(true);
}

// A skip that the reveal does not take keeps the frame, and with it the way to skip all: a reveal
// that cannot end must not hold the player.
void GachaEffectController::OnClick_Skip() {
  if (mainAnimator_ && mainAnimator_->SetTrigger("Skip")) skipFrame_->SetActive(false);
}

void GachaEffectController::OnFrameEvent(const std::vector<std::string>& texts, Animator&) {
  if (std::ranges::find(texts, "OnExitAnmation_GachaEffect") != texts.end()) {
    OnExitAnmation_GachaEffect();
  }
}

void GachaEffectController::OnExitAnmation_GachaEffect() {
  Log("EndEffect");
  skipFrame_->SetActive(false);
  // Needed here too: a reveal that ends within three seconds gets here before ViewSkip has raised
  // the canvas.
  SetDepth(kDepthAbove);
  // Read back from the animator, where StartGachaEffect stored it. Without an animator the item's
  // picture is used.
  const bool monster = mainAnimator_ && mainAnimator_->GetBool("isMonster");
  endImage_->SetColor(kWhite);
  endImage_->SetSprite(monster ? endSpriteMonster_ : endSpriteItem_);
  endFrame_->SetActive(true);
}

void GachaEffectController::OnClick_EndEffect() { EndEffect(false); }

void GachaEffectController::OnClick_AllSkip() { EndEffect(true); }

// Passes on true when the player skips all and false when only this result is done. The frames,
// depth and animator are reset before the callback, so a result started from it is not undone
// afterwards.
void GachaEffectController::EndEffect(bool end_flg) {
  endFrame_->SetActive(false);
  skipFrame_->SetActive(false);
  SetDepth(kDepthBehind);
  if (mainAnimator_) mainAnimator_->SetTrigger("Wait");
  // Taken first: the callback may start the next result, which hands over its own.
  const EndCallBack call_back = std::exchange(endCallBack_, {});
  if (call_back) call_back(end_flg);
}

void GachaEffectController::SetDepth(int depth) {
  depth_ = depth;
  if (depth == kDepthAbove) {
    gachaCamera_->SetLayer(Layer::Panels);
    gachaCamera_->SetOrder(kAboveOrder);
  } else {
    // No layer of its own and order 0 undo what the branch above sets.
    gachaCamera_->SetLayer(std::nullopt);
    gachaCamera_->SetOrder(0);
  }
}

}  // namespace dovra
