#pragma once

#include "engine/component.h"
#include "engine/task.h"

namespace dovra {

struct CommunicationResponse;
class TrancePreparation;
class TranceResult;

// Reincarnates the character whose life has run out: preparation, the rite, the new generation.
class TranceScene : public Component {
 public:
  Widget Layout();

 private:
  void Start() override;
  void OnClick_Trance();
  Task Trance();
  Task ResultPlayerTrans(CommunicationResponse res, bool status);
  void OnClick_ConfirmTrance();

  Ref<TrancePreparation> trancePreparation_;
  Ref<Node> tranceSucsess_;
  Ref<Node> tranceFaild_;
  Ref<TranceResult> tranceResult_;
  Ref<Node> playerImageRect_;
};

}  // namespace dovra
