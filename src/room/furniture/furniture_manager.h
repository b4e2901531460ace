#pragma once

#include <memory>

#include "core/local_mono_manager.h"
#include "net/records.h"
#include "room/furniture/furniture_view_data.h"

namespace dovra {

// The furniture of the whole house, by room. It wakes after RoomManager.
class FurnitureManager : public LocalMonoManager<FurnitureManager> {
 public:
  // How many cells of a floor furniture may block.
  static constexpr int MaxFurnituresPutNum = 70;

  // Every house needs one placed piece of each. The numbers are their sub-categories.
  enum class CheckRequiredFurniture { OK, NoBreaker, NoPost, NoBed, NoChest };

  struct LayoutChanges {
    Records<trn::FurnitureItemData> pieces;
    CheckRequiredFurniture check = CheckRequiredFurniture::OK;
  };

  // Lists the piece under its current room only, and a gate's twin under the twin's.
  void AddViewFurniture(std::shared_ptr<FurnitureViewData> fvd);
  // Its twin goes with it.
  void RemoveOfListViewFurniture(std::shared_ptr<FurnitureViewData> fvd);
  // A piece that was taken out stays in its room's list, with no current room, until it is saved.
  Records<FurnitureViewData> GetDisplayFurnitures(int room_id) const;
  int GetFurnituresNum(int room_id) const;

  // One piece a frame; the furniture animations must be indexed.
  Task InitFurnituresDirectionType();
  void SetAllFurnituresNode() const;

  // ---- For the layout editor

  // The listed view data of the piece, or else a new one that is in no room and no list.
  std::shared_ptr<FurnitureViewData> GetFurnitureViewData(int f_item_data_id) const;
  // Takes a piece of that kind out of storage; null when none is free.
  std::shared_ptr<FurnitureViewData> GeyEditFurnitureData(int mst_furnitures_item_id, int level);

  // What to save. The next two follow when the server has taken it.
  LayoutChanges GetUpdateFurnituresData();
  void UpdateFurnituresData();
  void RemoveViewFurnitures();
  // Undoes what is not saved.
  void RemoveUpdateFurnituresData();

 protected:
  void Initialize() override;

 private:
  Records<FurnitureViewData> AllFurnitures() const;

  OrderedMap<int, Records<FurnitureViewData>> Furnitures_;
  Records<FurnitureViewData> updateFurnitures_;
};

}  // namespace dovra
