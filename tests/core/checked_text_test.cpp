/*
 * Checks that LimitLines keeps the given number of line breaks and drops later ones, so with 2 the
 * third break goes and "cd" joins up.
 */
#include "core/checked_text.h"

#include <gtest/gtest.h>

namespace dovra {
namespace {

TEST(CheckedText, AFieldKeepsItsFirstLineBreaksOnly) {
  const struct {
    const char* text;
    int breaks;
    const char* kept;
  } cases[] = {
      {"よろしく\nね\n", 0, "よろしくね"},
      {"a\nb\nc\nd", 2, "a\nb\ncd"},
      {"改行なし", 0, "改行なし"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(LimitLines(each.text, each.breaks), each.kept) << each.text;
  }
}

}  // namespace
}  // namespace dovra
