#pragma once

#include "engine/component.h"

namespace dovra {

namespace ui {
class Text;
}

// The number of friend requests that wait for an answer, as the store counts them. It shows nothing
// while there are none.
class FriendAcceptBadge : public Component {
 public:
  Widget Layout();

  // Refreshes every badge that has started.
  static void SetAllBadge();
  void SetViewBadge(bool view_flg);

 private:
  void Start() override;
  void SetBadgeExec();

  Ref<Node> badge_;
  Ref<ui::Text> badgeNumText_;
  bool viewFlg_ = true;
};

}  // namespace dovra
