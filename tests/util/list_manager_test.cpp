/*
 * Checks how ListManager lends out rows and takes them back. A row comes from the pool of released
 * ones if there is one, starts inactive, and is kept either in a list or under a key; releasing it
 * resets it and takes it from the parent. TestRow records its state at the reset, so the tests can
 * check the order of those steps.
 */
#include "util/list_manager.h"

#include <gmock/gmock.h>

#include "skin/kit.h"
#include "support/engine_test.h"
#include "util/component_utility.h"

namespace dovra {
namespace {

using testing::ElementsAre;

struct TestRow : Component, IListItemBase {
  Widget Layout() { return Widget().Size(100, 20); }
  // Notes whether the reset came before the row was switched off.
  void ResetItem() override { reset_while_active = node().active(); }

  bool reset_while_active = false;
};

class ListManagerTest : public EngineTest {
 protected:
  Node& list_ = Load(skin::Column());
  ListManager<TestRow> rows_{list_};
};

TEST_F(ListManagerTest, ReleasedRowsAreResetAndComeBackOldestFirst) {
  const auto a = rows_.GetEmptyChildTail(), b = rows_.GetEmptyChildTail();
  EXPECT_FALSE(a->node().active());
  SetActiveSafe(b, true);
  b->node().SetScale({2, 2});
  rows_.ReleaseLink(1);
  EXPECT_TRUE(b->reset_while_active);
  // One row is left, so index 1 no longer exists.
  EXPECT_THROW(rows_.ReleaseLink(1), std::out_of_range);
  rows_.ReleaseAllLink();
  EXPECT_TRUE(list_.children().empty());

  // b was released first and comes back first, with the scale and the active state it had at the
  // start.
  EXPECT_EQ(rows_.GetEmptyChildTail(), b);
  EXPECT_EQ(rows_.GetEmptyChildHead(), a);
  EXPECT_EQ(a->node().sibling_index(), 0);
  EXPECT_EQ(b->node().scale(), (Vec2{1, 1}));
  EXPECT_FALSE(b->node().active());
  EXPECT_THAT(rows_.GetActiveList(), ElementsAre(b, a));
  EXPECT_EQ(rows_.listCount(), 2);

  rows_.DestroyAllLink();
  EXPECT_FALSE(a || b);
}

TEST_F(ListManagerTest, AKeyedRowKeepsItsPlaceUntilItIsReleased) {
  const auto first = rows_.GetEmptyChildDictionary("a"),
             second = rows_.GetEmptyChildDictionary("b");
  SetActiveSafe(first, true);
  SetActiveSafe(second, true);
  Step();
  const Vec2 place = second->node().world_position();
  // Asking again for a key in use gives the same row without moving it to the end.
  EXPECT_EQ(rows_.GetEmptyChildDictionary("b"), second);
  Step();
  EXPECT_EQ(second->node().world_position(), place);
  // Keyed rows do not count as list rows.
  EXPECT_EQ(rows_.listCount(), 0);

  rows_.ReleaseDictionaryLink("a");
  // Releasing a key that is no longer there does nothing.
  rows_.ReleaseDictionaryLink("a");
  EXPECT_FALSE(rows_.GetChildDictionary("a"));
  // Released rows are still part of this list, which is why both appear.
  EXPECT_THAT(rows_.GetAllList(), ElementsAre(first, second));
  EXPECT_EQ(rows_.GetEmptyChildDictionary("c"), first);
}

}  // namespace
}  // namespace dovra
