/*
 * Builds the ring's picture and its four buttons, binds each to its click handler and stores the
 * references that the ring animates.
 */
#include "home/layout/edit_ring.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget EditRing::Layout() {
  const auto button = [this](const char* icon, void (EditRing::*click)()) {
    return IconButton(icon, Bind(this, click), Cue::Normal, 76).At(kCenter);
  };
  // Starts at size 0 with the buttons centred, the same state that Reset restores; the group lets
  // SetProgress switch them together.
  return Area(Art("art/edit_ring").Fill(),
              button("check", &EditRing::OnClick_OK).Into(FIELD(buttonOK_)),
              button("close", &EditRing::OnClick_Cancel).Into(FIELD(buttonCancel_)),
              button("refresh", &EditRing::OnClick_Turn).Into(FIELD(buttonTurn_)),
              button("trash", &EditRing::OnClick_Delete).Into(FIELD(buttonDelete_)))
      .Size(0, 0)
      .At(kCenter)
      .With<ui::Group>()
      .Into(FIELD(group_));
}

}  // namespace dovra
