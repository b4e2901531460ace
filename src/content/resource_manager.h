#pragma once

#include <map>
#include <string>

#include "core/local_mono_manager.h"

namespace dovra {

// Finds the animation of a thing in the loaded bundles, and binds it to the Animator of a node,
// which gets one when it has none. A binding that fails gives false and leaves the node as it was.
class ResourceManager : public LocalMonoManager<ResourceManager> {
 public:
  static constexpr char DEF_ROOM_BG_KEY[] = "BG";
  static constexpr char DEF_ROOM_FLOOR_KEY[] = "Floor";
  static constexpr char DEF_ROOM_WALL_KEY[] = "Wall";

  // "furniture_001.asset" for "f001"; empty for a key that does not end in a number.
  static std::string FindFurnitureAssetName(const std::string& ab_name);
  // Indexes the timelines of the loaded furniture bundles by their linkage names, once.
  Task InitResources();
  bool CheckFurnitureResource(const std::string& resource_id) const;
  bool GetFurnitureResource(const std::string& resource_id, Node& target) const;

  bool GetMonsterResource(int mst_species_id, Node& target) const;

  bool GetRoomResource(const std::string& type, int id, Node& target) const;
  bool GetRoomBGResource(int id, Node& target) const {
    return GetRoomResource(DEF_ROOM_BG_KEY, id, target);
  }
  bool GetRoomFloorResource(int id, Node& target) const {
    return GetRoomResource(DEF_ROOM_FLOOR_KEY, id, target);
  }
  bool GetRoomWallResource(int id, Node& target) const {
    return GetRoomResource(DEF_ROOM_WALL_KEY, id, target);
  }
  // Removes whatever animation the node shows.
  void RemoveRoomBGResource(Node& target) const;

 private:
  static constexpr int ExecMaxCount = 50;

  struct ResourceIDCache {
    std::string AssetKey;
    std::string AssetFile;
    int TimelineID = 0;
  };

  std::map<std::string, ResourceIDCache> furnitureResourcesKeyList_;  // by linkage name
  // Set only at the end, so that a run that was stopped halfway is taken up again.
  bool indexed_ = false;
};

}  // namespace dovra
