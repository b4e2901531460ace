#include "panels/sub_panel_base.h"

#include "skin/surfaces.h"
#include "util/pauser.h"
#include "util/tweener.h"

namespace dovra {
namespace {

// An open panel's share of the pause. As a component it is given back when the panel's scene is
// unloaded, too.
class PauseHold : public Component {
 public:
  PauseHold() {
    if (!any()) Pauser::Pause();
    holds_.emplace_back(this);
  }

  static bool any() {
    std::erase(holds_, nullptr);
    return !holds_.empty();
  }

  void Release() {
    if (std::erase(holds_, this) && !any()) Pauser::Resume();
  }

 private:
  void OnDestroy() override { Release(); }

  static inline std::vector<Ref<PauseHold>> holds_;
};

Tweener::TweensList Pose(const skin::ModalFrame& frame, bool open, std::optional<float> seconds) {
  return Tweener::Parallel(
      Tweener::TweenSetter(frame.backdrop, seconds, Ease::CubicEaseOut)
          .TwImageAlpha(open ? SubPanelBase::DEF_BG_ALPHA : 0),
      Tweener::TweenSetter(frame.body, seconds, Ease::CubicEaseOut)
          .TwAnchorY(open ? SubPanelBase::DEF_OPEN_Y : SubPanelBase::DEF_CLOSE_Y)
          .TwAlpha(open ? 1 : 0));
}

}  // namespace

skin::ModalFrame& SubPanelBase::frame() const { return *node().GetInChildren<skin::ModalFrame>(); }

bool SubPanelBase::isOpenedPanels() { return PauseHold::any(); }

void SubPanelBase::InitExternalCloseCompleteAction(Action call_back) {
  closeCompleteAction_ = std::move(call_back);
}

void SubPanelBase::SetStartPos() { Pose(frame(), false, {}).TwPlay(); }

void SubPanelBase::OpenPanel(Action call_back) {
  if (isOpened_ || progressPanel_) return;
  openCallBack_ = std::move(call_back);
  BeforeOpenPanel();
  Tweener::Serial(Pose(frame(), false, {}), Pose(frame(), true, DEF_PROGRESS_SEC),
                  Tweener::Func(Bind(this, &SubPanelBase::OpenComplete)))
      .TwPlay();
}

void SubPanelBase::BeforeOpenPanel() {
  if (!pause_hold_) pause_hold_ = node().Add<PauseHold>();
  isOpened_ = progressPanel_ = true;
  node().SetActive(true);
  frame().body->SetInteractable(false);
}

void SubPanelBase::OpenComplete() {
  progressPanel_ = false;
  frame().body->SetInteractable(true);
  openCallBack_();
}

void SubPanelBase::ClosePanel(Action call_back) {
  if (!isOpened_ || progressPanel_) return;
  closeCallBack_ = std::move(call_back);
  BeforeClosePanel();
  Tweener::Serial(Pose(frame(), false, DEF_PROGRESS_SEC),
                  Tweener::Func(Bind(this, &SubPanelBase::CloseComplete)))
      .TwPlay();
}

void SubPanelBase::BeforeClosePanel() {
  progressPanel_ = true;
  frame().body->SetInteractable(false);
  if (!pause_hold_) return;
  static_cast<PauseHold&>(*pause_hold_).Release();
  pause_hold_->Destroy();
}

void SubPanelBase::CloseComplete() {
  isOpened_ = progressPanel_ = false;
  // An unseen backdrop would lock the screen if a failing callback kept the panel from hiding.
  RunGuarded(closeCallBack_);
  // The callback may have opened the panel again.
  if (!isOpened_) node().SetActive(false);
  closeCompleteAction_();
}

}  // namespace dovra
