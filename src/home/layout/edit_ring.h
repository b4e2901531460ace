#pragma once

#include "engine/component.h"

namespace dovra {

class FurnitureObject;
class LayoutScene;
namespace ui {
class Button;
class Group;
}  // namespace ui

// The four buttons that open round the piece being edited: OK, cancel, turn and delete. While it
// opens or closes it ignores its buttons, and a second open or close; an open asked while it
// closes follows once it has closed.
class EditRing : public Component {
 public:
  static constexpr float DEF_RING_SIZE = 320;
  static constexpr float DEF_OPEN_RING_SEC = 0.2f;
  static constexpr float DEF_RING_BUTTON_POSS = 100;

  explicit EditRing(Ref<LayoutScene> layout_scene) : layoutScene_(std::move(layout_scene)) {}
  Widget Layout();

  void OpenRingMenu(Ref<FurnitureObject> tgt);
  void CloseRingMenu();
  void SetPos(Vec2 position);
  bool Opend() const { return opend_; }
  bool progress() const { return progress_; }
  Ref<ui::Button> okButton() const { return buttonOK_; }

 private:
  void Awake() override;
  void Reset();
  void SetProgress(bool progress);
  void Opened();
  void Closed();

  void OnClick_OK();
  void OnClick_Cancel();
  void OnClick_Turn();
  void OnClick_Delete();
  void EndEdit(bool cancel);

  Ref<LayoutScene> layoutScene_;
  Ref<ui::Button> buttonOK_, buttonCancel_, buttonTurn_, buttonDelete_;
  Ref<FurnitureObject> targetObject_;
  Ref<FurnitureObject> nextTarget_;  // to open on once the ring has closed
  Ref<ui::Group> group_;             // its buttons take no taps while it moves
  bool progress_ = false;
  bool opend_ = false;
};

}  // namespace dovra
