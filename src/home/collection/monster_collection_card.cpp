/*
 * Fills the monster card from one collection entry, switches its pages and values, and fades it
 * out. SetView writes the texts and icons within the call and then starts ShowPictures, which
 * waits for asset loads and adds the pictures as they arrive. SetView and CloseView both stop that
 * task through pictures_ before they empty the picture nodes. The current entry is kept, since the
 * parameter switch and the preview button read it later.
 */
#include "home/collection/monster_collection_card.h"

#include "content/asset_bundle_manager.h"
#include "content/master/master_data.h"
#include "content/resource_manager.h"
#include "content/widgets/monster_face_ctrl.h"
#include "core/common_sprite_manager.h"
#include "engine/frame_clock.h"
#include "net/trn/collection.h"
#include "panels/generic_panel_manager.h"
#include "panels/monster_status/monster_sub_views.h"
#include "platform/format.h"
#include "skin/pictures.h"
#include "util/component_utility.h"
#include "util/ease.h"
#include "util/easy_cacher.h"
#include "util/simple_buttons.h"

namespace dovra {

void MonsterCollectionCard::SetView(std::shared_ptr<const trn::CollectionMonsterData> m_data) {
  // Null leaves the card as it was, and a picture load under way goes on.
  if (!m_data) return;
  // Stopped before the nodes are emptied, or the old task could still add its monster to the new
  // card.
  pictures_.Stop();
  ClearPictures();
  currentCollectionMonsterData_ = std::move(m_data);
  const trn::CollectionMonsterData& entry = *currentCollectionMonsterData_;
  node().SetActive(true);
  cardGroup_->SetAlpha(1);

  idText_->SetText(Format("ID:{0:000}", entry.id));
  rankText_->SetText(Format("RANK {0}", entry.rank));
  // Rank 3 lights stars 0 to 2 and leaves 3 and 4 empty; a rank above RankStars lights all five.
  for (int i = 0; i < RankStars; ++i) {
    rankStarImages_[i]->SetSprite(skin::IconSprite(i < entry.rank ? "star" : "star_empty"));
  }
  // Rarity counts from 1 and the sprites from 0, so rarity 1 asks for sprite 0.
  rarityImage_->SetSprite(CommonSpriteManager::GetRaritySprite(entry.rarity - 1));
  symbolImage_->SetSprite(CommonSpriteManager::GetMagicColorSprite(entry.symbol));
  explorationText_->SetText(Format("探索値 {0}", entry.explored_val));
  combatText_->SetText(Format("戦闘値 {0}", entry.combat_val));

  const AttributeTexts attribute = AttributeTextsOf(entry.attribute, entry.attribute_flg);
  attributeText_->SetText(attribute.attribute);
  combatSkillText_->SetText(attribute.combat_skill);
  expeditionSkillText_->SetText(attribute.expedition_skill);

  nameText_->SetText(MasterData::GetMonsterSpeciesName(entry.species_id));
  genusNameText_->SetText(MasterData::GetMonsterGenusName(entry.species_id));
  speciesNameText_->SetText(MasterData::GetMonsterSpeciesName(entry.species_id));
  descriptionText_->SetText(MasterData::GetMonsterDescription(entry.species_id));

  // Each entry opens on the detail page with its current values, not the maxima. This must follow
  // the change of currentCollectionMonsterData_, which ViewParam reads.
  OnClick_DetaileView();
  pictures_ = StartTask(ShowPictures(entry.species_id));
}

// The pictures belong to the card shown: whatever was on it goes first, and a load that another
// card's opening stopped shows nothing.
Task MonsterCollectionCard::ShowPictures(int species_id) {
  const Ref<AssetBundleManager> bundles = AssetBundleManager::instance();
  const std::string key = AssetBundleManager::GetMonsterStandImageKey(species_id);
  if (!ezCacher_->CheckGameObjectCache(key)) {
    co_await bundles->LoadMonsterImage({species_id});
    // A missing picture is kept as none, so that it is looked for once.
    if (!MonsterFaceCtrl::CacheTemplate(*ezCacher_, key, bundles->GetMonsterImage(species_id),
                                        AssetBundleManager::AssetNameStandImage)) {
      ezCacher_->SetCacheGameObject(key, {});
    }
    bundles->UnloadMonsterImageAsset();
  }
  // Without a picture the frame stays empty, and the figure is still loaded.
  if (const Ref<Node> stand = ezCacher_->GetCacheGameObject(key, monsterStandRect_)) {
    SetStretchChild(monsterStandRect_, stand);
  }

  co_await bundles->LoadMonsterActionResouce({species_id});
  Node& figure = Widget("figure").AddTo(*monsterView_);
  // ClearFigure left the holder hidden; it appears only if GetMonsterResource reports that it
  // filled the figure.
  monsterView_->SetActive(ResourceManager::instance()->GetMonsterResource(species_id, figure));
}

void MonsterCollectionCard::ClearPictures() {
  monsterStandRect_->DestroyChildren();
  ClearFigure();
}

void MonsterCollectionCard::ClearFigure() {
  monsterView_->DestroyChildren();
  monsterView_->SetActive(false);
}

// The figure stops at once; the standing picture fades out with the card.
Task MonsterCollectionCard::CloseView() {
  pictures_.Stop();
  ClearFigure();
  for (float t = 0; t < ViewSec; t += DeltaTime()) {
    cardGroup_->SetAlpha(EaseExt::MathEasing::CubicEaseOut(t, 1, -1, ViewSec));
    co_await NextFrame();
  }
  // The loop ends once t reaches ViewSec, so the last alpha it set was for a slightly earlier
  // moment; this makes it exactly zero.
  cardGroup_->SetAlpha(0);
  node().SetActive(false);
}

void MonsterCollectionCard::OnClick_DetaileView() {
  detaileButton_->SetSelectEnable(true);
  descriptionButton_->SetSelectEnable(false);
  detaileView_->SetActive(true);
  descriptionView_->SetActive(false);
  maxParamTogleButton_->node().SetActive(true);
  // The switch goes back to off with the page, so that it agrees with the current values
  // ViewParam(false) writes.
  maxParamTogleButton_->SetSelect(false);
  ViewParam(false);
}

void MonsterCollectionCard::OnClick_DiscriptionView() {
  detaileButton_->SetSelectEnable(false);
  descriptionButton_->SetSelectEnable(true);
  detaileView_->SetActive(false);
  descriptionView_->SetActive(true);
  maxParamTogleButton_->node().SetActive(false);
}

void MonsterCollectionCard::OnClick_SwitchParam() {
  maxParamTogleButton_->SetSelect(!maxParamTogleButton_->Selected());
  ViewParam(maxParamTogleButton_->Selected());
}

void MonsterCollectionCard::ViewParam(bool max) {
  if (!currentCollectionMonsterData_) return;
  const trn::CollectionMonsterData& entry = *currentCollectionMonsterData_;
  const trn::MonsterParams& p = entry.params;
  // The order is that of paramTexts_ and of the captions in the layout: index 3 is communication
  // in all three. A new value needs its place in each. HP comes from the entry itself, the other
  // eight from its params.
  const int values[] = {max ? entry.max_hp : entry.hp,
                        max ? p.max_strength : p.strength,
                        max ? p.max_vitality : p.vitality,
                        max ? p.max_communication : p.communication,
                        max ? p.max_dexterity : p.dexterity,
                        max ? p.max_wariness : p.wariness,
                        max ? p.max_agility : p.agility,
                        max ? p.max_mind : p.mind,
                        max ? p.max_luck : p.luck};
  for (size_t i = 0; i < paramTexts_.size(); ++i) paramTexts_[i]->SetText(Format("{0}", values[i]));
}

void MonsterCollectionCard::OnClick_MonsterPreView() {
  if (currentCollectionMonsterData_) {
    GenericPanelManager::OpenMonsterPreviewPanel(currentCollectionMonsterData_->species_id);
  }
}

}  // namespace dovra
