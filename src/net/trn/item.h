/*
 * Describes owned items in two forms: stacks, counted by item id, and furniture, where each piece
 * has its own id, level and place. ItemData bundles both lists. The UpdateData methods replace a
 * record as a whole.
 */
#pragma once

#include <string>

#include "net/records.h"
#include "platform/geometry.h"

namespace dovra::trn {

struct StackItemData {
  int mst_item_id = 0;
  int num = 0;
  std::string get_date;

  // Overwrites the count and does not add to it: a stack of 5 updated with one of 3 holds 3. A
  // gain has to be summed by the caller beforehand.
  void UpdateData(const StackItemData& other) { *this = other; }

  void Fields(auto& field) {
    field("mst_item_id", mst_item_id);
    field("num", num);
    field("get_date", get_date);
  }
};

struct FurniturePlacementData {
  int room_id = 0;  // 0 for a piece in storage
  Vec2 position;
  int direction = 0;

  void UpdateData(const FurniturePlacementData& other) { *this = other; }

  void Fields(auto& field) {
    field("room_id", room_id);
    field("position", position);
    field("direction", direction);
  }
};

// One owned piece of furniture.
struct FurnitureItemData {
  int id = 0;
  int mst_furniture_item_id = 0;
  int level = 0;
  FurniturePlacementData placement;
  std::string get_date;

  // Takes the other's id and placement too, so pass the record of the same piece.
  void UpdateData(const FurnitureItemData& other) { *this = other; }

  void Fields(auto& field) {
    field("id", id);
    field("mst_furniture_item_id", mst_furniture_item_id);
    field("level", level);
    field("placement", placement);
    field("get_date", get_date);
  }
};

// A bundle of items: everything held in a full load, otherwise a gain.
struct ItemData {
  // The camel case is the wire's, unlike the other names here, and has to stay.
  Records<StackItemData> stackItemData;
  Records<FurnitureItemData> furnitureItemData;

  void Fields(auto& field) {
    field("stackItemData", stackItemData);
    field("furnitureItemData", furnitureItemData);
  }
};

}  // namespace dovra::trn
