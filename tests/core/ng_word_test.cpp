/*
 * Runs tables of texts through NgWord::CheckWords and compares each verdict, then checks two
 * string helpers that must not split or miscount characters.
 */
#include "core/ng_word.h"

#include <gtest/gtest.h>

namespace dovra {
namespace {

using NgWord::ErrorWord;

// The limit is 3 for each row. Without the byte check characters are counted, so "abcd" is too
// long. With it a half-width character weighs half: "あいう" and "abcｱｲｳ" both come to 6 halves and
// fit, while "あいうa" comes to 7. The overlong text with the emoji shows that forbidden characters
// are judged before length.
TEST(NgWord, TheFirstRuleThatAppliesDecides) {
  const struct {
    const char* text;
    bool byte_check;
    ErrorWord expected;
  } cases[] = {
      {"", false, ErrorWord::isEmpty},
      {"　 　\t　", false, ErrorWord::isSpaceOnly},
      {"a\\b", false, ErrorWord::isNGWord},
      {"ながすぎる😀", false, ErrorWord::isNGWord},
      {"あいう", false, ErrorWord::OKWord},
      {"abcd", false, ErrorWord::isOverLength},
      {"あいう", true, ErrorWord::OKWord},
      {"abcｱｲｳ", true, ErrorWord::OKWord},
      {"あいうa", true, ErrorWord::isOverLength},
  };
  for (const auto& [text, byte_check, expected] : cases) {
    EXPECT_EQ(NgWord::CheckWords(text, 3, byte_check), expected) << text;
  }
}

// What would hide or disguise a text where other players see it.
TEST(NgWord, RefusesControlAndTurningCharactersAndTextsOfNoWidth) {
  const struct {
    const char* text;
    ErrorWord expected;
  } cases[] = {
      {"a\tb", ErrorWord::isNGWord},
      {"ab\x7F", ErrorWord::isNGWord},
      {"a\u0080b", ErrorWord::isNGWord},
      {"a\u009Fb", ErrorWord::isNGWord},
      {"\u202Eab", ErrorWord::isNGWord},
      {"a\u202Ab", ErrorWord::isNGWord},
      {"\u2066ab", ErrorWord::isNGWord},
      {"ab\u2069", ErrorWord::isNGWord},
      {"a\xFF!", ErrorWord::isNGWord},
      {"\xC0\xAF", ErrorWord::isNGWord},
      {"\u200B\u200C\u200D", ErrorWord::isSpaceOnly},
      {"\uFEFF\u3000\u200B", ErrorWord::isSpaceOnly},
      // A mail keeps its line break, and more than characters of no width is not blank.
      {"a\nb", ErrorWord::OKWord},
      {"a\u200Bb", ErrorWord::OKWord},
      {"\u2065\u202F\u00A0a", ErrorWord::OKWord},
  };
  for (const auto& [text, expected] : cases) {
    // A limit of 8 keeps length from deciding any of these rows.
    EXPECT_EQ(NgWord::CheckWords(text, 8, false), expected) << text;
  }
}

TEST(StringExtensions, WorkOnWholeCharacters) {
  // A kana counts as two here, not as its three UTF-8 bytes: two make 4, and a third would pass 5.
  EXPECT_EQ(StringExtensions::CutByteString("あいう", 5), "あい");
  EXPECT_EQ(StringExtensions::CountChar("「a」「b」", U'「'), 2);
}

}  // namespace
}  // namespace dovra
