/*
 * Shows the count of friend requests on a badge and redraws it when the store's counts change,
 * when SetAllBadge fires the shared event, or when SetViewBadge switches it. All three end in
 * SetBadgeExec.
 */
#include "home/main/friend_accept_badge.h"

#include <algorithm>

#include "data/dovra_data_manager.h"
#include "engine/signal.h"
#include "skin/kit.h"

namespace dovra {
namespace {

// A local static is built on first use, so it exists before the first badge subscribes.
Signal<>& updateEvent() {
  static Signal<> event;
  return event;
}

}  // namespace

Widget FriendAcceptBadge::Layout() {
  return skin::Stack(skin::Badge().Hidden().Into(FIELD(badgeNumText_)).Into(FIELD(badge_)));
}

void FriendAcceptBadge::Start() {
  updateEvent().Add(Bind(this, &FriendAcceptBadge::SetBadgeExec));
  if (const auto store = DovraDataManager::instance()) {
    store->Changed(DovraDataManager::Record::Counts)
        .Add(Bind(this, &FriendAcceptBadge::SetBadgeExec));
  }
}

void FriendAcceptBadge::SetAllBadge() { updateEvent().Fire(); }

void FriendAcceptBadge::SetViewBadge(bool view_flg) {
  viewFlg_ = view_flg;
  SetBadgeExec();
}

void FriendAcceptBadge::SetBadgeExec() {
  // A count below zero is shown as 0, which also hides the badge.
  const int count = std::max(DovraDataManager::instance()->FriendRequestCount(), 0);
  badgeNumText_->SetText(std::to_string(count));
  badge_->SetActive(viewFlg_ && count > 0);
}

}  // namespace dovra
