/*
 * Checks rich text from its tags to its glyphs: how tags are parsed, stripped and escaped, where
 * lines break, how large they are, which caret belongs to which byte offset, and what is drawn.
 * Offsets count bytes of the source with its tags, and y falls from 0 at the top of the text.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/rich_text.h"
#include "platform/unicode.h"

namespace dovra {
namespace {

constexpr TextStyle kWrapped{.size = 10, .line_spacing = 2, .wrap = true};

// The text with a '|' wherever a line begins.
std::string Lines(std::string_view text, float width) {
  const TextLayout layout(text, kWrapped, width);
  std::string marked;
  float top = 0;
  // NextCharacter moves `at` on by a whole character, so no caret is asked for inside one. A caret
  // whose top is lower than the last one's begins a new line.
  for (size_t at = 0; at < text.size();) {
    if (layout.CaretAt(at).max.y < top) marked += '|';
    top = layout.CaretAt(at).max.y;
    AppendUtf8(marked, NextCharacter(text, at));
  }
  return marked;
}

TEST(RichText, ShowsBadTagsAsText) {
  EXPECT_EQ(StripTags("<color=#F00>a</color><size='30'>b</size><COLOR=\"Red\">c"), "abc");
  EXPECT_EQ(StripTags("<<color=red>>"), "<>");
  for (const char* bad :
       {"<color=#12345>", "<color=#gg0000>", "<color='red\">", "<color=>", "</color>", "<size=0>",
        "<size=99999>", "<size=2x>", "<b>", "<color=red"}) {
    EXPECT_EQ(StripTags(bad), bad);
  }
}

TEST(RichText, TagsNest) {
  // A closing tag ends the innermost tag of its own kind, even if the two kinds overlap: c is red
  // again but still of size 9. The short #00f8 doubles each digit, so its alpha is 0x88.
  const auto runs = ParseRichText("<color=red>a<size=9><color=#00f8>b</color>c</color></size>d");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[1].color, Color::Hex(0x0000ff, 0x88 / 255.f));
  EXPECT_EQ(runs[2].color, Color::Hex(0xff0000));
  EXPECT_EQ(runs[2].size, 9);
  EXPECT_FALSE(runs[3].color || runs[3].size);
}

TEST(RichText, EscapedTextReadsAsItWasTypedAndStylesNothing) {
  for (const std::string name : {"<size=9>", "</color>", "<lt>", "<<", "(>_<)"}) {
    const std::string rich = "<color=red>" + EscapeTags(name) + "さん</color>";
    EXPECT_EQ(StripTags(rich), name + "さん");
    for (const TextRun& run : ParseRichText(rich)) EXPECT_TRUE(run.color && !run.size) << name;
  }
}

TEST(TextLayout, BreaksLinesByTheJapaneseRules) {
  // Four full-width characters fill 40. A full stop may not begin a line nor an opening bracket
  // end one, so the character before moves down too, even with a tag between. A run without a
  // break is cut where it is full, and a line takes at least one character however narrow it is.
  EXPECT_EQ(Lines("あいうえおか", 40), "あいうえ|おか");
  EXPECT_EQ(Lines("あいうえ。お", 40), "あいう|え。お");
  EXPECT_EQ(Lines("あいう「え」", 40), "あいう|「え」");
  EXPECT_EQ(Lines("あいうえ<color=red>。", 40), "あいう|え<color=red>。");
  EXPECT_EQ(Lines("あいう word", 40), "あいう |word");
  EXPECT_EQ(Lines("0123456789", 40), "0123456|789");
  EXPECT_EQ(Lines("あ\n\nい", 40), "あ\n|\n|い");
  EXPECT_EQ(Lines("あい", 1), "あ|い");
}

TEST(TextLayout, MeasuresLinesByTheirLargestText) {
  EXPECT_EQ(TextLayout("", kWrapped, 100).size(), (Vec2{0, 20}));
  // 10 + 30 is the width; the first line is 30 * 2 high, and the empty one after the newline adds
  // 20.
  EXPECT_EQ(TextLayout("あ<size=30>い</size>\n", kWrapped, 100).size(), (Vec2{40, 80}));
  EXPECT_GT(TextLayout("<size=30>", {.rich = false}, 0).size().x, 0);
}

TEST(TextLayout, FindsCaretsAndOffsetsInAlignedText) {
  TextStyle style = kWrapped;
  style.align = Align::End;
  const TextLayout layout("あい\nう", style, 100);
  // Each kana is three bytes, so い starts at 3, the newline is at 6, う at 7 and the end at 10.
  // Aligned to the end of 100, the first line spans 80 to 100, and 86 is nearer to 90 than to 80.
  // Points outside the text go to the nearest line and its nearest end.
  EXPECT_EQ(layout.CaretAt(3), (Rect{{90, -20}, {90, 0}}));
  EXPECT_EQ(layout.CaretAt(10), (Rect{{100, -40}, {100, -20}}));
  EXPECT_EQ(layout.OffsetAt({86, 50}), 3u);
  EXPECT_EQ(layout.OffsetAt({500, -5}), 6u);
  EXPECT_EQ(layout.OffsetAt({0, -25}), 7u);
  EXPECT_EQ(layout.OffsetAt({500, -500}), 10u);
}

TEST(TextLayout, DrawsAllSizesInOneBatchOnWholePixels) {
  platform::DrawList list;
  // The scale and the odd origin put nothing on whole pixels by themselves. Each glyph has four
  // vertices, so the fifth belongs to the red one, which keeps the alpha of the colour passed to
  // Draw.
  const Painter painter{&list, 1.5f, Affine::From({0.2f, 0.7f})};
  TextLayout("魔<size=40><color=red>界", {}, 0).Draw(painter, {}, kBlack.WithAlpha(0.5f));
  ASSERT_EQ(list.batches.size(), 1u);
  ASSERT_EQ(list.vertices.size(), 8u);
  EXPECT_EQ(list.vertices[4].color[0], 255);
  EXPECT_EQ(list.vertices[4].color[3], 128);
  for (const platform::Vertex& vertex : list.vertices) {
    const Vec2 pixel = vertex.position * 1.5f;
    EXPECT_NEAR(pixel.x, std::round(pixel.x), 0.01f);
    EXPECT_NEAR(pixel.y, std::round(pixel.y), 0.01f);
  }
}

}  // namespace
}  // namespace dovra
