/*
 * Shows the badge alone in a scene, over a test store with one waiting friend request, and checks
 * its number as text on the screen.
 */
#include "home/main/friend_accept_badge.h"

#include <gtest/gtest.h>

#include "drive/pilot.h"
#include "engine/ui/widget.h"
#include "support/test_store.h"

namespace dovra {
namespace {

class FriendAcceptBadgeTest : public TestStore, public testing::Test, public drive::Pilot {};

TEST_F(FriendAcceptBadgeTest, ShowsWaitingRequestsUnlessItIsSwitchedOff) {
  world.LoadScene("Badge", Make<FriendAcceptBadge>().At(kCenter));
  Step();
  FriendAcceptBadge::SetAllBadge();
  Wait("1");

  const Ref<FriendAcceptBadge> badge = world.Find<FriendAcceptBadge>();
  // Switching off must outlast a refresh of all badges, while switching on brings the number back
  // without one.
  badge->SetViewBadge(false);
  FriendAcceptBadge::SetAllBadge();
  EXPECT_TRUE(Texts().empty());
  badge->SetViewBadge(true);
  EXPECT_TRUE(Shows("1"));

  DovraDataManager::instance()->AccepyUpdateFriendRequestCount();
  FriendAcceptBadge::SetAllBadge();
  EXPECT_TRUE(Texts().empty());
}

TEST_F(FriendAcceptBadgeTest, FollowsTheStoresCountOnceShown) {
  world.LoadScene("Badge", Make<FriendAcceptBadge>().At(kCenter));
  Step();
  FriendAcceptBadge::SetAllBadge();
  Wait("1");
  // No SetAllBadge follows here: a badge already shown has to drop its number by itself.
  DovraDataManager::instance()->AccepyUpdateFriendRequestCount();
  EXPECT_TRUE(Texts().empty());
}

}  // namespace
}  // namespace dovra
