/*
 * Runs the item picker, which doubles as the inventory when no caller has set an action.
 * SetUseAction prepares the button, ViewList fills the rows, and a tap goes through
 * OnClick_SelectItem to the list's selection. Using the selected item either calls the caller's
 * action or, for a monster card, sends a request and shows the summoned monster. The selection in
 * list_ is the state that the tap, the use button and the refresh after a summon share.
 */
#include "panels/item/generic_item_panel.h"

#include "content/asset_bundle_manager.h"
#include "content/cache_manager.h"
#include "content/master/master_data.h"
#include "core/dialog/ask.h"
#include "core/dialog/dialog_manager.h"
#include "core/sounds.h"
#include "data/dovra_data_manager.h"
#include "data/requests/item_data_manager.h"
#include "data/requests/request.h"
#include "engine/text/rich_text.h"
#include "net/response/monster.h"
#include "panels/sub_panel_base.h"
#include "panels/tutorial_row_marker.h"
#include "platform/format.h"
#include "story/tutorial_manager.h"
#include "util/component_utility.h"

namespace dovra {
namespace {

constexpr int kTutorialMealQuest = 2;

bool IsMonsterCard(const ItemPossessionData& item) {
  // Effects are looked up by stack item ID, so a furniture's id must not reach that lookup. An
  // item without effects is no card.
  if (item.Type != ConstSetting::ItemType::Stack) return false;
  const auto effects = MasterData::GetStackItemEffectsForItemID(item.MstItemID());
  return effects && effects->contains(ConstSetting::StackItemFunctionID::SummonMonster);
}

// One reading of each bundle for the whole list, rather than one for each row.
Task CacheIcons(ItemRows rows) {
  std::vector<int> stack_ids, shape_ids;
  for (const ItemPossessionData& row : rows) {
    if (const auto furniture = AsFurniture(row.MstData)) {
      // Furniture icons go by shape, not by item id, hence the two separate id lists.
      shape_ids.push_back(furniture->mst_furniture_shape_id);
    } else {
      stack_ids.push_back(row.MstItemID());
    }
  }
  co_await CacheManager::instance()->CacheIconStackItem(std::move(stack_ids));
  co_await CacheManager::instance()->CacheIconFurniture(std::move(shape_ids));
}

}  // namespace

void GenericItemPanel::SetUseAction(UseAction action, const std::string& button_text) {
  TutorialManager::AddProgressEvent(Bind(this, &GenericItemPanel::SetTutorialView));
  useAction_ = std::move(action);
  // Hidden at first in the inventory; selecting a monster card there brings it back.
  SetActiveSafe(useButton_, static_cast<bool>(useAction_));
  SetTextChildrenComponent(useButton_, button_text);
}

void GenericItemPanel::ClosePanel() { subPanelComponent_->Close(); }

bool GenericItemPanel::isOpened() const { return subPanelComponent_->isOpened(); }

void GenericItemPanel::CloseComplete() {
  TutorialManager::QuestReview();
  // The next opening then starts without a selection left over from this one.
  list_.Deselect();
}

GenericItemPanel::ItemKey GenericItemPanel::KeyOf(const ItemPossessionData& item) {
  // The level is part of the key: the same furniture at levels 1 and 2 gives two rows that are
  // selected separately. The type keeps equal ids of different kinds apart.
  return {item.Type, item.MstItemID(), item.ItemLv};
}

void GenericItemPanel::GetData() { subPanelComponent_->OpenPanel(&TutorialManager::QuestReview); }

void GenericItemPanel::ViewList() {
  // Must come first, since the icons are gathered from the entries it loads. The caching is
  // started and not awaited, so the rows do not wait for it.
  list_.Reload();
  StartTask(CacheIcons(list_.entries()));
}

ItemRows GenericItemPanel::HeldItems() const {
  return DovraDataManager::instance()->GetItemPossessionDataList(currentSubCategorys_);
}

void GenericItemPanel::ViewRow(GenericItemList& row, const ItemPossessionData& item) {
  row.SetView(item, DovraDataManager::instance()->GetItemCapacity());
}

void GenericItemPanel::ShowDescription(const ItemPossessionData* item) {
  discriptionText_->SetText(item ? item->MstData->description : "");
  // With three rows and none selected the hint shows; with no rows there is nothing to choose, so
  // it stays hidden.
  hint_->SetActive(!item && !list_.entries().empty());
}

void GenericItemPanel::OnClick_SelectItem(GenericItemList& row, ItemPossessionData item) {
  const bool usable = useAction_ || IsMonsterCard(item);
  if (item.Type == ConstSetting::ItemType::Stack) SetActiveSafe(useButton_, usable);
  // Read before Select changes the selection. Otherwise the first tap would already count as the
  // second and use the item at once.
  const bool again = row.Selected();
  list_.Select(std::move(item));
  // Select has already run, so OnClick_UseItem finds this item as the selected one.
  if (usable && again) OnClick_UseItem();
}

void GenericItemPanel::OnClick_UseItem() {
  const ItemPossessionData* item = list_.selected();
  if (!item || !item->MstData) {
    return DialogManager::ShowErrorDialog("アイテムが選択されていません。");
  }
  // The caller's action takes precedence, so a monster card picked for a caller is handed over and
  // not summoned here.
  if (useAction_) return useAction_(*item);
  if (!IsMonsterCard(*item)) return;
  StartAction(UseMonsterCard(item->MstItemID()));
}

Task GenericItemPanel::UseMonsterCard(int mst_item_id) {
  const Reply reply = co_await Request([mst_item_id](ViewStep step) {
    return ItemDataManager::instance()->Send_ItemUseMonsterCard(mst_item_id, step);
  });
  // Without an answer there is no response to read, so the list stays as it is.
  if (reply.answered()) co_await ResultUseMonsterCard(*reply.response, reply.ok);
}

// The response is taken by value, so it lives on in the task through the loads below.
Task GenericItemPanel::ResultUseMonsterCard(CommunicationResponse response, bool data_state) {
  if (!data_state) co_return;
  const auto monsters = response.GetResObject<response::MonsterResponse>()->monster_data.value();

  // The loads are awaited before the message, so the summon is announced once they have finished.
  if (const std::vector<int> species = house_species_(); !species.empty()) {
    co_await AssetBundleManager::instance()->LoadMonsterActionResouce(species);
    co_await AssetBundleManager::instance()->LoadMonsterVoice(
        species, static_cast<int>(Sounds::VoiceType::Life));
  }
  // Only the first monster is named, however many the reply lists. EscapeTags keeps characters in
  // the name from acting as text markup.
  if (!monsters.empty()) {
    DialogManager::ShowMessageDialog(
        Format("{0}\n\nを召喚しました。", EscapeTags(monsters.front()->name)));
  }

  list_.Refresh();
  // The last card of its kind has no row any more, so it is not the one to be used.
  if (!list_.selected()) SetActiveSafe(useButton_, static_cast<bool>(useAction_));
}

void GenericItemPanel::SetTutorialView() {
  // Progress events can arrive while the panel is closed, when there is no open list to point
  // into.
  if (isOpened()) PointAtFirstRow(list_.FirstRow(), kTutorialMealQuest);
}

}  // namespace dovra
