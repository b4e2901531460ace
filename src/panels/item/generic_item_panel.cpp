#include "panels/item/generic_item_panel.h"

#include "content/asset_bundle_manager.h"
#include "content/cache_manager.h"
#include "content/master/master_data.h"
#include "core/dialog/dialog_manager.h"
#include "core/sounds.h"
#include "data/dovra_data_manager.h"
#include "data/requests/item_data_manager.h"
#include "engine/text/rich_text.h"
#include "net/communication_manager.h"
#include "net/response/monster.h"
#include "panels/sub_panel_base.h"
#include "platform/format.h"
#include "story/tutorial_manager.h"
#include "util/component_utility.h"

namespace dovra {
namespace {

constexpr int kTutorialMealQuest = 2;

bool IsMonsterCard(const ItemPossessionData& item) {
  if (item.Type != ConstSetting::ItemType::Stack) return false;
  const auto effects = MasterData::GetStackItemEffectsForItemID(item.MstItemID());
  return effects && effects->contains(ConstSetting::StackItemFunctionID::SummonMonster);
}

// One reading of each bundle for the whole list, rather than one for each row.
Task CacheIcons(ItemRows rows) {
  std::vector<int> stack_ids, shape_ids;
  for (const ItemPossessionData& row : rows) {
    if (const auto furniture = AsFurniture(row.MstData)) {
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
  SetActiveSafe(useButton_, static_cast<bool>(useAction_));
  SetTextChildrenComponent(useButton_, button_text);
}

void GenericItemPanel::ClosePanel() { subPanelComponent_->Close(); }

bool GenericItemPanel::isOpened() const { return subPanelComponent_->isOpened(); }

void GenericItemPanel::CloseComplete() {
  TutorialManager::QuestReview();
  currntItem_ = {};
}

void GenericItemPanel::GetData() {
  itemPossessionData_ =
      DovraDataManager::instance()->GetItemPossessionDataList(currentSubCategorys_);
  subPanelComponent_->OpenPanel(&TutorialManager::QuestReview);
  StartTask(CacheIcons(itemPossessionData_));
}

void GenericItemPanel::ViewList() { list_.ShowFirstPage(std::ssize(itemPossessionData_)); }

void GenericItemPanel::ViewRow(GenericItemList& row, int index) {
  row.SetView(itemPossessionData_[index], DovraDataManager::instance()->GetItemCapacity());
}

void GenericItemPanel::OnPageShown() {
  discriptionText_->SetText("");
  hint_->SetActive(!itemPossessionData_.empty());
  SetTutorialView();
}

void GenericItemPanel::OnClick_SelectItem(GenericItemList& row) {
  currntItem_ = row.ItemPossData();
  discriptionText_->SetText(currntItem_.MstData->description);
  hint_->SetActive(false);
  const bool usable = useAction_ || IsMonsterCard(currntItem_);
  if (currntItem_.Type == ConstSetting::ItemType::Stack) SetActiveSafe(useButton_, usable);
  if (usable && row.Selected()) return OnClick_UseItem();
  list_.Highlight(&row);
}

void GenericItemPanel::OnClick_UseItem() {
  if (!currntItem_.MstData) return DialogManager::ShowErrorDialog("アイテムが選択されていません。");
  if (useAction_) return useAction_(currntItem_);
  if (!IsMonsterCard(currntItem_)) return;
  CommunicationManager::CommonErrorMessage(ItemDataManager::instance()->Send_ItemUseMonsterCard(
      currntItem_.MstItemID(), Bind(this, &GenericItemPanel::ResultUseMonsterCard)));
}

Task GenericItemPanel::ResultUseMonsterCard(CommunicationResponse response, bool data_state) {
  if (!data_state) co_return;
  const auto monsters = response.GetResObject<response::MonsterResponse>()->monster_data.value();

  if (const std::vector<int> species = house_species_(); !species.empty()) {
    co_await AssetBundleManager::instance()->LoadMonsterActionResouce(species);
    co_await AssetBundleManager::instance()->LoadMonsterVoice(
        species, static_cast<int>(Sounds::VoiceType::Life));
  }
  if (!monsters.empty()) {
    DialogManager::ShowMessageDialog(
        Format("{0}\n\nを召喚しました。", EscapeTags(monsters.front()->name)));
  }

  // The last card of its kind has no row any more, so it must not stay the one to be used.
  if (currntItem_.PossessionNum() == 0) {
    currntItem_ = {};
    SetActiveSafe(useButton_, static_cast<bool>(useAction_));
  }
  itemPossessionData_ =
      DovraDataManager::instance()->GetItemPossessionDataList(currentSubCategorys_);
  list_.ShowSamePage(std::ssize(itemPossessionData_));
}

void GenericItemPanel::SetTutorialView() {
  if (isOpened()) list_.PointAtFirstRow(kTutorialMealQuest);
}

}  // namespace dovra
