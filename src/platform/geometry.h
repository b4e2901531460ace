/*
 * Small value types for plane geometry and colour, with their arithmetic inline. Vec2 is the base:
 * Rect is a pair of corners, and Affine is two axes and an origin, so mapping a point comes down
 * to scaling and adding vectors. Nothing here checks or clamps its input: a Rect may be inverted,
 * and a colour may leave 0 to 1.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace dovra {

struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  // Axis 0 is x, axis 1 is y.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  // An axis other than 0 reads y.
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
  float length() const { return std::sqrt(x * x + y * y); }

  // Hands over each coordinate under its key. The references are mutable because the same function
  // serves a reader that assigns and a writer that only looks.
  void Fields(auto& field) {
    field("x", x);
    field("y", y);
  }
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  bool operator==(const Vec3&) const = default;
  constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }

  void Fields(auto& field) {
    field("x", x);
    field("y", y);
    field("z", z);
  }
};

struct Rect {
  Vec2 min;
  Vec2 max;

  bool operator==(const Rect&) const = default;
  constexpr Vec2 size() const { return max - min; }
  constexpr Vec2 center() const { return (min + max) * 0.5f; }
  // Also true when max lies before min, which is the form in which Intersect returns rectangles
  // that do not meet.
  constexpr bool empty() const { return max.x <= min.x || max.y <= min.y; }
  // Half-open: of two rectangles that share an edge, only the one that begins there contains a
  // point on it.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
  }
  // The x spans 0 to 1 and 3 to 4 give min 3 and max 1. Such a result is inverted, not zeroed, so
  // test it with empty() before using its size.
  Rect Intersect(const Rect& other) const {
    return {{std::fmax(min.x, other.min.x), std::fmax(min.y, other.min.y)},
            {std::fmin(max.x, other.max.x), std::fmin(max.y, other.max.y)}};
  }
};

// Distances inward from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float each) { return {each, each, each, each}; }
  // The width and the height that the insets take away together.
  constexpr Vec2 total() const { return {left + right, top + bottom}; }
};

// Maps the point p to x_axis * p.x + y_axis * p.y + origin.
struct Affine {
  // The defaults make the identity map.
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin;

  // Scales first, then turns counter-clockwise, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});
  bool operator==(const Affine&) const = default;

  constexpr Vec2 ApplyToVector(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
  constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
  // The result applies `inner` first.
  constexpr Affine operator*(const Affine& inner) const {
    // The inner axes are directions, so they take no origin; the inner origin is a point and takes
    // it.
    return {ApplyToVector(inner.x_axis), ApplyToVector(inner.y_axis), Apply(inner.origin)};
  }
  // A map that flattens the plane has no inverse; it gives one that sends everything far away.
  Affine Inverse() const;
  Rect Bounds(const Rect& rect) const;
  // The greatest stretch in any direction as long as the axes stand at right angles, as From makes
  // them. A sheared map can stretch a diagonal further.
  float MaxScale() const { return std::fmax(x_axis.length(), y_axis.length()); }
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // Takes red from the highest of three bytes: 0xFF8000 gives r = 1, g = 128 / 255 and b = 0.
    // Bits above these 24 are ignored.
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  bool operator==(const Color&) const = default;
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr float kDegreesToRadians = 0.017453292f;

}  // namespace dovra
