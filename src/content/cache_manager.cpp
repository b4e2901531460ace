/*
 * Fills one EasyCacher with portraits and icons and hands them out again. Monster and player
 * pictures go through CacheCharacters, which loads only what is missing, stores it and then
 * unloads the image assets; icons are loaded and stored by AssetBundleManager, which is given the
 * same cacher. The Check and Get functions only read the cacher, rebuilding the key from the id.
 * The Show functions tie these together: they clear the slot where there is one, run the filling
 * task, then read the result, so the filling must be finished before the Get call. Pictures are
 * kept either as sprites or as game objects, and a query has to ask for the kind that was stored.
 */
#include "content/cache_manager.h"

#include "content/asset_bundle_manager.h"
#include "content/master/master_data.h"
#include "util/easy_cacher.h"

namespace dovra {
namespace {

using Bundles = AssetBundleManager;

}  // namespace

// One picture of the monsters or of the player styles.
struct CacheManager::CharacterPicture {
  // The defaults describe a player picture kept as a game object, so callers name only what
  // differs.
  bool of_monster = false;
  const char* asset_name = nullptr;
  bool as_sprite = false;

  // This must give the same text as the Get...ImageKey functions, or a stored picture would not be
  // found again. Monster 7 with "face" gives "mi007_face".
  std::string Key(int id) const {
    return Bundles::ImageKey(
        of_monster ? Bundles::AssetBundleKeyMonsterImage : Bundles::AssetBundleKeyPlayerImage, id,
        asset_name);
  }
};

// The other methods use the cacher without a null check, so this has to run before them.
void CacheManager::Initialize() { ezCacher_ = node().GetOrAdd<EasyCacher>(); }

// Both parameters are taken by value because a coroutine keeps its own copies. References to the
// caller's temporaries could dangle once the task has been suspended at the co_await.
Task CacheManager::CacheCharacters(CharacterPicture picture, Ids ids) {
  // Both kinds of cache are asked, so one test serves pictures stored either way. With 3 cached,
  // {3, 7} shrinks to {7}.
  std::erase_if(ids, [&](int id) {
    const std::string key = picture.Key(id);
    return ezCacher_->CheckSpriteCache(key) || ezCacher_->CheckGameObjectCache(key);
  });
  // When everything was cached, the task ends here and neither loads nor unloads a bundle.
  if (ids.empty()) co_return;

  const auto bundles = Bundles::instance();
  // The whole list is requested at once, and the loop below can fetch each bundle only after this
  // wait.
  co_await (picture.of_monster ? bundles->LoadMonsterImage(ids) : bundles->LoadPlayerImages(ids));
  for (const int id : ids) {
    const BundlePtr bundle =
        picture.of_monster ? bundles->GetMonsterImage(id) : bundles->GetPlayerImage(id);
    if (!picture.as_sprite) {
      MonsterFaceCtrl::CacheTemplate(*ezCacher_, picture.Key(id), bundle, picture.asset_name);
    } else if (const Sprite sprite = Bundles::LoadAsset<Sprite>(bundle, picture.asset_name)) {
      ezCacher_->SetCacheSprite(picture.Key(id), sprite);
    }
  }
  // Unloading has to follow the loop, which still reads assets from the bundles.
  picture.of_monster ? bundles->UnloadMonsterImageAsset() : bundles->UnloadPlayerImageAsset();
}

Task CacheManager::CacheMonstersFaceIcons(Ids mst_species_ids) {
  return CacheCharacters({.of_monster = true, .asset_name = Bundles::AssetNameFaceImage},
                         mst_species_ids);
}

// The two pictures are handled in turn, and each call loads and unloads the monster images for
// itself. With both flags false the task does nothing.
Task CacheManager::CacheMonsterStatusImages(bool status, bool preview, int mst_species_id) {
  const Ids ids = {mst_species_id};
  if (status)
    co_await CacheCharacters({.of_monster = true, .asset_name = Bundles::AssetNameStatusImage},
                             ids);
  if (preview)
    co_await CacheCharacters({.of_monster = true, .asset_name = Bundles::AssetNamePreviewImage},
                             ids);
}

// Player faces are the one character picture kept as a sprite, to be set on an Image.
// CheckPlayerFaceIcon and GetPlayerFaceIcon therefore ask the sprite cache, unlike the other
// character queries.
Task CacheManager::CachePlayerFaceIcons(Ids mst_style_ids) {
  return CacheCharacters({.asset_name = Bundles::AssetNameFaceImage, .as_sprite = true},
                         mst_style_ids);
}

Task CacheManager::CachePlayerStatusImage(int mst_style_id) {
  return CacheCharacters({.asset_name = Bundles::AssetNameStatusImage}, {mst_style_id});
}

Task CacheManager::CacheIconFurniture(Ids mst_shape_ids) {
  return Bundles::instance()->LoadAndCacheIconFurnitureAsset(ezCacher_, std::move(mst_shape_ids));
}

Task CacheManager::CacheIconStackItem(Ids mst_item_ids) {
  return Bundles::instance()->LoadAndCacheIconStackItem(ezCacher_, std::move(mst_item_ids));
}

// The ids are those of the whole sub-category table, so the master data must be loaded first. With
// an empty table the list is empty and no icon is requested.
Task CacheManager::CacheIconItemSubCategory() {
  Ids ids;
  for (const auto& [id, record] : MasterData::ItemSubCategorys()) ids.push_back(id);
  return Bundles::instance()->LoadAndCacheIconItemSubCategory(ezCacher_, std::move(ids));
}

Ref<MonsterFaceCtrl> CacheManager::GetPortrait(const std::string& key, Node& parent) const {
  const auto portrait = ezCacher_->GetCacheGameObject<MonsterFaceCtrl>(key, parent);
  // A key that is not cached gives null, which skips the layout steps and goes back to the caller
  // as it is.
  if (portrait) {
    portrait->node().EditHints().floating = true;
    portrait->node().Stretch();
  }
  return portrait;
}

bool CacheManager::CheckMonsterFaceIcon(int mst_species_id) const {
  return ezCacher_->CheckGameObjectCache(Bundles::GetMonsterFaceImageKey(mst_species_id));
}

Ref<MonsterFaceCtrl> CacheManager::GetMonsterFaceIcon(int mst_species_id, Node& parent) const {
  return GetPortrait(Bundles::GetMonsterFaceImageKey(mst_species_id), parent);
}

bool CacheManager::CheckMonsterStatusImage(int mst_species_id) const {
  return ezCacher_->CheckGameObjectCache(Bundles::GetMonsterStatusImageKey(mst_species_id));
}

Ref<MonsterFaceCtrl> CacheManager::GetMonsterStatusImage(int mst_species_id, Node& parent) const {
  return GetPortrait(Bundles::GetMonsterStatusImageKey(mst_species_id), parent);
}

bool CacheManager::CheckMonsterPreviewImage(int mst_species_id) const {
  return ezCacher_->CheckGameObjectCache(Bundles::GetMonsterPreviewImageKey(mst_species_id));
}

Ref<MonsterFaceCtrl> CacheManager::GetMonsterPreviewImage(int mst_species_id, Node& parent) const {
  return GetPortrait(Bundles::GetMonsterPreviewImageKey(mst_species_id), parent);
}

bool CacheManager::CheckPlayerStatusImage(int mst_style_id) const {
  return ezCacher_->CheckGameObjectCache(Bundles::GetPlayerStatusImageKey(mst_style_id));
}

Ref<MonsterFaceCtrl> CacheManager::GetPlayerStatusImage(int mst_style_id, Node& parent) const {
  return GetPortrait(Bundles::GetPlayerStatusImageKey(mst_style_id), parent);
}

bool CacheManager::CheckPlayerFaceIcon(int mst_style_id) const {
  return ezCacher_->CheckSpriteCache(Bundles::GetPlayerFaceImageKey(mst_style_id));
}

Sprite CacheManager::GetPlayerFaceIcon(int mst_style_id) const {
  return ezCacher_->GetCacheSprite(Bundles::GetPlayerFaceImageKey(mst_style_id));
}

bool CacheManager::CheckIconFurniture(int mst_shape_id) const {
  return ezCacher_->CheckSpriteCache(Format(Bundles::CacheKeyIconFurniture, mst_shape_id));
}

Sprite CacheManager::GetIconFurniture(int mst_shape_id) const {
  const Sprite icon =
      ezCacher_->GetCacheSprite(Format(Bundles::CacheKeyIconFurniture, mst_shape_id));
  // The fallback is only a cache lookup, so it is empty too unless CacheIconItemSubCategory has
  // run.
  return icon ? icon : GetIconItemSubCategory(ConstSetting::StackItemSubCategory::Furniture);
}

bool CacheManager::CheckIconStackItem(int mst_item_id) const {
  return ezCacher_->CheckSpriteCache(Format(Bundles::CacheKeyIconStackItem, mst_item_id));
}

Sprite CacheManager::GetIconStackItem(int mst_item_id) const {
  const Sprite icon =
      ezCacher_->GetCacheSprite(Format(Bundles::CacheKeyIconStackItem, mst_item_id));
  const auto item = MasterData::GetStackItemData(mst_item_id);
  // The condition reads as (icon || !item). An item unknown to the master data returns the empty
  // icon, and its record is read only when it exists.
  return icon || !item ? icon : GetIconItemSubCategory(item->mst_item_subcategory_id);
}

bool CacheManager::CheckIconItemSubCategory(int mst_subcategory_id) const {
  return ezCacher_->CheckSpriteCache(
      Format(Bundles::CacheKeyIconItemSubCategory, mst_subcategory_id));
}

Sprite CacheManager::GetIconItemSubCategory(int mst_subcategory_id) const {
  return ezCacher_->GetCacheSprite(
      Format(Bundles::CacheKeyIconItemSubCategory, mst_subcategory_id));
}

// A filling task that reads one bundle never waits, so it is done when StartTask returns.

Ref<MonsterFaceCtrl> CacheManager::ShowMonsterFaceIcon(int mst_species_id, Node& slot) {
  // The old portrait must go before the new one comes: both are children with a MonsterFaceCtrl,
  // so removing afterwards would take away the new one too.
  RemovePortrait(slot);
  StartTask(CacheMonsterFaceIcon(mst_species_id));
  return GetMonsterFaceIcon(mst_species_id, slot);
}

Ref<MonsterFaceCtrl> CacheManager::ShowMonsterStatusImage(int mst_species_id, Node& slot) {
  RemovePortrait(slot);
  StartTask(CacheMonsterStatusImages(true, false, mst_species_id));
  return GetMonsterStatusImage(mst_species_id, slot);
}

Ref<MonsterFaceCtrl> CacheManager::ShowMonsterPreviewImage(int mst_species_id, Node& slot) {
  RemovePortrait(slot);
  StartTask(CacheMonsterStatusImages(false, true, mst_species_id));
  return GetMonsterPreviewImage(mst_species_id, slot);
}

Ref<MonsterFaceCtrl> CacheManager::ShowPlayerStatusImage(int mst_style_id, Node& slot) {
  RemovePortrait(slot);
  StartTask(CachePlayerStatusImage(mst_style_id));
  return GetPlayerStatusImage(mst_style_id, slot);
}

void CacheManager::RemovePortrait(Node& slot) {
  // Counting down keeps the indexes still to be visited valid if Destroy shortens the list. Three
  // children are visited as 2, 1, 0; with none, the test fails at once, before the unsigned index
  // is used.
  for (size_t index = slot.children().size(); index-- > 0;) {
    Node& child = *slot.children()[index];
    if (child.Find<MonsterFaceCtrl>()) child.Destroy();
  }
}

void CacheManager::ShowPlayerFaceIcon(int mst_style_id, ui::Image& image) {
  StartTask(CachePlayerFaceIcons({mst_style_id}));
  // The sprite is set even when it is empty, so a reused image does not keep its former picture.
  image.SetSprite(GetPlayerFaceIcon(mst_style_id));
}

void CacheManager::ShowIconFurniture(int mst_shape_id, ui::Image& image) {
  StartTask(CacheIconFurniture({mst_shape_id}));
  // The sub-category icons are needed only as a fallback, so they are filled only when the item's
  // own icon is still missing after its task. GetIconFurniture then picks between the two.
  if (!CheckIconFurniture(mst_shape_id)) StartTask(CacheIconItemSubCategory());
  image.SetSprite(GetIconFurniture(mst_shape_id));
}

void CacheManager::ShowIconStackItem(int mst_item_id, ui::Image& image) {
  StartTask(CacheIconStackItem({mst_item_id}));
  if (!CheckIconStackItem(mst_item_id)) StartTask(CacheIconItemSubCategory());
  image.SetSprite(GetIconStackItem(mst_item_id));
}

void CacheManager::ShowIconItemSubCategory(int mst_subcategory_id, ui::Image& image) {
  // One missing icon starts the filling for the whole table, so the icons of the other
  // sub-categories are usually there for later calls.
  if (!CheckIconItemSubCategory(mst_subcategory_id)) StartTask(CacheIconItemSubCategory());
  image.SetSprite(GetIconItemSubCategory(mst_subcategory_id));
}

}  // namespace dovra
