/*
 * Fills the two lists of the gacha screen, one of the prizes that a gacha offers and one of what
 * the last play gave, both made of the same kind of row. A SetView prepares its data, opens the
 * panel and asks the paged list for its first page. The list then fills its rows through ViewRow,
 * which stores the index on the row as its target ID, and a tap reads that ID back to find the
 * entry. The line-up keeps a sorted list of its own, while the results stay in the gacha data
 * manager until their panel is closed.
 */
#include "shop/gacha/gacha_panels.h"

#include <algorithm>

#include "content/cache_manager.h"
#include "content/master/master_data.h"
#include "content/master/prize_rarity.h"
#include "core/common_sprite_manager.h"
#include "data/dovra_data_manager.h"
#include "data/item_possession_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "panels/generic_panel_manager.h"
#include "platform/format.h"

namespace dovra {
namespace {

using ConstSetting::GachaLineUpType;

GachaDataManager& Gachas() { return *GachaDataManager::instance(); }

}  // namespace

// The rate is split in whole numbers, so nothing is rounded, and zeros at the end are dropped:
// 1200 gives "12%", 1250 gives "12.5%" and 1205 gives "12.05%", where the two-digit format keeps
// the zero in the middle.
std::string RateText(int rate) {
  std::string text = Format("{0}", rate / 100);
  if (const int hundredths = rate % 100; hundredths != 0) {
    text += hundredths % 10 == 0 ? Format(".{0}", hundredths / 10) : Format(".{0:00}", hundredths);
  }
  return text + "%";
}

// ---- Rows

void GachaPrizeRow::SetView(const trn::GachaLineUpData& prize,
                            std::optional<std::pair<int, int>> stock) {
  std::string name, number;
  int icon_id = 0;
  switch (prize.type) {
    case GachaLineUpType::FurnitureItem:
      // An item that the master data does not know leaves the name empty and icon_id at 0, which
      // ShowPicture takes as no picture. The icon goes by the furniture's shape, not by the item's
      // own ID.
      if (const auto item = MasterData::GetFurnitureItemData(prize.item_id)) {
        name = ItemPossessionData::MakeFurnitureName(item->name, prize.item_level);
        icon_id = item->mst_furniture_shape_id;
      }
      number = Format("x{0}", prize.num);
      break;
    case GachaLineUpType::StackItem:
      if (const auto item = MasterData::GetStackItemData(prize.item_id)) name = item->name;
      icon_id = prize.item_id;
      number = Format("x{0}", prize.num);
      break;
    // Any other type counts as a monster, for which the second line gives its collection ID,
    // padded to three digits, in place of a number of pieces.
    default:
      name = MasterData::GetMonsterSpeciesName(prize.monster_species_id);
      icon_id = prize.monster_species_id;
      number = Format("ID:{0:000}", prize.monster_collection_id);
      break;
  }
  nameText_->SetText(std::move(name));
  idOrNumText_->SetText(std::move(number));
  ShowBadge(Rarity(prize));
  stockText_->SetText(stock ? Format("在庫 {0}/{1}", stock->first, stock->second) : "");
  // Switched both ways, so that a row which showed a box's stock before does not keep it for a
  // prize without one.
  stockText_->node().SetActive(stock.has_value());
  ShowPicture(prize.type, icon_id);
}

void GachaPrizeRow::SetView(const GachaResultData& result) {
  nameText_->SetText(result.name);
  idOrNumText_->SetText(result.type == GachaLineUpType::Monster
                            ? Format("ID:{0:000}", result.id_or_num)
                            : Format("x{0}", result.id_or_num));
  stockText_->node().SetActive(false);
  ShowBadge(result.rarity);
  ShowPicture(result.type, result.icon_id);
}

void GachaPrizeRow::SetName(const std::string& name) { nameText_->SetText(name); }

void GachaPrizeRow::ShowBadge(int rarity) {
  // Rarities count from 1 and the sprites from 0, so rarity 5 takes sprite 4. A rarity of 0 or
  // less is raised to 1 first and takes sprite 0, since the index must not be negative.
  ratityImage_->SetSprite(CommonSpriteManager::GetRaritySprite(std::max(rarity, 1) - 1));
}

// A missing picture leaves the place empty.
void GachaPrizeRow::ShowPicture(GachaLineUpType type, int icon_id) {
  CacheManager& cache = *CacheManager::instance();
  // A row shows either a portrait or an item's icon, in the same place. Both are cleared first, or
  // the picture of an earlier entry would stay under the new one.
  CacheManager::RemovePortrait(*monsterIconRect_);
  itemIconImage_->SetSprite({});
  switch (type) {
    case GachaLineUpType::FurnitureItem:
      if (icon_id != 0) cache.ShowIconFurniture(icon_id, *itemIconImage_);
      break;
    case GachaLineUpType::StackItem:
      cache.ShowIconStackItem(icon_id, *itemIconImage_);
      break;
    default:
      cache.ShowMonsterFaceIcon(icon_id, *monsterIconRect_);
      break;
  }
}

void GachaPrizeRow::ResetItem() {
  SetSelect(false);
  nameText_->SetText("");
  stockText_->SetText("");
  idOrNumText_->SetText("");
  itemIconImage_->SetSprite({});
  CacheManager::RemovePortrait(*monsterIconRect_);
}

// ---- Line-up

void GachaLineUpPanel::SetView(const trn::GachaRateData& rates) {
  rateView_->SetActive(true);
  for (int i = 0; i < RateRows; ++i) {
    // The top row is the highest rarity: i = 0 stands for 5 and i = 4 for 1. The badges in the
    // layout are set in the same order, so the two must change together. A rarity without a rate
    // has its row hidden.
    const int rarity = RateRows - i;
    const int* rate = rates.GachaRateList().Find(rarity);
    rateTextViews_[i]->SetActive(rate != nullptr);
    rateTexts_[i]->SetText(rate ? RateText(*rate) : "");
  }
  descriptionText_->SetText("");
  currentLineUpList_.clear();
  // The empty second part means no stock, which hides the stock text on the row.
  for (const auto& prize : rates.gacha_line_up) currentLineUpList_.push_back({prize, {}});
  InitList();
}

void GachaLineUpPanel::SetView(const Records<trn::BoxGachaLineUpData>& box) {
  rateView_->SetActive(false);
  descriptionText_->SetText("");
  currentLineUpList_.clear();
  for (const auto& prize : box) {
    currentLineUpList_.push_back({prize, std::pair{prize->stock_num, prize->max_num}});
  }
  InitList();
}

void GachaLineUpPanel::InitList() {
  // Rarity goes first, from high to low, then the order of the type's values. The sort is stable,
  // so prizes equal in both stay in the order in which they came.
  std::ranges::stable_sort(currentLineUpList_, [](const Entry& a, const Entry& b) {
    const int rarity_a = Rarity(*a.prize), rarity_b = Rarity(*b.prize);
    if (rarity_a != rarity_b) return rarity_a > rarity_b;
    return a.prize->type < b.prize->type;
  });
  descriptionView_->SetActive(false);
  OpenPanel();
  list_.ShowFirstPage(static_cast<int>(currentLineUpList_.size()));
}

void GachaLineUpPanel::ViewRow(GachaPrizeRow& row, int index) {
  const Entry& entry = currentLineUpList_.at(static_cast<size_t>(index));
  row.SetID(index);
  row.SetView(*entry.prize, entry.stock);
  row.SetSelect(false);
}

void GachaLineUpPanel::OnClick_ListItem(GachaPrizeRow& row) {
  list_.Highlight(&row);
  // The target ID is a place in the sorted list, so the list must not be reordered while its rows
  // are on show.
  const auto& prize = *currentLineUpList_.at(static_cast<size_t>(row.targetID())).prize;
  std::shared_ptr<const MstItemData> item;
  if (prize.type == GachaLineUpType::StackItem) item = MasterData::GetStackItemData(prize.item_id);
  if (prize.type == GachaLineUpType::FurnitureItem)
    item = MasterData::GetFurnitureItemData(prize.item_id);
  // A monster leaves the item null, as does an item that is not in the master data; the
  // description's frame is then hidden instead of standing empty.
  descriptionView_->SetActive(item != nullptr);
  descriptionText_->SetText(item ? item->description : "");
}

void GachaLineUpPanel::OnClick_ClosePanel() {
  list_.Clear();
  ClosePanel();
}

// ---- Results

void GachaContinuousResultPanel::SetView() {
  descriptionText_->SetText("");
  furnitureView_->SetActive(false);
  // Forgets a monster opened from an earlier list, so that a late MonsterUpdate cannot rename a
  // result of this one.
  selectListItem_.reset();
  OpenPanel();
  list_.ShowFirstPage(static_cast<int>(Gachas().GachaResultList().size()));
}

void GachaContinuousResultPanel::ViewRow(GachaPrizeRow& row, int index) {
  row.SetID(index);
  row.SetView(Gachas().GachaResultList().at(static_cast<size_t>(index)));
  row.SetSelect(false);
}

void GachaContinuousResultPanel::OnClick_ListItem(GachaPrizeRow& row) {
  const auto& results = Gachas().GachaResultList();
  const int index = row.targetID();
  // The row may outlast the results it was filled from, since they can be cleared elsewhere; a tap
  // on such a row does nothing.
  if (index >= std::ssize(results)) return;
  const GachaResultData& result = results[static_cast<size_t>(index)];
  list_.Highlight(&row);
  furnitureView_->SetActive(false);
  switch (result.type) {
    case GachaLineUpType::StackItem: {
      const auto item = MasterData::GetStackItemData(result.target_id);
      descriptionText_->SetText(item ? item->description : "");
      break;
    }
    case GachaLineUpType::FurnitureItem: {
      const auto item = MasterData::GetFurnitureItemData(result.target_id);
      descriptionText_->SetText(item ? item->description : "");
      if (item) {
        CacheManager::instance()->ShowIconFurniture(item->mst_furniture_shape_id, *furnitureIcon_);
        furnitureView_->SetActive(true);
      }
      break;
    }
    default: {
      descriptionText_->SetText("リストを選択するとステータスが表示されます。");
      // A monster's row opens its status instead of being described below the list, so it does not
      // stay selected as an item's row does.
      row.SetSelect(false);
      // A monster that has gone since (sold, fused) has no status to show.
      const auto monster = DovraDataManager::instance()->GetMonsterData(result.target_id);
      if (!monster) return;
      // Kept for MonsterUpdate, which is called without arguments and has no other way to know
      // which result was opened.
      selectListItem_ = index;
      GenericPanelManager::OpenMonsterStatusPanel(
          monster, Bind(this, &GachaContinuousResultPanel::MonsterUpdate));
      break;
    }
  }
}

// The player may have renamed the monster in its status.
void GachaContinuousResultPanel::MonsterUpdate() {
  auto& results = Gachas().GachaResultList();
  // Taking the index also empties it, so one opened status is handled once. The range check covers
  // results that were cleared while the status was open.
  const auto index = std::exchange(selectListItem_, std::nullopt);
  if (!index || *index >= std::ssize(results)) return;
  GachaResultData& result = results[static_cast<size_t>(*index)];
  if (const auto monster = DovraDataManager::instance()->GetMonsterData(result.target_id)) {
    // Written to the stored result too, not just to the row, because ViewRow reads the name from
    // there when it fills the row again.
    result.name = monster->name;
  }
  for (const Ref<GachaPrizeRow>& row : list_.rows()) {
    if (row->targetID() == *index) row->SetName(result.name);
  }
}

void GachaContinuousResultPanel::OnClick_ClosePanel() {
  list_.Clear();
  // The results end here, not when they are shown: until now ViewRow and the taps read them
  // straight from the manager.
  Gachas().GachaResultList().clear();
  ClosePanel();
}

}  // namespace dovra
