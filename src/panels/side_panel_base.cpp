#include "panels/side_panel_base.h"

#include "skin/kit.h"
#include "util/component_utility.h"

namespace dovra {
namespace {

constexpr float OpenX = 0;
constexpr float OpenSec = 0.3f;
constexpr float CloseSec = 0.2f;
constexpr float ReturnSec = 0.1f;
constexpr float kFlickSpeed = 20;  // units a frame

}  // namespace

Widget SidePanelBase::Sheet(std::string title, Widget content) {
  Widget sheet =
      skin::SideSheet(panelType() == PanelType::RightPanel ? kRight : kLeft, std::move(title),
                      std::move(content), Bind(this, &SidePanelBase::ClosePanel));
  SetAnchorX(sheet.node(), DEF_CLOSE_X_);
  return std::move(sheet).Width(std::fabs(DEF_CLOSE_X_));
}

void SidePanelBase::EnsureInit() {
  if (!std::exchange(isInit_, true)) Init();
}

void SidePanelBase::Init() {
  SetAnchorX(this, DEF_CLOSE_X_);
  node().SetActive(false);
}

void SidePanelBase::OpenPanel() {
  EnsureInit();
  if (isOpened_) return;
  OpenBefour();
  OpenSlide(OpenSec);
}

void SidePanelBase::ClosePanel() {
  EnsureInit();
  if (!isOpened_) return;
  CloseBefour();
  CloseSlide(CloseSec);
}

void SidePanelBase::OpenBefour() { SetAnchorX(this, DEF_CLOSE_X_); }

void SidePanelBase::OpenComplete() {
  progressPanel_ = false;
  node().GetOrAdd<ui::Group>().SetInteractable(true);
}

void SidePanelBase::CloseComplete() {
  isOpened_ = progressPanel_ = false;
  node().SetActive(false);
}

void SidePanelBase::OpenSlide(float seconds) {
  node().SetActive(true);
  isOpened_ = true;
  Slide(OpenX, seconds, Bind(this, &SidePanelBase::OpenComplete));
}

void SidePanelBase::CloseSlide(float seconds) {
  Slide(DEF_CLOSE_X_, seconds, Bind(this, &SidePanelBase::CloseComplete));
}

void SidePanelBase::Slide(float x, float seconds, Action on_arrival) {
  progressPanel_ = true;
  dragging_ = false;
  node().GetOrAdd<ui::Group>().SetInteractable(false);
  // An opening that outlasted a close would bring the closed panel back.
  slide_.Play(Tweener::Serial(Tweener::Tween(this, seconds, Ease::CubicEaseOut).TwAnchorX(x),
                              Tweener::Func(std::move(on_arrival))));
}

void SidePanelBase::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  if (std::exchange(drag_frame_, FrameCount()) != FrameCount()) drag_speed_ = 0;
  drag_speed_ += event.delta.x * outward();
  const float x = node().anchored_position().x + event.delta.x;
  SetAnchorX(this, x * outward() > 0 ? x : OpenX);
}

void SidePanelBase::OnEndDrag(const PointerEvent&) {
  if (!std::exchange(dragging_, false)) return;
  const float out = std::fabs(node().anchored_position().x);
  const float speed = FrameCount() - drag_frame_ <= 1 ? drag_speed_ : 0;
  if (out == 0 || speed < 0) return;
  if (speed > kFlickSpeed) {
    CloseBefour();
    CloseSlide(CloseSec);
  } else if (std::fabs(DEF_CLOSE_X_) - out < CloseThreshold_) {
    CloseSlide(ReturnSec);
  } else {
    OpenSlide(ReturnSec);
  }
}

}  // namespace dovra
