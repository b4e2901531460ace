/*
 * Covers several small helpers that do not depend on each other: the reordering of sibling nodes,
 * the search for the nearest number, a cache of sprites and objects, and local notifications. The
 * fixture gives a world for the nodes and a device whose clock and pending notifications can be
 * read.
 */
#include <gtest/gtest.h>

#include "skin/kit.h"
#include "support/engine_test.h"
#include "util/component_utility.h"
#include "util/easy_cacher.h"
#include "util/list_extensions.h"
#include "util/local_notification_manager.h"

namespace dovra {
namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, SiblingsAreReordered) {
  Node& parent = Load(skin::Area(Widget("a"), Widget("b"), Widget("c"), Widget("d")));
  Node& stranger = Load(Widget("x"));
  const auto order = [&] {
    std::string names;
    for (const auto& child : parent.children()) names += child->name();
    return names;
  };
  SwapSibling(parent.Find("a"), parent.Find("c"));
  // Nodes with different parents are not swapped, so the order stays as the first swap left it.
  SwapSibling(parent.Find("a"), stranger);
  EXPECT_EQ(order(), "cbad");
  // The second node is the one that moves, to the place just before the first.
  SetUnderSibling(parent.Find("d"), parent.Find("c"));
  EXPECT_EQ(order(), "bacd");
  // Here the second node goes just after the first, and changes its parent to do so.
  SetOverSibling(parent.Find("b"), stranger);
  EXPECT_EQ(order(), "bxacd");
}

TEST(NearestTest, TakesOnlyWhatIsNearerThanZero) {
  const struct {
    std::vector<int> list;
    // An entry counts only when its distance is below that of zero: for 3, the 10 is 7 away and
    // zero only 3, so the result is -1. An exact match counts even for the target 0, and of equal
    // distances the first wins. The last case has a difference that does not fit in an int.
    int target, index;
  } kCases[] = {{{10, 20}, 14, 0},         {{10, 20}, 3, -1}, {{2, 6}, 4, 0},
                {{4, 0, 0}, 0, 1},         {{-3}, -1, -1},    {{}, 1, -1},
                {{INT_MIN, 5}, INT_MAX, 1}};
  for (const auto& [list, target, index] : kCases)
    EXPECT_EQ(Nearest(list, target), index) << target;
  // A map gives the key, not the index. 6 and 2 are both 2 away from 4, so the entry listed first
  // wins.
  EXPECT_EQ(Nearest(OrderedMap<int, int>{{9, 6}, {1, 2}}, 4), 9);
}

TEST_F(HelpersTest, TheCacheKeepsTheFirstEntryEvenWhenItIsNothing) {
  const Ref<EasyCacher> cache = Spawn<EasyCacher>();
  EXPECT_TRUE(cache->SetCacheSprite("k", {}));
  EXPECT_TRUE(cache->CheckSpriteCache("k"));
  // The empty sprite above already holds the key, so this one is turned down.
  EXPECT_FALSE(cache->SetCacheSprite("k", skin::IconSprite("zec")));
  EXPECT_FALSE(cache->GetCacheSprite("k"));

  EXPECT_FALSE(cache->GetCacheGameObject("k"));
  EXPECT_TRUE(cache->SetCacheGameObject("k", [] { return skin::Icon("zec").At(kTop, 5, 5); }));
  Node& parent = Load(Widget(), "Other");
  const auto copy = cache->GetCacheGameObject<ui::Image>("k", parent);
  EXPECT_EQ(copy->node().parent(), Ref<Node>(parent));
  // The copy starts at zero, not at the offset of 5, 5 that its template was given.
  EXPECT_EQ(copy->node().anchored_position(), Vec2{});
  EXPECT_FALSE(cache->GetCacheGameObject("k")->parent());
}

TEST_F(HelpersTest, NotificationsAreScheduledFromTheDevicesClock) {
  using namespace LocalNotificationManager;
  const auto& pending = platform::device().notifications().pending();
  const int id = SendLocalNotifivation(platform::Now() + TimeSpan::FromMinutes(10), "工房", "完了");
  // Every second week, which is passed on as an interval of 14 days.
  SendLocalNotifivation({.repeatType = RepeatType::Week, .repeatInterval = 2});
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].delay, TimeSpan::FromMinutes(10));
  // Without a ticker of its own, the notification repeats its message there.
  EXPECT_EQ(pending[0].title + pending[0].message + pending[0].ticker, "工房完了完了");

  Cancel(id);
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].repeat_interval, TimeSpan::FromDays(14));
}

}  // namespace
}  // namespace dovra
