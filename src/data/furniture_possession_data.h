#pragma once

#include <algorithm>
#include <vector>

#include "net/records.h"

namespace dovra {

// The ids of the player's pieces of one furniture item at one level. Each id of AllList is in
// either PutList (it stands in a room) or FreeList.
struct FurniturePossessionData {
  int Level = 0;
  std::vector<int> AllList;
  std::vector<int> PutList;
  std::vector<int> FreeList;

  int AllNum() const { return static_cast<int>(AllList.size()); }
  int PutNum() const { return static_cast<int>(PutList.size()); }
  int FreeNum() const { return static_cast<int>(FreeList.size()); }

  // Rebuilds FreeList from the other two.
  void SetFreeFurnitureListData() {
    FreeList = AllList;
    std::erase_if(FreeList, [this](int id) { return std::ranges::count(PutList, id) > 0; });
  }
};

// The player's pieces of one furniture item.
struct FurnitureListData {
  RecordMap<FurniturePossessionData> LvListData;  // by level

  int AllNum() const {
    int sum = 0;
    for (const auto& [level, pieces] : LvListData) sum += pieces->AllNum();
    return sum;
  }
};

}  // namespace dovra
