#pragma once

#include <string>

#include "engine/pointer_handlers.h"
#include "engine/ui/widget.h"
#include "util/tweener.h"

namespace dovra {

// The base of the panels that slide in from the right or the left edge, and that the player can
// drag back out. They pause nothing. A derived panel's Layout() returns Sheet(...).
class SidePanelBase : public Component, public DragHandler {
 public:
  enum class PanelType { RightPanel, LeftPanel };

  // `close_x` is where the closed panel stands: its width, negated for the left edge. A drag that
  // ends less than `close_threshold` from there closes it.
  explicit SidePanelBase(float close_x = 480, float close_threshold = 300)
      : DEF_CLOSE_X_(close_x), CloseThreshold_(close_threshold) {}

  void OpenPanel();
  virtual void ClosePanel();
  // From the start of opening to the end of closing.
  bool isOpened() const { return isOpened_; }

  void OnBeginDrag(const PointerEvent&) override { dragging_ = !progressPanel_; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override;

 protected:
  // A sheet of the panel's width at its edge, with a close button.
  Widget Sheet(std::string title, Widget content);

  // Once, when the panel starts or is first used. Overrides must call these.
  virtual void Init();
  virtual void OpenBefour();
  // Also after a drag that snaps back.
  virtual void OpenComplete();
  // Not when a slow drag closes the panel.
  virtual void CloseBefour() {}
  virtual void CloseComplete();

  void Start() override { EnsureInit(); }
  void EnsureInit();

 private:
  void OpenSlide(float seconds);
  void CloseSlide(float seconds);
  void Slide(float x, float seconds, Action on_arrival);
  PanelType panelType() const {
    return DEF_CLOSE_X_ > 0 ? PanelType::RightPanel : PanelType::LeftPanel;
  }
  // 1 when x grows towards the closed position, otherwise -1.
  float outward() const { return panelType() == PanelType::RightPanel ? 1 : -1; }

  float DEF_CLOSE_X_;
  float CloseThreshold_;
  Tweener::Slot slide_;
  float drag_speed_ = 0;  // outward, in the frame `drag_frame_`
  long drag_frame_ = 0;
  bool dragging_ = false;
  bool isOpened_ = false;
  bool progressPanel_ = false;
  bool isInit_ = false;
};

}  // namespace dovra
