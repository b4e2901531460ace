/*
 * Switches the tab between the list of room functions and one function's detail, and uses boost
 * items from the detail. RoomBoost looks up the item's effect, refuses a breaker without power,
 * asks the player and sends the request; after a success the detail is built again. Going back
 * resets the detail and reloads the list.
 */
#include "home/room_function/function_view.h"

#include "content/master/master_data.h"
#include "core/dialog/ask.h"
#include "core/dialog/checks.h"
#include "core/dialog/failure_texts.h"
#include "data/dovra_data_manager.h"
#include "data/requests/request.h"
#include "data/requests/room_data_manager.h"
#include "home/room_function/room_function_info_view.h"
#include "home/room_function/room_function_list_view.h"
#include "home/room_function/room_function_texts.h"
#include "platform/format.h"

namespace dovra {
namespace {

namespace RoomFunction = ConstSetting::RoomFunction;

constexpr char kConfirm[] =
    "{0}\r\nを使用して、部屋機能を強化します。\r\n\r\n\r\nよろしいですか？\r\n\r\n{1} : "
    "{2}\r\n期間 : {3}";
// For a breaker that the house's records do not name.
constexpr char kBreaker[] = "ブレーカー";

}  // namespace

void FunctionView::SetPanelParts(Ref<Node> tab_group, Ref<Node> back_button) {
  tabGrupes_ = tab_group;
  backButton_ = back_button;
}

void FunctionView::ShowParts(bool info) {
  // List and tab group show together, and detail and back button likewise. The last two belong to
  // the surrounding panel and may not have been set, so they are tested first.
  roomFunctionListView_->node().SetActive(!info);
  roomFunctionInfoView_->node().SetActive(info);
  if (tabGrupes_) tabGrupes_->SetActive(!info);
  if (backButton_) backButton_->SetActive(info);
}

void FunctionView::SetView() {
  node().SetActive(true);
  ShowParts(false);
  roomFunctionListView_->SetView();
}

void FunctionView::OnClick_ViewFunctionInfo(int mst_function_id) {
  ShowParts(true);
  roomFunctionInfoView_->SetView(mst_function_id);
}

void FunctionView::OnClick_BackFunctionInfo() {
  roomFunctionInfoView_->ResetView();
  ShowParts(false);
  // A boost used or ended in the function's view changes the values that the list shows.
  roomFunctionListView_->SetView();
}

void FunctionView::OnClick_UsetItem(int mst_item_id, int mst_item_function_id) {
  StartAction(RoomBoost(mst_item_id, mst_item_function_id));
}

Task FunctionView::RoomBoost(int mst_item_id, int mst_item_function_id) {
  // Only items whose effects fit are offered; should the master data disagree, nothing happens.
  const auto item = MasterData::GetStackItemData(mst_item_id);
  if (!item) co_return;
  const auto effects = MasterData::GetStackItemEffects(item->mst_item_effect_group_id);
  const auto* listed = effects ? effects->Find(mst_item_function_id) : nullptr;
  if (!listed || listed->empty()) co_return;
  // The first effect listed under the function id supplies the period shown in the confirmation.
  const MstItemEffectData effect = *listed->front();
  // An item's function id and a room function's id are different numberings, so the id is
  // converted before the lookup.
  const auto function = MasterData::GetRoomFunctionData(
      ConstSetting::ItemFunctionToRoomFunction(effect.mst_item_function_id));
  const auto amount = RoomBoostAmount(effect.mst_item_function_id);
  if (!function || !amount) co_return;

  std::string effect_text;
  if (effect.mst_item_function_id == ConstSetting::StackItemFunctionID::ActivatBreaker) {
    const auto breaker = UnpoweredBreaker();
    // The message is formatted even when there is nothing to refuse, hence the value_or for an
    // empty breaker.
    if (Refuse(breaker.has_value(), Format("{0}には使用できません。", breaker.value_or(""))))
      co_return;
  } else {
    effect_text = BoostEffectText(*amount, roomFunctionInfoView_->CurrentUnit());
  }
  if (!co_await AskOkNg(Format(kConfirm, item->name, function->name, effect_text,
                               BoostPeriodText(effect.value)))) {
    co_return;
  }
  // A false result leaves the detail as it is; only a success rebuilds it.
  if (co_await Request(
          [mst_item_id](ViewStep step) {
            return RoomDataManager::instance()->Send_RoomBoost(mst_item_id, step);
          },
          FailedResult("部屋機能強化"))) {
    ResultRoomBoost();
  }
}

std::optional<std::string> FunctionView::UnpoweredBreaker() {
  const Ref<DovraDataManager> store = DovraDataManager::instance();
  // Follows the house's record of the function to the placed piece, and from there to its master
  // data. A gap at any step leaves master null, and the general name is returned, which refuses
  // the item.
  const auto function = store->GetRoomFunctionData(RoomFunction::ExtensionCapacity);
  const auto piece = function ? store->GetFurnitureData(function->furniture_item_id) : nullptr;
  const auto master =
      piece ? MasterData::GetFurnitureItemData(piece->mst_furniture_item_id) : nullptr;
  if (!master) return kBreaker;
  // The effects depend on the piece's level, so the same breaker may be refused at one level and
  // accepted at another.
  const auto effects =
      MasterData::GetFurnitureItemEffects(master->mst_furniture_effect_group_id, piece->level);
  const auto* capacity = effects ? effects->Find(RoomFunction::ExtensionCapacity) : nullptr;
  // Refuses when exactly one capacity effect is listed and its value is below 1: a value of 0
  // returns the name, a value of 1 returns nothing. With no effect listed, or several, the item is
  // let through.
  if (capacity && capacity->size() == 1 && capacity->front()->value < 1) return master->name;
  return std::nullopt;
}

void FunctionView::ResultRoomBoost() { roomFunctionInfoView_->UpdateView(); }

}  // namespace dovra
