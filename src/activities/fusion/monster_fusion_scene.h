#pragma once

#include "activities/fusion/fusion_modes.h"
#include "engine/component.h"

namespace dovra {

struct CommunicationResponse;
class FusionEffect;
class FusionView;
class ResultView;
namespace ui {
class Text;
}

// Fuses two of the player's monsters into one, and treats injured monsters: the player picks an
// activity, chooses the monsters, confirms, watches the outcome and reads the result.
class MonsterFusionScene : public Component {
 public:
  using ViewMode = FusionViewMode;
  static constexpr const auto& ModeTitle = kModeTitle;

  Widget Layout();

 private:
  void Start() override;
  void OnClick_MonsterFusion();
  void OnClick_TreatmentSerious();
  void OnClick_TreatmentLight();
  void ShowMode(ViewMode mode);
  void OnClick_Back();
  void OnClick_BackHome();
  void OnClick_ConfirmButton();
  Task Fuse();
  Task TreatSerious();
  Task TreatLight();
  // The mode is that of the request, whatever the screen shows by the time the reply is in.
  Task ResultMonsterFusion(ViewMode mode, CommunicationResponse res_obj);

  Ref<Node> homeMode_, backButton_;
  Ref<ui::Text> titleText_;
  Ref<FusionView> fusionMode_;
  Ref<FusionEffect> sucsessEffect_, faildEffect_, treatEffect_;
  Ref<ResultView> resultView_;
  ViewMode currentViewMode_ = ViewMode::Default;
};

}  // namespace dovra
