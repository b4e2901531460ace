/*
 * Builds the easing functions from a few curves on the range 0 to 1. The templates In, Out and
 * InOut each take a curve as a template argument and scale it to a start, a change and a duration,
 * so every constant is a plain function pointer without state. GetEase picks one of these
 * constants by the number of the enum value.
 */
#include "util/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace dovra::EaseExt {
namespace {

// A curve starts slowly and rises from 0 to 1 as u does. Its "out" kind is the same curve turned
// half round, and its "in-out" kind the two joined.
using Curve = float (*)(float u);

// Multiplies by u until the specialization for 1 ends the recursion: Power<3>(0.5) is 0.5 * 0.5 *
// 0.5 = 0.125.
template <int kExponent>
float Power(float u) {
  return u * Power<kExponent - 1>(u);
}
template <>
float Power<1>(float u) {
  return u;
}

float Sinusoidal(float u) { return 1 - std::cos(u * std::numbers::pi_v<float> / 2); }
// At u = 0 this is 2^-10, about 0.001 and not 0; at u = 1 it is exactly 1.
float Exponential(float u) { return std::exp2(10 * (u - 1)); }
// The root is real only for u from -1 to 1, so with In a time past the duration gives NaN.
float Circular(float u) { return 1 - std::sqrt(1 - u * u); }

float Spring(float u, double period) {
  // Without this the start would be slightly off 0, as 2^-10 times the sine is small but not zero
  // there.
  if (u == 0 || u == 1) return u;
  const double v = u - 1.0;
  // The shift by a quarter period puts the sine at -1 when v = 0, so that the curve arrives at 1.
  const double swing = std::sin((v - period / 4) * 2 * std::numbers::pi / period);
  return static_cast<float>(-std::exp2(10 * v) * swing);
}
float Elastic(float u) { return Spring(u, 0.3); }
float SlowElastic(float u) { return Spring(u, 0.45); }

// With b = 10, c = 20, d = 2 and the square curve, t = 1 gives 20 * 0.25 + 10 = 15.
template <Curve kCurve>
float In(float t, float b, float c, float d) {
  return c * kCurve(t / d) + b;
}

// Reads the curve backwards from the end: the same numbers give 20 * (1 - 0.25) + 10 = 25.
template <Curve kCurve>
float Out(float t, float b, float c, float d) {
  return c * (1 - kCurve(1 - t / d)) + b;
}

template <Curve kCurve>
float InOut(float t, float b, float c, float d) {
  // h runs from 0 to 2, one unit for each half. With the same numbers t = 0.5 gives 12.5 and t =
  // 1.5 gives 27.5; at h = 1 both branches meet in the middle.
  const float h = t / (d * 0.5f);
  return c / 2 * (h < 1 ? kCurve(h) : 2 - kCurve(2 - h)) + b;
}

}  // namespace

constexpr MathEase MathEasing::EaseLine = In<Power<1>>;
constexpr MathEase MathEasing::QuadraticEaseIn = In<Power<2>>;
constexpr MathEase MathEasing::QuadraticEaseOut = Out<Power<2>>;
constexpr MathEase MathEasing::QuadraticEaseInOut = InOut<Power<2>>;
constexpr MathEase MathEasing::CubicEaseIn = In<Power<3>>;
constexpr MathEase MathEasing::CubicEaseOut = Out<Power<3>>;
constexpr MathEase MathEasing::CubicEaseInOut = InOut<Power<3>>;
constexpr MathEase MathEasing::QuarticEaseIn = In<Power<4>>;
constexpr MathEase MathEasing::QuarticEaseOut = Out<Power<4>>;
constexpr MathEase MathEasing::QuarticEaseInOut = InOut<Power<4>>;
constexpr MathEase MathEasing::QuinticEaseIn = In<Power<5>>;
constexpr MathEase MathEasing::QuinticEaseOut = Out<Power<5>>;
constexpr MathEase MathEasing::QuinticEaseInOut = InOut<Power<5>>;
constexpr MathEase MathEasing::SinusoidalEaseIn = In<Sinusoidal>;
constexpr MathEase MathEasing::SinusoidalEaseOut = Out<Sinusoidal>;
constexpr MathEase MathEasing::SinusoidalEaseInOut = InOut<Sinusoidal>;
constexpr MathEase MathEasing::ExponentialEaseIn = In<Exponential>;
constexpr MathEase MathEasing::ExponentialEaseOut = Out<Exponential>;
constexpr MathEase MathEasing::ExponentialEaseInOut = InOut<Exponential>;
constexpr MathEase MathEasing::CircularEaseIn = In<Circular>;
constexpr MathEase MathEasing::CircularEaseOut = Out<Circular>;
constexpr MathEase MathEasing::CircularEaseInOut = InOut<Circular>;
constexpr MathEase MathEasing::ElasticEaseIn = In<Elastic>;
constexpr MathEase MathEasing::ElasticEaseOut = Out<Elastic>;
// Each half lasts only d / 2, so a period of 0.45 takes 0.225 d here, against 0.3 d in the other
// two.
constexpr MathEase MathEasing::ElasticEaseInOut = InOut<SlowElastic>;

// The table must keep the order of the Ease enum: CubicEaseOut is number 5 in both. A negative
// value turns into a huge index, so at() throws for it too.
MathEase GetEase(Ease ease) {
  using namespace MathEasing;
  // clang-format off
  static constexpr std::array kEasings{
      EaseLine,
      QuadraticEaseIn, QuadraticEaseOut, QuadraticEaseInOut,
      CubicEaseIn, CubicEaseOut, CubicEaseInOut,
      QuarticEaseIn, QuarticEaseOut, QuarticEaseInOut,
      QuinticEaseIn, QuinticEaseOut, QuinticEaseInOut,
      SinusoidalEaseIn, SinusoidalEaseOut, SinusoidalEaseInOut,
      ExponentialEaseIn, ExponentialEaseOut, ExponentialEaseInOut,
      CircularEaseIn, CircularEaseOut, CircularEaseInOut,
      ElasticEaseIn, ElasticEaseOut, ElasticEaseInOut,
  };
  // clang-format on
  return kEasings.at(static_cast<size_t>(ease));
}

}  // namespace dovra::EaseExt
