#pragma once

namespace dovra {

enum class Ease {
  Line,
  QuadraticEaseIn,
  QuadraticEaseOut,
  QuadraticEaseInOut,
  CubicEaseIn,
  CubicEaseOut,
  CubicEaseInOut,
  QuarticEaseIn,
  QuarticEaseOut,
  QuarticEaseInOut,
  QuinticEaseIn,
  QuinticEaseOut,
  QuinticEaseInOut,
  SinusoidalEaseIn,
  SinusoidalEaseOut,
  SinusoidalEaseInOut,
  ExponentialEaseIn,
  ExponentialEaseOut,
  ExponentialEaseInOut,
  CircularEaseIn,
  CircularEaseOut,
  CircularEaseInOut,
  ElasticEaseIn,
  ElasticEaseOut,
  ElasticEaseInOut,
};

namespace EaseExt {

// The value at time t of something that starts at b and changes by c over the duration d > 0.
// The exponential kinds miss one or both ends by about c / 1000.
using MathEase = float (*)(float t, float b, float c, float d);

namespace MathEasing {
extern const MathEase EaseLine;
extern const MathEase QuadraticEaseIn, QuadraticEaseOut, QuadraticEaseInOut;
extern const MathEase CubicEaseIn, CubicEaseOut, CubicEaseInOut;
extern const MathEase QuarticEaseIn, QuarticEaseOut, QuarticEaseInOut;
extern const MathEase QuinticEaseIn, QuinticEaseOut, QuinticEaseInOut;
extern const MathEase SinusoidalEaseIn, SinusoidalEaseOut, SinusoidalEaseInOut;
extern const MathEase ExponentialEaseIn, ExponentialEaseOut, ExponentialEaseInOut;
extern const MathEase CircularEaseIn, CircularEaseOut, CircularEaseInOut;
extern const MathEase ElasticEaseIn, ElasticEaseOut, ElasticEaseInOut;
}  // namespace MathEasing

// Throws for a value that is no Ease.
MathEase GetEase(Ease ease);

}  // namespace EaseExt
}  // namespace dovra
