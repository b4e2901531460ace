#pragma once

#include "engine/ui/button.h"
#include "util/tweener.h"

namespace dovra {

class MonsterFaceCtrl;

// A species at full size over the screen, with buttons that step through its expressions.
// It is no modal panel, and pauses nothing.
class GenericMonsterPreviewPanel : public Component {
 public:
  static constexpr float ViewSec = 0.2f;

  Widget Layout();

  // `open_complete` runs when it has faded in, and `close_before` before it fades out.
  void SetView(int mst_species_id, Action open_complete, Action close_before);
  void OnClick_CloseMonsterPreview();
  void OnClick_ChangePrevieFace(int next);

 private:
  void OpenComplete();
  void CloseComplete();

  Ref<ui::Button> monsterPreviewCloseButton_;
  Ref<Node> monsterPreviewRect_;
  Ref<MonsterFaceCtrl> monsterPreviewImage_;  // null when the species has no picture
  int monsterFaceIndex_ = 0;
  Action openCompleteCallBack_;
  Action closeBeforeCallBack_;
  Tweener::Slot fade_;
};

}  // namespace dovra
