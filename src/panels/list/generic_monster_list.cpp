/*
 * Fills a monster's row from its data and picks the pictures that go with its rarity and state.
 * SetView writes every picture and text of the row, so a reused row shows nothing of the monster
 * before it, and ResetItem lets go of the data, the portrait and the selection.
 */
#include "panels/list/generic_monster_list.h"

#include "content/cache_manager.h"
#include "core/common_sprite_manager.h"
#include "net/trn/monster.h"
#include "platform/format.h"
#include "skin/pictures.h"
#include "util/component_utility.h"

namespace dovra {
namespace {

Sprite ByRarity(const char* path, int index) {
  // The index counts from 0 and the pictures from 1, so index 0 gives picture 1. An index of -1,
  // or one past the end of the table, also falls back to picture 1.
  const bool known = index >= 0 && index < ConstSetting::RarityStrings.size();
  return Sprite::Packed(Format(path, known ? index + 1 : 1));
}

}  // namespace

Sprite GenericMonsterListSprits::SummonIconSprite() { return skin::IconSprite("summon"); }

Sprite GenericMonsterListSprits::EncroachmentIconSprite() {
  return skin::IconSprite("encroachment");
}

Sprite GenericMonsterListSprits::BaseSprite(int rarity_index) {
  return ByRarity("skin/face_base_{0}", rarity_index);
}

Sprite GenericMonsterListSprits::FrameSprite(int rarity_index) {
  return ByRarity("skin/face_frame_{0}", rarity_index);
}

void GenericMonsterList::SetView(std::shared_ptr<trn::MonsterData> monster) {
  using Sprites = GenericMonsterListSprits;
  // The row shares ownership, so the data lives at least until ResetItem or the next SetView. The
  // pointer must not be null, as it is read right away.
  monsterData_ = monster;
  baseImage_->SetSprite(Sprites::BaseSprite(monster->RarityIndex()));
  frameImage_->SetSprite(Sprites::FrameSprite(monster->RarityIndex()));
  colorImage_->SetSprite(CommonSpriteManager::GetMagicColorSprite(monster->symbol));
  CacheManager::instance()->ShowMonsterFaceIcon(monster->species_id, *monsterFaceRect_);

  rockIcon_->SetActive(monster->favorite_flg);
  // Only a summoned monster shows this mark. Encroachment merely changes the picture, so without a
  // summon it stays unseen.
  SetActiveSafe(summonIcon_, monster->summon);
  summonIcon_->SetSprite(monster->encroachment ? Sprites::EncroachmentIconSprite()
                                               : Sprites::SummonIconSprite());

  monsterRankText_->SetText(std::to_string(monster->rank));
  monsterNameText_->SetText(monster->name);
  monsterLevelText_->SetText(Format("Lv.{0}", monster->lv));
  monsterIdText_->SetText(Format("ID.{0:000}", monster->collection_id));
  // The injury mode indexes the table directly, without the fallback that the rarity has, so it
  // must lie within the table.
  monsterSubUpText_->SetText(
      Format("状態 : {0}", ConstSetting::MonsterInjuryStrings[monster->injury_mode]));
  monsterSubDownText_->SetText(
      Format("戦闘値 : {0:000} / 探索値 : {1:000}", monster->combat_val, monster->explored_val));
  node().SetActive(true);
}

void GenericMonsterList::ResetItem() {
  monsterData_ = nullptr;
  CacheManager::RemovePortrait(*monsterFaceRect_);
  SetSelect(false);
}

}  // namespace dovra
