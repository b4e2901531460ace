/*
 * Checks the value types and text functions: reading and calculating with dates, filling format
 * patterns, and measuring, cutting, comparing and breaking UTF-8 text. Each test calls the
 * functions directly and shares no state with the others.
 */
#include <gmock/gmock.h>

#include "platform/date_time.h"
#include "platform/format.h"
#include "platform/unicode.h"

namespace dovra {
namespace {

TEST(DateTime, ReadsTheServersForms) {
  // A missing time means midnight, and fractions of a second are cut, not rounded: 59.75 stays 59.
  const std::pair<const char*, const char*> cases[] = {
      {"2024-02-29 03:04:05", "2024/02/29 3:04:05"},
      {" 2024/2/9 23:04 ", "2024/02/09 23:04:00"},
      {"2024-12-31T23:59:59.75", "2024/12/31 23:59:59"},
      {"0001-01-01", "0001/01/01 0:00:00"}};
  for (const auto& [text, shown] : cases)
    EXPECT_EQ(DateTime::Parse(text).value().ToString(), shown);
  for (const char* text :
       {"", "0000-00-00 00:00:00", "2023-02-29", "2024-01-01 24:00:00", "2024-01", "2024-01-01 1",
        "2024-01-01 10:00:00 x", "99999999999-01-01"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTime, CalculatesAcrossTheCalendarAndStopsAtItsEnds) {
  const DateTime eve(2024, 12, 31, 23, 59, 30);
  EXPECT_EQ(eve + TimeSpan::FromSeconds(31), DateTime(2025, 1, 1, 0, 0, 1));
  EXPECT_EQ(eve.date(), DateTime(2024, 12, 31));
  EXPECT_EQ((DateTime(1970, 1, 1) - DateTime()).whole_seconds(), 62'135'596'800);
  // The span is minus 2 days, 3 hours, 4 minutes and 5 seconds, and each part carries the sign.
  const TimeSpan back = DateTime(2024, 12, 29, 20, 55, 25) - eve;
  EXPECT_EQ(Format("{0} {1} {2} {3}", back.days(), back.hours(), back.minutes(), back.seconds()),
            "-2 -3 -4 -5");
  // Results beyond the calendar stop at its first or last second instead of overflowing.
  EXPECT_EQ(eve - TimeSpan::FromDays(1e30), DateTime());
  EXPECT_EQ((eve + TimeSpan::FromDays(1e30)).ToString(), "9999/12/31 23:59:59");
}

TEST(Format, DressesNumbersAndDates) {
  EXPECT_EQ(Format("m{0:000} {1:000} {2:00} {0:D9}", 7, 1234, -5), "m007 1234 -05 000000007");
  // INT64_MIN has no positive counterpart in 64 bits, so grouping cannot simply negate it.
  EXPECT_EQ(Format("{0:#,0} {1:#,0} {2:#,0} {3:#,0}", 0, 999, -123456, INT64_MIN),
            "0 999 -123,456 -9,223,372,036,854,775,808");
  // Halves round away from zero, so 2.5 gives 3, and -0.2 rounds to 0 without a minus sign.
  EXPECT_EQ(Format("{0} {1} {2:0} {3:0.0#} {4:F2} {5:0}", 0.1f + 0.2f, 3.0, 2.5, 1.2, 4, -0.2),
            "0.3 3 3 1.2 4.00 0");
  EXPECT_EQ(Format("{0:Mがつ dにち} {0:HH:mm:ss}", DateTime(2024, 6, 9, 1, 2, 3)),
            "6がつ 9にち 01:02:03");
}

TEST(Format, LeavesWhatItCannotFillAndNeverRereads) {
  // Braces that come in with an argument are plain text; filling them again would change the
  // result.
  EXPECT_EQ(Format("{1}{0}{{0}}", "{1}", std::string("{0}")), "{0}{1}{0}");
  for (const char* format :
       {"{", "}", "{0", "{}", "{1}", "{-1}", "{x}", "{99999999999999999999}"}) {
    EXPECT_EQ(Format(format, 5), format);
  }
  // An absurd width is ignored, not padded to.
  EXPECT_EQ(Format("{0:D999999999}", 5), "5");
}

TEST(Unicode, CountsAndCutsWholeCharacters) {
  EXPECT_EQ(Utf16Length("aあ😀"), 4);
  // The emoji takes two UTF-16 units, of which one would fit, so it is left out whole.
  EXPECT_EQ(CutToUtf16Length("aあ😀", 3), "aあ");
  EXPECT_EQ(ShiftJisLength("aｱあ魔～"), 8);
  // Characters that Shift-JIS lacks count as two bytes: 4 * 2 = 8.
  EXPECT_EQ(ShiftJisLength("한é😀\u200B"), 8);
  EXPECT_EQ(CutToShiftJisLength("あいう", 5), "あい");
  EXPECT_EQ(CutToShiftJisLength("あいう", 6), "あいう");
  // Stray bytes become one U+FFFD each, while a sequence cut short becomes a single one. The
  // literal is split because the b would otherwise join the hex escape.
  EXPECT_EQ(ToUtf32("a\xFF\xC0\x80"
                    "b\xE3\x81"),
            U"a\uFFFD\uFFFD\uFFFDb\uFFFD");
}

TEST(Unicode, TrimsAndEscapes) {
  EXPECT_EQ(Trim("　\ta　b\n"), "a　b");
  EXPECT_EQ(Trim("　　"), "");
  EXPECT_EQ(EscapeUriData("a-1 &あ+\n"), "a-1%20%26%E3%81%82%2B%0A");
}

TEST(Unicode, OrdersNamesWhateverTheirKana) {
  EXPECT_EQ(CompareIgnoringKanaType("ぷにむ", "プニム"), 0);
  EXPECT_LT(CompareIgnoringKanaType("アオ", "いぬ"), 0);
  // Only the kana type is ignored; the voiced が still sorts after カ.
  EXPECT_GT(CompareIgnoringKanaType("がき", "カキ"), 0);
  EXPECT_LT(CompareIgnoringKanaType({}, "\xFF"), 0);
}

// Offsets count UTF-8 bytes, 3 for each Japanese character here: 「きょ ends at 9 and う」、 at 18.
// Small kana, the long mark and closing marks may not start a line, and the last offset is the end
// of the text.
TEST(Unicode, BreaksLinesByTheJapaneseRules) {
  // 「きょ|う」、|ケー|キ。|go |on
  EXPECT_THAT(LineBreakOffsets("「きょう」、ケーキ。go on"),
              testing::ElementsAre(9, 18, 24, 30, 33, 35));
  EXPECT_THAT(LineBreakOffsets({}), testing::IsEmpty());
}

}  // namespace
}  // namespace dovra
