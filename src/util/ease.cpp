#include "util/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace dovra::EaseExt {
namespace {

// A curve starts slowly and rises from 0 to 1 as u does. Its "out" kind is the same curve turned
// half round, and its "in-out" kind the two joined.
using Curve = float (*)(float u);

template <int kExponent>
float Power(float u) {
  return u * Power<kExponent - 1>(u);
}
template <>
float Power<1>(float u) {
  return u;
}

float Sinusoidal(float u) { return 1 - std::cos(u * std::numbers::pi_v<float> / 2); }
float Exponential(float u) { return std::exp2(10 * (u - 1)); }
float Circular(float u) { return 1 - std::sqrt(1 - u * u); }

float Spring(float u, double period) {
  if (u == 0 || u == 1) return u;
  const double v = u - 1.0;
  const double swing = std::sin((v - period / 4) * 2 * std::numbers::pi / period);
  return static_cast<float>(-std::exp2(10 * v) * swing);
}
float Elastic(float u) { return Spring(u, 0.3); }
float SlowElastic(float u) { return Spring(u, 0.45); }

template <Curve kCurve>
float In(float t, float b, float c, float d) {
  return c * kCurve(t / d) + b;
}

template <Curve kCurve>
float Out(float t, float b, float c, float d) {
  return c * (1 - kCurve(1 - t / d)) + b;
}

template <Curve kCurve>
float InOut(float t, float b, float c, float d) {
  const float h = t / (d * 0.5f);
  return c / 2 * (h < 1 ? kCurve(h) : 2 - kCurve(2 - h)) + b;
}

// clang-format off
constexpr std::array<MathEase, 25> kEasings{
    In<Power<1>>,
    In<Power<2>>,    Out<Power<2>>,    InOut<Power<2>>,
    In<Power<3>>,    Out<Power<3>>,    InOut<Power<3>>,
    In<Power<4>>,    Out<Power<4>>,    InOut<Power<4>>,
    In<Power<5>>,    Out<Power<5>>,    InOut<Power<5>>,
    In<Sinusoidal>,  Out<Sinusoidal>,  InOut<Sinusoidal>,
    In<Exponential>, Out<Exponential>, InOut<Exponential>,
    In<Circular>,    Out<Circular>,    InOut<Circular>,
    In<Elastic>,     Out<Elastic>,     InOut<SlowElastic>,
};
// clang-format on

}  // namespace

MathEase GetEase(Ease ease) { return kEasings.at(static_cast<size_t>(ease)); }

}  // namespace dovra::EaseExt
