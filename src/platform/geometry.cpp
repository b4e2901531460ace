/*
 * Builds, inverts and bounds affine maps; the lighter operations stay inline in the header.
 */
#include "platform/geometry.h"

#include <initializer_list>

namespace dovra {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  // Without the sine and cosine, an unturned map has exact zeros off its diagonal.
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(degrees * kDegreesToRadians);
  const float sin = std::sin(degrees * kDegreesToRadians);
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
  // A zero scale on either axis gives determinant 0, which must not be divided by. The zero axes
  // returned here drop the point, so whatever is mapped lands on (1e9, 1e9).
  if (std::fabs(determinant) < 1e-12f) return {{}, {}, {1e9f, 1e9f}};
  Affine inverse{Vec2{y_axis.y, -x_axis.y} / determinant, Vec2{-y_axis.x, x_axis.x} / determinant};
  // From p = A * q + origin follows q = A' * p - A' * origin, where A' is the inverse of A.
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  Rect bounds{Apply(rect.min), Apply(rect.min)};
  // A turn can make any corner the outermost, so all four are mapped.
  for (const Vec2 corner : {Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}}) {
    const Vec2 p = Apply(corner);
    bounds.min = {std::fmin(bounds.min.x, p.x), std::fmin(bounds.min.y, p.y)};
    bounds.max = {std::fmax(bounds.max.x, p.x), std::fmax(bounds.max.y, p.y)};
  }
  return bounds;
}

}  // namespace dovra
