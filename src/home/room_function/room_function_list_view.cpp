/*
 * Fills the grid of room functions from the master data and the store. Each build gives all cells
 * back to their two managers, then walks the ids from 1 to kCells and takes either a function cell
 * or an empty one for each, so a cell's place follows from its id.
 */
#include "home/room_function/room_function_list_view.h"

#include "content/master/master_data.h"
#include "core/const_setting.h"
#include "data/dovra_data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/room_function/room_function_texts.h"
#include "platform/format.h"
#include "skin/pictures.h"

namespace dovra {

void RoomFunctionListItem::SetView(int mst_function_id, const std::string& name,
                                   const std::string& icon) {
  mstFunctionID_ = mst_function_id;
  functionName_->SetText(name);
  functionIcon_->SetSprite(skin::IconSprite(icon));
  // ResetItem leaves the icon fully transparent, so a reused cell would stay without a visible
  // icon if the colour were not restored here.
  functionIcon_->SetColor(kWhite);
}

void RoomFunctionListItem::ResetItem() {
  mstFunctionID_ = 0;
  functionName_->SetText("");
  functionIcon_->SetSprite({});
  functionIcon_->SetColor(kWhite.WithAlpha(0));
}

void RoomFunctionListView::SetView() {
  node().SetActive(true);
  // Both managers are emptied first; otherwise a second call would add nine more cells behind the
  // old ones.
  functionListManager_.ReleaseAllLink();
  emptyListManager_.ReleaseAllLink();
  const Ref<DovraDataManager> store = DovraDataManager::instance();
  for (int id = 1; id <= kCells; ++id) {
    const auto master = MasterData::GetRoomFunctionData(id);
    if (id <= ConstSetting::RoomFunction::ExtensionCapacity && master &&
        store->GetRoomFunctionData(id)) {
      const Ref<RoomFunctionListItem> cell = functionListManager_.GetEmptyChildTail();
      // The unit table is indexed by function id and read only once the id has passed the upper
      // bound above. A value of 12 appears on the line below the name, directly followed by its
      // unit.
      const std::string unit = ConstSetting::DEF_ROOMFUNCTION_UNIT[id];
      cell->SetView(id, Format("{0}\n{1}{2}", master->name, RoomFunctionValue(id, false), unit),
                    Format("room_function_{0}", id));
      cell->node().SetActive(true);
    } else {
      emptyListManager_.GetEmptyChildTail()->SetActive(true);
    }
  }
}

}  // namespace dovra
