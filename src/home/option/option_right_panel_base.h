#pragma once

#include "panels/side_panel_base.h"

namespace dovra {

class SoundSlider;

// What the option panels of the title and of the home screen share: the volumes, the terms and the
// support contact. A derived panel's Layout() returns OptionSheet(...).
class OptionRightPanelBase : public SidePanelBase {
 public:
  virtual void OnClick_OpenOptionPanel() { OpenPanel(); }
  void OnClick_CloseOptionPanel() { ClosePanel(); }

 protected:
  // `more` goes between the volumes and the shared buttons.
  Widget OptionSheet(Widget more);

  void Init() override;
  // The volumes are saved on every way out: a close, a slow drag, the end of the screen.
  void CloseBefour() override;
  void CloseComplete() override;
  void OnDestroy() override;

 private:
  void OnClick_UserPolicy();
  void OnClick_Support();

  Ref<SoundSlider> bgmSlider_;
  Ref<SoundSlider> seSlider_;
  Ref<SoundSlider> voiceSlider_;
};

}  // namespace dovra
