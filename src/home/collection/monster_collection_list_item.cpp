/*
 * Shows one number of the monster book, either as a known species or as a placeholder. SetView and
 * SetUnknown both begin with ResetItem, so a row used again keeps nothing of its former entry, and
 * each then sets the button to match.
 */
#include "home/collection/monster_collection_list_item.h"

#include "content/cache_manager.h"
#include "content/master/master_data.h"
#include "net/trn/collection.h"
#include "panels/list/generic_monster_list.h"
#include "platform/format.h"

namespace dovra {

void MonsterCollectionListItem::SetView(std::shared_ptr<const trn::CollectionMonsterData> c_data) {
  ResetItem();
  currentCollectionMonsterData_ = std::move(c_data);
  // The entry is read at once, so SetView must not be given null; a number without an entry goes
  // to SetUnknown.
  const trn::CollectionMonsterData& entry = *currentCollectionMonsterData_;
  SetID(entry.id);
  nameText_->SetText(MasterData::GetMonsterSpeciesName(entry.species_id));
  idText_->SetText(Format("ID:{0:000}", entry.id));
  baseImage_->SetSprite(GenericMonsterListSprits::BaseSprite(entry.rarity - 1));
  rarityFrame_->SetSprite(GenericMonsterListSprits::FrameSprite(entry.rarity - 1));
  // ResetItem leaves these two alone, so they must be turned on again in case the row last showed
  // a placeholder.
  baseImage_->node().SetActive(true);
  rarityFrame_->node().SetActive(true);
  CacheManager::instance()->ShowMonsterFaceIcon(entry.species_id, *monsterFaceRect_);
  SetButtonEnable(true);
}

void MonsterCollectionListItem::SetUnknown(int number) {
  ResetItem();
  SetID(number);
  nameText_->SetText("？？？");
  idText_->SetText(Format("ID:{0:000}", number));
  // No frame, since a rarity would tell what it is.
  baseImage_->node().SetActive(false);
  rarityFrame_->node().SetActive(false);
  unknownIcon_->SetActive(true);
  SetButtonEnable(false);
}

void MonsterCollectionListItem::ResetItem() {
  CacheManager::RemovePortrait(*monsterFaceRect_);
  unknownIcon_->SetActive(false);
  nameText_->SetText("");
  idText_->SetText("");
  currentCollectionMonsterData_ = nullptr;
}

}  // namespace dovra
