#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "sandbox/game/find.h"
#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"

// The client sends the pieces and rooms that it changed, so the whole house is checked again here,
// cell by cell, from the same master shapes that the client places them by.

namespace sandbox {
namespace {

constexpr int kSide = 11;  // the 9 x 9 floor and the two walls
constexpr int kFloorSide = 9;
constexpr int kLayers = 3;
constexpr int kMaxBlocked = 70;
constexpr int kRequiredKinds[] = {1, 2, 3, 4};  // breaker, post box, bed, chest
constexpr int kFloors = 20;
constexpr int kWalls = 19;
constexpr int kBackdrops = 18;

struct Node {
  bool blocked = false;  // monsters may not enter
  bool taken = false;    // by a standing piece
  bool tiled = false;    // by a piece that lies on the floor
};
using Grid = std::array<Node, kSide * kSide * kLayers>;

struct Offset {
  float x;
  float y;
};

MstVector Turned(int direction, MstVector size) {
  if (direction == 1 || direction == 3) std::swap(size.x, size.y);
  return size;
}

// A piece that has a drawing for every direction is turned; any other is mirrored. The client
// tells them apart by their drawings: of the sample shapes, exactly those of several parts have one
// for every direction.
Offset PartOffset(int direction, const MstShapePart& part, MstVector whole, bool turned) {
  const auto [px, py, pz] = part.position;
  const auto [sx, sy, sz] = part.size;
  const float w = whole.x;
  const float d = whole.y;
  if (turned) {
    if (direction == 1) return {std::abs(sy + py - w), px};
    if (direction == 2) return {std::abs(sx + px - w), std::abs(sy + py - d)};
    if (direction == 3) return {py, std::abs(sx + px - d)};
  } else {
    if (direction == 1) return {py, d - sx};
    if (direction == 2) return {w - sx, py};
    if (direction == 3) return {py, px};
  }
  return {px, py};
}

bool IsFlat(const MstShapePart& part) { return part.position.z == 0 && part.size.z == 0; }

const MstShape& ShapeOf(Game game, const Furniture& piece) {
  const auto* kind = Find(game.master.furniture, &MstFurniture::id, piece.mst_furniture_item_id);
  const auto* shape = kind ? Find(game.master.shapes, &MstShape::id, kind->shape) : nullptr;
  Require(shape, "その家具は使えません。");
  return *shape;
}

// Checks that the piece fits in the room beside the pieces marked so far, and marks it.
void Place(Game game, const Furniture& piece, Grid& grid) {
  const MstShape& shape = ShapeOf(game, piece);
  const Placement& at = piece.placement;
  Require(at.direction >= 0 && at.direction <= 3, kMalformed);
  // A wall piece hangs on the wall at x = 9 facing 0, or on the one at y = 9 facing 3, as the
  // editor puts it; nowhere else would it reach into a wall.
  Require(!shape.wall || (at.direction == 0 && at.position.x == kFloorSide - 1) ||
              (at.direction == 3 && at.position.y == kFloorSide - 1),
          "壁に掛かっていない家具があります。");
  // A wall piece reaches into the wall that it hangs on.
  const int x_limit = shape.wall && at.direction == 0 ? kSide : kFloorSide;
  const int y_limit = shape.wall && at.direction != 0 ? kSide : kFloorSide;
  const MstVector whole = Turned(at.direction, shape.size);
  for (const MstShapePart& part : shape.parts) {
    const MstVector size = Turned(at.direction, part.size);
    const float height = size.z == 0 ? 1 : size.z;
    const Offset offset = PartOffset(at.direction, part, whole, shape.parts.size() > 1);
    for (float k = 0; k < height; ++k) {
      for (float j = 0; j < size.y; ++j) {
        for (float i = 0; i < size.x; ++i) {
          const int x = static_cast<int>(static_cast<float>(at.position.x) + offset.x + i);
          const int y = static_cast<int>(static_cast<float>(at.position.y) + offset.y + j);
          const int z = static_cast<int>(part.position.z + k);
          Require(x >= 0 && y >= 0 && z >= 0 && x < x_limit && y < y_limit && z < kLayers,
                  "部屋からはみ出している家具があります。");
          Node& node = grid[x + kSide * y + kSide * kSide * z];
          Require(!(IsFlat(part) ? node.tiled : node.taken), "重なっている家具があります。");
          node.blocked |= part.no_entry;
          node.taken |= !part.add_placement;
          node.tiled |= IsFlat(part);
        }
      }
    }
  }
}

int BlockedFloorCells(const Grid& grid) {
  int count = 0;
  for (int y = 0; y < kFloorSide; ++y) {
    for (int x = 0; x < kFloorSide; ++x) count += grid[x + kSide * y].blocked;
  }
  return count;
}

// The name that the client shows for a room that has none.
std::string DefaultRoomName(const RoomPosition& at) {
  return fmt::format("{}階 {}:{}", at.z >= 0 ? at.z + 1 : at.z, at.x, at.y);
}

void RequireHouse(Game game) {
  const World& world = game.world;
  std::map<int, Grid> grids;
  for (const Furniture& piece : world.items.furniture) {
    if (piece.placement.room_id != 0) Place(game, piece, grids[piece.placement.room_id]);
  }
  for (const int kind : kRequiredKinds) {
    const bool placed = std::ranges::any_of(world.items.furniture, [&](const Furniture& piece) {
      const auto* mst = Find(game.master.furniture, &MstFurniture::id, piece.mst_furniture_item_id);
      return piece.placement.room_id != 0 && mst->subcategory == kind;
    });
    if (placed) continue;
    const auto* sub = Find(game.master.furniture_subcategories, &MstFurnitureSubcategory::id, kind);
    const std::string name = sub ? sub->name : "";
    throw Refusal(
        fmt::format("{0}が設置されていません。\r\n部屋には、最低一つの{0}が必要です。", name));
  }
  for (const Room& room : world.rooms) {
    if (BlockedFloorCells(grids[room.id]) <= kMaxBlocked) continue;
    const std::string name = room.name.empty() ? DefaultRoomName(room.position) : room.name;
    throw Refusal(fmt::format("{}の部屋は家具の配置限界を超えています。", name));
  }
}

// A look that a room takes must be held once for every room that uses it. Those already in use are
// not counted again, so that a house whose looks were lost can still be furnished.
void RequireLooks(const World& world, const std::set<int>& taken) {
  for (const int item : taken) {
    const auto uses = std::ranges::count_if(world.rooms, [&](const Room& room) {
      return room.floor_mst_item_id == item || room.wall_mst_item_id == item ||
             room.background_mst_item_id == item;
    });
    Require(HeldCount(world, item) >= uses, "内装のアイテムが足りません。");
  }
}

// Puts a new look into a room, and notes it. 0 is the default floor or wall, or no backdrop, and -1
// no wall: the editor offers them to everyone, and they take no item.
void TakeLook(Game game, int& look, int mst_item_id, int subcategory, std::set<int>& taken) {
  if (look == mst_item_id) return;
  const bool is_default = mst_item_id == 0 || (subcategory == kWalls && mst_item_id == -1);
  if (!is_default) {
    const auto* item = Find(game.master.items, &MstItem::id, mst_item_id);
    Require(item && item->subcategory == subcategory, "その内装は使えません。");
    taken.insert(mst_item_id);
  }
  look = mst_item_id;
}

}  // namespace

Room& OwnRoom(Game game, int room_id) {
  Room* room = Find(game.world.rooms, &Room::id, room_id);
  Require(room, "その部屋は見つかりません。");
  return *room;
}

void ChangeLayout(Game game, const std::vector<Furniture>& pieces, const std::vector<Room>& rooms) {
  for (const Furniture& changed : pieces) {
    Furniture* piece = Find(game.world.items.furniture, &Furniture::id, changed.id);
    Require(piece, "所持していない家具があります。");
    if (changed.placement.room_id != 0) OwnRoom(game, changed.placement.room_id);
    // Back in storage, a piece keeps no cell.
    piece->placement = changed.placement.room_id == 0 ? Placement{} : changed.placement;
  }
  std::set<int> taken;
  for (const Room& changed : rooms) {
    Room& room = OwnRoom(game, changed.id);
    TakeLook(game, room.floor_mst_item_id, changed.floor_mst_item_id, kFloors, taken);
    TakeLook(game, room.wall_mst_item_id, changed.wall_mst_item_id, kWalls, taken);
    TakeLook(game, room.background_mst_item_id, changed.background_mst_item_id, kBackdrops, taken);
  }
  RequireHouse(game);
  RequireLooks(game.world, taken);
  CountDeed(game, Mission::kPlaceFurniture);
}

}  // namespace sandbox
