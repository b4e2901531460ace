#include "core/ng_word.h"

#include <gtest/gtest.h>

namespace dovra {
namespace {

using NgWord::ErrorWord;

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

TEST(StringExtensions, WorkOnWholeCharacters) {
  EXPECT_EQ(StringExtensions::CutByteString("あいう", 5), "あい");
  EXPECT_EQ(StringExtensions::CountChar("「a」「b」", U'「'), 2);
}

}  // namespace
}  // namespace dovra
