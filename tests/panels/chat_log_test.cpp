/*
 * Checks what a chat log keeps when it is full, and where its scroll view stands once rows of
 * varying height are laid out. The tests add rows through Say, step the engine so that layout can
 * run, then compare the texts and the place of the newest row. Scroll position 1 counts as the
 * bottom of the content.
 */
#include "panels/list/chat_log.h"

#include <gmock/gmock.h>

#include "engine/ui/scroll_view.h"
#include "engine/view.h"
#include "skin/kit.h"
#include "support/engine_test.h"

namespace dovra {
namespace {

using testing::ElementsAre;

class Line : public Component {
 public:
  Widget Layout() { return skin::Card(skin::Paragraph().Into(FIELD(text_))); }
  ui::Text& text() const { return *text_; }

 private:
  Ref<ui::Text> text_;
};

// A log of three lines, with room for about two short ones.
class ChatLogTest : public EngineTest {
 protected:
  // Append may hand back a row that was used before, so the text is set on every call. The
  // returned reference lets a test compare rows by identity.
  Ref<Line> Say(std::string text) {
    const Ref<Line> line = log_.Append<Line>();
    line->text().SetText(std::move(text));
    return line;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Ref<Node>& line : log_.lines()) {
      texts.push_back(line->GetInChildren<Line>()->text().text());
    }
    return texts;
  }
  // The bottom of the line and of the view, on the canvas.
  static float Bottom(const Node& node) { return CanvasTransform(node).Apply(node.rect().min).y; }
  void ExpectNewestInView() {
    const Node& newest = *log_.lines().back();
    EXPECT_EQ(log_.scroll().position(), 1);
    EXPECT_NEAR(Bottom(newest), Bottom(log_.scroll().node()) + 8, 1);  // the log's padding
  }

  ChatLog& log_ = *Load(Make<ChatLog>([] { return Make<Line>(); }, 3).Size(400, 120).At(kCenter))
                       .Get<ChatLog>();
};

TEST_F(ChatLogTest, AFullLogGivesItsOldestRowToTheNewLineWhichComesLast) {
  const Ref<Line> first = Say("一");
  Say("二");
  Say("三");
  const Ref<Line> fourth = Say("四");
  Step();
  EXPECT_THAT(Texts(), ElementsAre("二", "三", "四"));
  EXPECT_EQ(fourth, first) << "the row is kept for reuse";
  // Coming last in lines() is not enough: the reused node must also have moved behind its siblings
  // in the parent.
  EXPECT_EQ(fourth->node().parent()->children().back().get(), &fourth->node());
  ExpectNewestInView();

  log_.Clear();
  Say("五");
  Step();
  EXPECT_THAT(Texts(), ElementsAre("五"));
  EXPECT_EQ(log_.scroll().position(), 0);
  EXPECT_EQ(log_.lines().back()->size().x, 400 - 16) << "no room is kept for a bar";
}

TEST_F(ChatLogTest, TheNewestLineStaysInViewAsTheRowsGetTheirHeights) {
  Say("みじかい");
  Say("ながい行は、幅に合わせて折り返されて、何行にもわたって表示されることになります。");
  Step();
  ExpectNewestInView();

  // A line that grows once laid out, and a taller one after it, before the next frame.
  const Ref<Line> growing = Say("あとで長くなる");
  // The short text gets its height first, so that the longer one changes a row that is already
  // laid out.
  Step();
  growing->text().SetText("あとで長くなる行は、折り返して、三行にも四行にもなってしまいました。");
  Step();
  ExpectNewestInView();
  Say("最後");
  Say("本当に最後の、少し長めの行です。折り返します。");
  Step();
  ExpectNewestInView();
}

TEST_F(ChatLogTest, AScrollBackHoldsUntilTheNextLine) {
  for (const char* text : {"一", "二", "三"}) Say(text);
  Step();
  Wheel(3);
  const float position = log_.scroll().position();
  EXPECT_LT(position, 1);
  // The newest line grows without an append, which must not pull the view down again.
  log_.lines().back()->GetInChildren<Line>()->text().SetText(
      "三行目は、折り返すほど長くなりました。");
  Step();
  EXPECT_LT(log_.scroll().position(), 1) << "the player reads back";
  Say("四");
  Step();
  ExpectNewestInView();
}

}  // namespace
}  // namespace dovra
