#pragma once

#include "content/master/mst_furniture.h"

namespace dovra {

// How many drawings a piece has for its four directions.
enum class FurnitureDirectionType {
  Normal,    // one, mirrored in directions 2 and 3
  Reversal,  // a front and a back, mirrored likewise
  Full,      // four
};

// The geometry of a piece by its direction, 0 to 3. Any other number counts as 0.
namespace FurnitureUtility {

inline constexpr int DEF_DIRECTION_NUM = 4;

Vec3 GetDirectionSize(int d, Vec3 size);
// A part's offset from the piece's origin. `size` is that of the whole piece, turned already.
Vec3 GetDirectionPos(int d, const MstFurnitureShapeData& part, Vec3 size,
                     FurnitureDirectionType d_type);

int ResourceSetCount(FurnitureDirectionType d_type);
int ResourceSetOf(int d, FurnitureDirectionType d_type);
bool IsMirrored(int d, FurnitureDirectionType d_type);
std::string ResourceKey(int shape_id, int part, int resource_set);

}  // namespace FurnitureUtility

}  // namespace dovra
