/*
 * Shows a monster's preview image, fading it in and out, and lets the user step through its
 * expressions. One callback runs after the fade in, the other before the fade out. The close
 * button is locked from the start of each fade, and only OpenComplete unlocks it.
 */
#include "panels/monster/generic_monster_preview_panel.h"

#include "content/cache_manager.h"

namespace dovra {
namespace {

// Holds as long as Surprise is the last expression and they are numbered from 0 without gaps.
constexpr int kExpressions = static_cast<int>(MonsterFaceCtrl::Facetype::Surprise) + 1;

}  // namespace

void GenericMonsterPreviewPanel::SetView(int mst_species_id, Action open_complete,
                                         Action close_before) {
  openCompleteCallBack_ = std::move(open_complete);
  closeBeforeCallBack_ = std::move(close_before);
  node().SetActive(true);
  monsterPreviewImage_ =
      CacheManager::instance()->ShowMonsterPreviewImage(mst_species_id, *monsterPreviewRect_);
  monsterPreviewCloseButton_->SetInteractable(false);
  fade_.Play(Tweener::Serial(Tweener::Prop(this).TwAlpha(0),
                             Tweener::Tween(this, ViewSec, Ease::CubicEaseOut).TwAlpha(1),
                             Tweener::Func(Bind(this, &GenericMonsterPreviewPanel::OpenComplete))));
}

void GenericMonsterPreviewPanel::OnClick_CloseMonsterPreview() {
  if (!node().active()) return;
  // Taken out, so that a second request during the fade does not run it again.
  std::exchange(closeBeforeCallBack_, nullptr)();
  monsterPreviewCloseButton_->SetInteractable(false);
  fade_.Play(
      Tweener::Serial(Tweener::Tween(this, ViewSec, Ease::CubicEaseOut).TwAlpha(0),
                      Tweener::Func(Bind(this, &GenericMonsterPreviewPanel::CloseComplete))));
}

void GenericMonsterPreviewPanel::OnClick_ChangePrevieFace(int next) {
  // The count is added first because % keeps the sign of a negative number: a step of -1 from 0
  // then gives the last expression, not -1. Steps back may be no longer than the count.
  monsterFaceIndex_ = (monsterFaceIndex_ + next + kExpressions) % kExpressions;
  if (monsterPreviewImage_) {
    monsterPreviewImage_->SetFace(MonsterFaceCtrl::Facetype(monsterFaceIndex_));
  }
}

void GenericMonsterPreviewPanel::OpenComplete() {
  monsterPreviewCloseButton_->SetInteractable(true);
  openCompleteCallBack_();
}

// Runs after the fade, so the image stays until it can no longer be seen. Once the node is
// inactive, further requests to close return at once.
void GenericMonsterPreviewPanel::CloseComplete() {
  CacheManager::RemovePortrait(*monsterPreviewRect_);
  openCompleteCallBack_ = nullptr;
  node().SetActive(false);
}

}  // namespace dovra
