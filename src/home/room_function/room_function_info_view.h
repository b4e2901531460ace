#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/item_possession_data.h"
#include "util/list_manager.h"

namespace dovra {

class FurnitureIconView;
class TabStrip;
class TimerData;
struct MstRoomFunctionData;
namespace trn {
struct FurnitureItemData;
struct RoomFunctionData;
}  // namespace trn
namespace ui {
class Countdown;
class Image;
class ScrollView;
class Text;
}  // namespace ui

// A part of a function's value: a title, the amount, and the item that gives it. A running boost
// counts down to its end.
class RoomEffectListItem : public Component, public IListItemBase {
 public:
  Widget Layout();

  // The item's name is shown only when there is one.
  void SetView(const std::string& title, const std::string& effect_num,
               const std::string& item_num = "");
  void SetTime(std::shared_ptr<TimerData> timer_data);
  void ResetItem() override;

  // Whether the countdown area is shown, and whether it counts.
  bool TimerObject() const;
  bool Counting() const;

 private:
  Ref<ui::Text> titleText_, itemNameText_, effectNumText_;
  Ref<Node> timeField_;
  Ref<ui::Countdown> timeText_;
  std::shared_ptr<TimerData> timerData_;
};

// A held item that boosts the function: what it does for how long, how many are held, and the
// buttons to use it and to read about it.
class RoomBoostItemListItem : public Component, public IListItemBase {
 public:
  // Gets the row's item and its item function.
  using UseAction = Callback<void(int, int)>;

  explicit RoomBoostItemListItem(UseAction on_use) : onUse_(std::move(on_use)) {}
  Widget Layout();

  // An item whose effects do not fit the function leaves the row blank.
  void SetView(const ItemPossessionData& item_data, int mst_item_function_id, int item_cap,
               const std::string& unit);
  void ResetItem() override;

  int MstItemID() const { return mstItemID_; }
  int FunctionID() const { return functionID_; }

 private:
  void OnClick_UseItem() { onUse_(mstItemID_, functionID_); }
  void OnClick_OpenItemInfo() const;

  UseAction onUse_;
  Ref<ui::Text> itemNameText_, itemNumText_, effectText_;
  Ref<ui::Image> itemIconImage_;
  Ref<Node> useButton_;  // with the info button; a blank row has neither
  int mstItemID_ = 0;
  int functionID_ = 0;
};

// One room function in full: its value and the parts it is made of, the furniture that gives it,
// the running boost and the items that can boost it.
class RoomFunctionInfoView : public Component {
 public:
  explicit RoomFunctionInfoView(RoomBoostItemListItem::UseAction on_use)
      : onUse_(std::move(on_use)) {}
  Widget Layout();

  // Shows a function that the master data knows.
  void SetView(int mst_room_function_id);
  // Shows the same function again, from the store as it is now; nothing while none is shown.
  void UpdateView();
  void ResetView();

  // Whether a row counts down to the end of a boost.
  bool Refreshing() const;
  // The unit of the function shown.
  const std::string& CurrentUnit() const { return currentUnit_; }
  // Null while none is shown.
  const std::shared_ptr<const MstRoomFunctionData>& CurrentMstRoomFunctionData() const {
    return currentMstRoomFunctionData_;
  }

 private:
  // The items of the function's two kinds of boost item, 305 and 306, by tab.
  void OnClick_BoostTab(int mst_item_function_id);
  void InfoView(int id);
  // The piece that gives the function, and its part of the value.
  void ShowFurniture(float furniture_amount, const std::shared_ptr<TimerData>& furniture_timer);
  void ShowBoost(const std::shared_ptr<TimerData>& timer, float amount,
                 const std::string& add_limit_date);
  Ref<RoomEffectListItem> AddEffectRow(const std::string& title, float amount,
                                       const std::string& item_name = "");
  void CountDown(RoomEffectListItem& row, std::shared_ptr<TimerData> timer);
  void GetItemData(int mst_item_function_id);

  RoomBoostItemListItem::UseAction onUse_;
  Ref<ui::Text> functionNameText_, functionNumText_, itemNameText_, itemInfoText_;
  Ref<ui::ScrollView> itemListScrollRect_;
  Ref<Node> effectList_, itemList_, noItemView_;
  Ref<FurnitureIconView> itemView_;
  Ref<TabStrip> boostBreakerTabSet_;
  ListManager<RoomEffectListItem> roomEffectListManager_;
  ListManager<RoomBoostItemListItem> roomBoostListManager_;

  std::shared_ptr<const MstRoomFunctionData> currentMstRoomFunctionData_;
  std::shared_ptr<trn::RoomFunctionData> currentRoomFunctionData_;
  std::shared_ptr<trn::FurnitureItemData> currentFurnitureItemData_;
  std::string currentUnit_;
  int currentItemFunctionID_ = 0;
  ItemRows roomBoostItemList_;
};

}  // namespace dovra
