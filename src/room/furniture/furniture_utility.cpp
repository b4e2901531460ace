/*
 * Works out, without any state, how a direction changes a piece's size, its parts' offsets and the
 * drawings that stand for them.
 */
#include "room/furniture/furniture_utility.h"

#include <fmt/core.h>

namespace dovra::FurnitureUtility {

using Type = FurnitureDirectionType;

Vec3 GetDirectionSize(int d, Vec3 size) {
  // Size (2, 1, 3) becomes (1, 2, 3) in directions 1 and 3.
  return d == 1 || d == 3 ? Vec3{size.y, size.x, size.z} : size;
}

Vec3 GetDirectionPos(int d, const MstFurnitureShapeData& part, Vec3 size, Type d_type) {
  const Vec3 at = part.position;
  if (d_type == Type::Full) {
    // In a 3 by 2 piece, a 1 by 1 part at (0, 0) goes to (1, 0), (2, 1) and (0, 2) in directions
    // 1, 2 and 3.
    const Vec3 end = at + part.size;
    if (d == 1) return {std::abs(end.y - size.x), at.x, at.z};
    if (d == 2) return {std::abs(end.x - size.x), std::abs(end.y - size.y), at.z};
    if (d == 3) return {at.y, std::abs(end.x - size.y), at.z};
  } else {
    if (d == 1) return {at.y, size.y - part.size.x, at.z};
    if (d == 2) return {size.x - part.size.x, at.y, at.z};
    if (d == 3) return {at.y, at.x, at.z};
  }
  return at;
}

int ResourceSetCount(Type d_type) {
  if (d_type == Type::Full) return DEF_DIRECTION_NUM;
  return d_type == Type::Reversal ? 2 : 1;
}

// The result stays below ResourceSetCount of the same type, so it can index the bound drawings.
int ResourceSetOf(int d, Type d_type) {
  if (d_type == Type::Full) return d >= 0 && d < DEF_DIRECTION_NUM ? d : 0;
  return d_type == Type::Reversal && (d == 1 || d == 2) ? 1 : 0;
}

// With Reversal, directions 0 to 3 show set 0, set 1, set 1 mirrored and set 0 mirrored.
bool IsMirrored(int d, Type d_type) { return d_type != Type::Full && (d == 2 || d == 3); }

std::string ResourceKey(int shape_id, int part, int resource_set) {
  return fmt::format("F{0}_{1}_{2}", shape_id, part, resource_set);
}

}  // namespace dovra::FurnitureUtility
