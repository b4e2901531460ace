/*
 * Compares the easing functions with a table of known points. A function takes the time passed,
 * the start value, the change and the duration, and the table holds the progress between 0 and 1,
 * so a result should be the start plus the change times the progress.
 */
#include "util/ease.h"

#include <gtest/gtest.h>

namespace dovra {
namespace {

using EaseExt::GetEase;

TEST(EaseTest, EveryKindFollowsItsCurve) {
  // The progress after a quarter and after 0.6 of the time, in the order of Ease.
  const std::pair<float, float> kExpected[] = {
      {0.25000, 0.60000}, {0.06250, 0.36000}, {0.43750, 0.84000},   {0.12500, 0.68000},
      {0.01562, 0.21600}, {0.57812, 0.93600}, {0.06250, 0.74400},   {0.00391, 0.12960},
      {0.68359, 0.97440}, {0.03125, 0.79520}, {0.00098, 0.07776},   {0.76270, 0.98976},
      {0.01562, 0.83616}, {0.07612, 0.41221}, {0.38268, 0.80902},   {0.14645, 0.65451},
      {0.00552, 0.06250}, {0.82322, 0.98438}, {0.01562, 0.87500},   {0.03175, 0.20000},
      {0.66144, 0.91652}, {0.06699, 0.80000}, {-0.00552, -0.03125}, {0.91161, 0.98438},
      {0.01197, 1.11746},
  };
  // The row number is the value of the enum, so the rows must stay in its order. The 25 rows are
  // the kinds 0 to 24, which is why 25 throws below.
  for (int kind = 0; const auto& [early, late] : kExpected) {
    SCOPED_TRACE(kind);
    const auto ease = GetEase(static_cast<Ease>(kind++));
    // 0.5 of 2 seconds is a quarter. For a quadratic start the progress is 0.0625, so the value is
    // 10 - 6.25 = 3.75.
    EXPECT_NEAR(ease(0.5f, 10, -100, 2), 10 - 100 * early, 0.01);
    EXPECT_NEAR(ease(1.2f, 10, -100, 2), 10 - 100 * late, 0.01);
    // The ends get a wider tolerance, since an exponential curve starts at 1/1024 of the change,
    // here about 0.098.
    EXPECT_NEAR(ease(0, 10, -100, 2), 10, 0.1);
    EXPECT_NEAR(ease(2, 10, -100, 2), -90, 0.1);
  }
  EXPECT_THROW(GetEase(static_cast<Ease>(25)), std::out_of_range);
}

TEST(EaseTest, ElasticEndsAreExactAndExponentialOnesAreNot) {
  EXPECT_EQ(GetEase(Ease::ElasticEaseOut)(1.2f, 30, -30, 1.2f), 0);
  EXPECT_EQ(GetEase(Ease::ElasticEaseInOut)(0, 30, -30, 1.2f), 30);
  EXPECT_EQ(GetEase(Ease::ExponentialEaseIn)(0, 0, 1, 1), 1.f / 1024);
}

}  // namespace
}  // namespace dovra
