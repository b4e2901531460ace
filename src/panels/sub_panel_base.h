#pragma once

#include "engine/component.h"

namespace dovra {

namespace skin {
struct ModalFrame;
}

// The base of every modal panel: it fades in and out, and the game is paused while any is open.
// It goes on the root of a `Modal(...).Hidden()`, as a base class or as a component of its own.
//
// A request that does not fit the state is dropped: only a closed panel opens, and only one that
// has finished opening closes.
class SubPanelBase : public Component {
 public:
  static constexpr float DEF_OPEN_Y = 0;
  static constexpr float DEF_CLOSE_Y = -10;
  static constexpr float DEF_PROGRESS_SEC = 0.3f;
  static constexpr float DEF_BG_ALPHA = 0.5f;

  // The callbacks run when the animation has ended; that of a close before the panel is hidden.
  virtual void OpenPanel(Action call_back = {});
  virtual void ClosePanel(Action call_back = {});
  // For a close button: Bind(this, &SubPanelBase::Close).
  void Close() { ClosePanel(); }
  // Runs after every close, once the panel is hidden.
  void InitExternalCloseCompleteAction(Action call_back);
  // Makes the panel look closed, whatever its state.
  void SetStartPos();

  // From the start of opening to the end of closing.
  bool isOpened() const { return isOpened_; }
  // While it opens or closes.
  bool progressPanel() const { return progressPanel_; }
  // Whether any panel is open or opening.
  static bool isOpenedPanels();

 protected:
  // Overrides must call these.
  virtual void BeforeOpenPanel();
  virtual void OpenComplete();
  virtual void BeforeClosePanel();
  virtual void CloseComplete();

  skin::ModalFrame& frame() const;

 private:
  Ref<Component> pause_hold_;
  Action openCallBack_;
  Action closeCallBack_;
  Action closeCompleteAction_;
  bool isOpened_ = false;
  bool progressPanel_ = false;
};

}  // namespace dovra
