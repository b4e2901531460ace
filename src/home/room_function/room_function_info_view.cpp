/*
 * Shows one room function in detail: its value, the furniture behind it, the boosts with their
 * countdowns, and the items that can boost it. SetView remembers the function and InfoView
 * rebuilds the view from the house's data, so a countdown's end or a used item only has to call
 * UpdateView. The rows are released and taken again on each rebuild, and reset themselves before
 * they are filled. ResetView forgets the function, after which UpdateView does nothing until the
 * next SetView.
 */
#include "home/room_function/room_function_info_view.h"

#include <algorithm>

#include "content/master/master_data.h"
#include "content/widgets/furniture_icon_view.h"
#include "core/dialog/dialog_manager.h"
#include "data/dovra_data_manager.h"
#include "data/saturate.h"
#include "data/timer_manager.h"
#include "engine/ui/countdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "home/room_function/room_function_texts.h"
#include "panels/list/generic_item_list.h"
#include "panels/list/tab_strip.h"
#include "platform/format.h"
#include "room/room_scene.h"

namespace dovra {
namespace {

namespace RoomFunction = ConstSetting::RoomFunction;
namespace ItemFunction = ConstSetting::StackItemFunctionID;

constexpr Vec2 DEf_ICON_SIZE{140, 120};

// A rate kept in hundredths of a per cent, as a whole per cent.
float Percent(float hundredths) { return static_cast<float>(RoundToEven(hundredths * 0.01)); }

// item_function picks the items to list under the function. A function that AmountsOf does not
// handle leaves all three at 0.
struct Amounts {
  float furniture = 0;  // F: what the furniture gives
  float boost = 0;      // B: what the running boost adds
  int item_function = 0;
};

Amounts AmountsOf(const trn::RoomFunctionData& function) {
  switch (function.mst_room_function_id) {
    case RoomFunction::HealStamina:
      // Base and furniture are added before rounding: 240 and 240 make 4.8, shown as 5, where
      // rounding each first would give 4.
      return {Percent(function.base_value + function.furniture_value), Percent(function.add_value),
              ItemFunction::BoostHealStamina};
    case RoomFunction::LightenMood:
      // Unlike the two healing functions, the lightening ones leave base_value out.
      return {Percent(function.furniture_value), Percent(function.add_value),
              ItemFunction::BoostLightenMood};
    case RoomFunction::LightenSatiety:
      return {Percent(function.furniture_value), Percent(function.add_value),
              ItemFunction::BoostLightenSatiety};
    case RoomFunction::HealMood:
      return {Percent(function.base_value + function.furniture_value), Percent(function.add_value),
              ItemFunction::BoostHealMood};
    case RoomFunction::ItemCapacity:
      // Capacities are plain counts, so they do not go through Percent.
      return {function.furniture_value, function.add_value, ItemFunction::BoostItemPossesion};
    case RoomFunction::ExtensionCapacity:
      // The boost is that of BoostCapacity, and the items are those of the chosen tab.
      return {function.add_value, 0, ItemFunction::ActivatBreaker};
    default:
      return {};
  }
}

}  // namespace

// ---- RoomEffectListItem

void RoomEffectListItem::SetView(const std::string& title, const std::string& effect_num,
                                 const std::string& item_num) {
  // A row may have served another effect before; the reset stops its old countdown and hides the
  // time field.
  ResetItem();
  titleText_->SetText(title);
  effectNumText_->SetText(effect_num);
  itemNameText_->SetText(item_num);
  itemNameText_->node().SetActive(!item_num.empty());
}

void RoomEffectListItem::SetTime(std::shared_ptr<TimerData> timer_data) {
  // Call this after SetView, whose reset would take the countdown away again.
  timeField_->SetActive(true);
  // The end time is read before the pointer is moved into the row.
  timeText_->CountTo(timer_data->EndTime());
  timerData_ = std::move(timer_data);
}

bool RoomEffectListItem::TimerObject() const { return timeField_->active(); }
bool RoomEffectListItem::Counting() const { return timeText_->running(); }

void RoomEffectListItem::ResetItem() {
  for (const auto& text : {titleText_, itemNameText_, effectNumText_}) text->SetText("");
  // The countdown is stopped before its text is cleared, so that it does not write into the
  // emptied field.
  timeText_->Stop();
  timeText_->node().Get<ui::Text>()->SetText("");
  timerData_ = nullptr;
  itemNameText_->node().SetActive(false);
  timeField_->SetActive(false);
}

// ---- RoomBoostItemListItem

void RoomBoostItemListItem::SetView(const ItemPossessionData& item_data, int mst_item_function_id,
                                    int item_cap, const std::string& unit) {
  // The id is 0 from here until the row is filled. Each early return below leaves it so, and
  // GetItemData hides a row with id 0.
  ResetItem();
  if (!item_data.MstData) return;
  const auto effects = MasterData::GetStackItemEffects(item_data.MstData->mst_item_effect_group_id);
  const auto* listed = effects ? effects->Find(mst_item_function_id) : nullptr;
  const auto amount = RoomBoostAmount(mst_item_function_id);
  // The card has room for one effect, so an item with none or several for this function is not
  // shown.
  if (!listed || listed->size() != 1 || !amount) return;
  effectText_->SetText(
      Format("{0} {1}{2}", BoostRowPeriodText(listed->front()->value), *amount, unit));
  itemNumText_->SetText(Format("所持数{0}/{1}", item_data.PossessionNum(), item_cap));
  itemNameText_->SetText(item_data.ItemName());
  ShowItemIcon(item_data.MstData, *itemIconImage_);
  mstItemID_ = item_data.MstItemID();
  functionID_ = mst_item_function_id;
  // Reached only with the item and function ids set, so the button is not offered on an empty
  // card.
  useButton_->SetActive(true);
}

void RoomBoostItemListItem::ResetItem() {
  mstItemID_ = functionID_ = 0;
  for (const auto& text : {itemNameText_, itemNumText_, effectText_}) text->SetText("");
  itemIconImage_->SetSprite({});
  useButton_->SetActive(false);
}

void RoomBoostItemListItem::OnClick_OpenItemInfo() const {
  if (const auto item = MasterData::GetStackItemData(mstItemID_)) {
    DialogManager::ShowInfoDialog("アイテム詳細", item->name, item->description);
  }
}

// ---- RoomFunctionInfoView

void RoomFunctionInfoView::SetView(int mst_room_function_id) {
  const auto master = MasterData::GetRoomFunctionData(mst_room_function_id);
  // An unknown id changes nothing: the function shown before stays.
  if (!master) return;
  currentMstRoomFunctionData_ = master;
  InfoView(mst_room_function_id);
}

void RoomFunctionInfoView::UpdateView() {
  // A boost may end, and a reply come, after the player has left the view.
  if (currentMstRoomFunctionData_) InfoView(currentMstRoomFunctionData_->id);
}

bool RoomFunctionInfoView::Refreshing() const {
  // True as long as at least one row on show is still counting down.
  return std::ranges::any_of(roomEffectListManager_.GetActiveList(),
                             [](const Ref<RoomEffectListItem>& row) { return row->Counting(); });
}

void RoomFunctionInfoView::ResetView() {
  for (const auto& text : {functionNameText_, functionNumText_, itemNameText_, itemInfoText_}) {
    text->SetText("");
  }
  // With this null, a late reply or a timer's end finds no function in UpdateView and leaves the
  // emptied view alone.
  currentMstRoomFunctionData_ = nullptr;
  currentRoomFunctionData_ = nullptr;
  currentFurnitureItemData_ = nullptr;
  // The rows stop their countdowns.
  roomEffectListManager_.ReleaseAllLink();
  roomBoostListManager_.ReleaseAllLink();
  boostBreakerTabSet_->node().SetActive(false);
  itemView_->Reset();
}

void RoomFunctionInfoView::InfoView(int id) {
  // The old rows go first, so a rebuild does not append to them.
  roomEffectListManager_.ReleaseAllLink();
  roomBoostListManager_.ReleaseAllLink();
  const Ref<DovraDataManager> store = DovraDataManager::instance();
  const auto function = store->GetRoomFunctionData(id);
  // Without a record in the house's data the two lists stay empty, and the name and value keep
  // what they showed.
  if (!function) return;
  currentRoomFunctionData_ = function;
  const Ref<TimerManager> timers = TimerManager::instance();
  const auto timer = timers->GetTimerData(TimerType::RoomFunction, id);
  // Set before any row is made, because AddEffectRow and GetItemData both put the unit into their
  // texts.
  currentUnit_ = ConstSetting::DEF_ROOMFUNCTION_UNIT[id];
  const Amounts amounts = AmountsOf(*function);
  const bool extension = id == RoomFunction::ExtensionCapacity;
  // In a friend's house the shares and the furniture are taken from the host's data.
  const bool visiting = RoomScene::isOtherDataMode();

  if (extension) {
    // The three shares of the monster capacity.
    const auto player = store->GetPlayerData(visiting);
    AddEffectRow("爵位", player ? static_cast<float>(
                                      ConstSetting::DEF_ADD_MONSTER_CAPACITYS[player->knighthood])
                                : 0);
    AddEffectRow("部屋数", static_cast<float>(store->GetMonsterMapCapacityOfRoom(visiting)));
    AddEffectRow("友達数", static_cast<float>(store->GetMonsterMapCapacityOfFriends(visiting)));
  }
  functionNameText_->SetText(currentMstRoomFunctionData_->name);
  functionNumText_->SetText(
      ValueText(static_cast<float>(RoomFunctionValue(id, false)), currentUnit_));
  // The timer found for this id belongs to the furniture row for the capacity function, and to the
  // boost row below for the others.
  ShowFurniture(amounts.furniture, extension ? timer : nullptr);

  boostBreakerTabSet_->node().SetActive(extension);
  if (extension) {
    // The breaker's tab is chosen on each rebuild, so the tab and the item list start out in
    // agreement.
    boostBreakerTabSet_->Select(ItemFunction::ActivatBreaker);
    GetItemData(ItemFunction::ActivatBreaker);
    // The capacity boost is a room function of its own, with its own amount, end date and timer,
    // so it is looked up separately. Without its record there is no boost row.
    const auto capacity = store->GetRoomFunctionData(RoomFunction::BoostCapacity);
    if (!capacity) return;
    ShowBoost(timers->GetTimerData(TimerType::RoomFunction, RoomFunction::BoostCapacity),
              capacity->add_value, capacity->add_limit_date);
  } else {
    GetItemData(amounts.item_function);
    ShowBoost(timer, amounts.boost, function->add_limit_date);
  }
}

void RoomFunctionInfoView::ShowFurniture(float furniture_amount,
                                         const std::shared_ptr<TimerData>& furniture_timer) {
  // Stays null unless both the piece and its master data are found.
  currentFurnitureItemData_ = nullptr;
  const auto piece = DovraDataManager::instance()->GetFurnitureData(
      currentRoomFunctionData_->furniture_item_id, RoomScene::isOtherDataMode());
  const auto master =
      piece ? MasterData::GetFurnitureItemData(piece->mst_furniture_item_id) : nullptr;
  itemView_->Reset();
  itemView_->node().SetActive(master != nullptr);
  if (!master) {
    // Two cases end here: a piece that the master data does not know gives the error text, and no
    // piece at all gives the hint to place one. Neither adds a furniture row.
    itemNameText_->SetText(piece ? "エラー" : "設置されていません。");
    itemInfoText_->SetText(piece ? "データに存在しない家具が設定されています。"
                                 : "対象の効果のある家具を設置してください。");
    return;
  }
  itemView_->ViewIcon(*master, DEf_ICON_SIZE);
  const std::string name = ItemPossessionData::MakeFurnitureName(master->name, piece->level);
  itemNameText_->SetText(name);
  itemInfoText_->SetText(master->description);
  const Ref<RoomEffectListItem> row = AddEffectRow("家具機能", furniture_amount, name);
  // The breaker's own boost is the furniture's part of the capacity.
  if (furniture_timer && currentRoomFunctionData_->add_value != 0 &&
      !currentRoomFunctionData_->add_limit_date.empty()) {
    // Reached only with a timer, an amount other than 0 and an end date. Otherwise the furniture
    // row stands without a time.
    CountDown(*row, furniture_timer);
  }
  currentFurnitureItemData_ = piece;
}

void RoomFunctionInfoView::ShowBoost(const std::shared_ptr<TimerData>& timer, float amount,
                                     const std::string& add_limit_date) {
  // A boost counts as running only with all three: a timer, an amount and an end date. If one is
  // lacking no row is added, so a boost of 0 is not listed.
  if (!timer || amount == 0 || add_limit_date.empty()) return;
  CountDown(*AddEffectRow("強化機能", amount), timer);
}

Ref<RoomEffectListItem> RoomFunctionInfoView::AddEffectRow(const std::string& title, float amount,
                                                           const std::string& item_name) {
  // Rows are appended, so the order of the calls is the order on screen: the capacity shares, the
  // furniture, then the boost.
  const Ref<RoomEffectListItem> row = roomEffectListManager_.GetEmptyChildTail();
  row->SetView(title, ValueText(amount, currentUnit_), item_name);
  row->node().SetActive(true);
  return row;
}

void RoomFunctionInfoView::CountDown(RoomEffectListItem& row, std::shared_ptr<TimerData> timer) {
  // The row gets a copy of the shared pointer, since the timer is needed again below.
  row.SetTime(timer);
  // Once the end has been reported the view is built again without the boost. The same listener
  // is held once, however often the view is built.
  timer->SetEndEvent(Bind(this, &RoomFunctionInfoView::UpdateView));
}

void RoomFunctionInfoView::OnClick_BoostTab(int mst_item_function_id) {
  // Only the items change with the tab; the effect rows and their countdowns stay as they are.
  GetItemData(mst_item_function_id);
}

void RoomFunctionInfoView::GetItemData(int mst_item_function_id) {
  const Ref<DovraDataManager> store = DovraDataManager::instance();
  roomBoostItemList_ = store->GetItemPossessionDataForFunction(mst_item_function_id);
  // Set before the loop, which passes it to each row to pick the matching effect.
  currentItemFunctionID_ = mst_item_function_id;
  roomBoostListManager_.ReleaseAllLink();
  // One capacity serves all the rows: with 3 held and a capacity of 50, a card reads 所持数3/50.
  const int cap = store->GetItemCapacity();
  bool listed = false;
  for (const ItemPossessionData& item : roomBoostItemList_) {
    const Ref<RoomBoostItemListItem> row = roomBoostListManager_.GetEmptyChildTail();
    row->SetView(item, currentItemFunctionID_, cap, currentUnit_);
    // An item whose effects do not fit would be an empty card.
    row->node().SetActive(row->MstItemID() != 0);
    // Counts only rows that were filled. If the player holds items but none of them fits, the note
    // for an empty list still appears.
    listed = listed || row->MstItemID() != 0;
  }
  noItemView_->SetActive(!listed);
  // Back to the start, as the position reached in the previous list means nothing in the new one.
  itemListScrollRect_->SetPosition(0);
}

}  // namespace dovra
