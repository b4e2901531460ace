/*
 * Tests two parts that lists are built from. The first is a paged list whose leading rows are
 * repeated on every page; the board fills them with letters and the entries with numbers, so the
 * texts show which is which. The second is the long press, tried inside a scroll view so that
 * holding and dragging compete for the same finger.
 */
#include "panels/list/paged_list.h"

#include <gmock/gmock.h>

#include "engine/ui/long_press.h"
#include "engine/ui/scroll_view.h"
#include "skin/kit.h"
#include "support/engine_test.h"
#include "util/simple_buttons.h"

namespace dovra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlainRow : public SimpleIdButton, public IListItemBase {
 public:
  Widget Layout() {
    return skin::Pressable(skin::Card(skin::Label().Into(FIELD(text_)))).Height(30);
  }
  void Show(std::string text) { text_->SetText(std::move(text)); }
  // Clears the text so that a row used again can't show its former entry.
  void ResetItem() override { text_->SetText(""); }
  std::string text() const { return text_->text(); }

 private:
  Ref<ui::Text> text_;
};

// Numbered entries four a page, after a row of letters.
class NumberList : public Component {
 public:
  Widget Layout() {
    return skin::Column(
        list.Rows(
            {.fill = Bind(this, [](PlainRow& row, int i) { row.Show(std::to_string(i + 1)); }),
             .fill_leading =
                 Bind(this, [](PlainRow& row,
                               int i) { row.Show(std::string(1, static_cast<char>('a' + i))); })}),
        list.Pager());
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> texts;
    for (const Ref<PlainRow>& row : list.rows()) texts.push_back(row->text());
    return texts;
  }

  PagedList<PlainRow> list{4};
};

class PagedListTest : public EngineTest {};

TEST_F(PagedListTest, LeadingRowsComeFirstOnEveryPageAndCountForNone) {
  NumberList& board = *Load(Make<NumberList>()).Get<NumberList>();
  board.list.SetLeadingRows(2);
  // Nine entries at four a page make three pages, the last with a single entry. The two leading
  // rows take none of the four places.
  board.list.ShowFirstPage(9);
  EXPECT_THAT(board.Rows(), ElementsAre("a", "b", "1", "2", "3", "4"));
  EXPECT_TRUE(Shows("1/3"));
  Tap("@btnRightSkip");
  EXPECT_THAT(board.Rows(), ElementsAre("a", "b", "9"));

  // They alone are no empty list.
  board.list.ShowFirstPage(0);
  EXPECT_THAT(board.Rows(), ElementsAre("a", "b"));
  EXPECT_FALSE(Shows("1/0"));
  board.list.SetLeadingRows(0);
  board.list.ShowFirstPage(0);
  EXPECT_THAT(board.Rows(), IsEmpty());
}

class LongPressTest : public EngineTest {
 protected:
  // The press has to last 0.3 seconds. The spacer makes the content much taller than the 200 of
  // the view, so that a drag has something to scroll.
  void SetUp() override {
    Widget row = skin::Pressable(skin::Card(skin::Label("row")))
                     .With<ui::LongPress>(0.3f, Unowned([this] { ++fired_; }))
                     .Size(200, 40);
    // The node is taken here because row is moved into the column in the next statement.
    press_ = row.node();
    scroll_ =
        Load(skin::Scroll(skin::Column(std::move(row), skin::Spacer().Height(600))).Size(300, 200))
            .Get<ui::ScrollView>();
  }

  Ref<Node> press_;
  Ref<ui::ScrollView> scroll_;
  int fired_ = 0;
};

TEST_F(LongPressTest, FiresOnceWhenHeldLongEnoughAndAlsoWhenTheFingerWanders) {
  Hold("row", 0.2f);
  EXPECT_EQ(fired_, 0);
  Hold("row", 0.4f);
  EXPECT_EQ(fired_, 1);
  // More than three times the needed time, yet it may count only once.
  Hold("row", 1);
  EXPECT_EQ(fired_, 2) << "once a press";

  // A drag of the scroll view takes the press over, but only the pointer going up ends it.
  const Vec2 at = press_->world_position();
  Send({platform::InputEvent::Type::PointerDown, at});
  Send({platform::InputEvent::Type::PointerMove, at + Vec2{0, 40}});
  // Held past 0.3 seconds after a move of 40, the press must fire although the view has begun to
  // scroll.
  Run(0.4f);
  EXPECT_EQ(fired_, 3);
  const float scrolled = scroll_->position();
  EXPECT_GT(scrolled, 0);
  // From then on the finger drags nothing.
  Send({platform::InputEvent::Type::PointerMove, at + Vec2{0, 120}});
  Run(0.1f);
  EXPECT_EQ(scroll_->position(), scrolled);
  // Lifts the finger, so that the press doesn't stay open at the end of the test.
  Send({platform::InputEvent::Type::PointerUp, at + Vec2{0, 120}});
}

}  // namespace
}  // namespace dovra
