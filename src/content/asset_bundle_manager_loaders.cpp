// Loading bundles from the disk.

#include <algorithm>

#include "content/asset_bundle_manager.h"
#include "core/sounds.h"
#include "engine/animation/animation_asset.h"
#include "engine/bundle/bind_animation.h"
#include "engine/node.h"
#include "net/trn/gacha.h"
#include "platform/data_error.h"
#include "platform/log.h"
#include "util/easy_cacher.h"

namespace dovra {
namespace {

// Counts reads from the disk, not ids: bundles already in the cache cost nothing here.
constexpr int kReadsPerFrame = 8;

}  // namespace

// `damaged` is set only when opening throws. A bundle that the disk lacks gives null and leaves
// the flag alone, which lets ReadBundle tell the two cases apart.
BundlePtr AssetBundleManager::OpenStored(const AssetBundleVersion& version, bool* damaged) {
  if (!Disk().Contains(version)) return nullptr;
  try {
    return Disk().Open(version);
  } catch (const DataError& error) {
    LogError("{0}: {1}", version.Key, error.what());
    *damaged = true;
    return nullptr;
  }
}

TaskOf<BundlePtr> AssetBundleManager::ReadBundle(std::string asset_key) {
  const AssetBundleVersion* found = assetVersions_.Find(asset_key);
  if (!found) {
    LogError("AssetKey : {0} が存在しません。", asset_key);
    co_return nullptr;
  }
  // Copied out of the table, since the fetch below may wait and the entry could change or go in
  // that time.
  const AssetBundleVersion version = *found;
  bool damaged = false;
  BundlePtr bundle = OpenStored(version, &damaged);
  // Left to the next start, a damaged room would stay bare until then.
  if (damaged && co_await FetchBundle(version)) bundle = OpenStored(version, &damaged);
  if (!bundle) {
    LogError("AssetBundle : {0} [{1} : {2}] をキャッシュからロードできません。", version.Url,
             version.VersionHash, version.Crc);
  }
  co_return bundle;
}

// Does nothing when the key is cached. A failed read adds nothing to the cache, so the next call
// tries again.
Task AssetBundleManager::LoadAssetBundleCache(std::string asset_key, AssetCache* cache) {
  if (cache->contains(asset_key)) co_return;
  if (BundlePtr bundle = co_await ReadBundle(asset_key)) cache->Add(asset_key, std::move(bundle));
}

Task AssetBundleManager::ListLoadAssetBundleCache(const char* key_base, AssetCache* cache,
                                                  Ids ids) {
  // Gathered aside, since another task may empty the cache during a wait.
  AssetCache gathered;
  int reads = 0;
  for (const int id : ids) {
    const std::string key = Format(key_base, id);
    // Skips repeated ids. Failed reads are gathered as null as well, so an id listed twice is not
    // read, or logged, twice.
    if (gathered.contains(key)) continue;
    // The shared pointer taken here keeps a cached bundle alive even if the cache is emptied
    // before the loop ends.
    BundlePtr bundle = cache->Get(key);
    if (!bundle) {
      // Waits before the 9th, 17th, 25th read and so on. Twenty uncached ids take two waits; eight
      // or fewer take none.
      if (reads > 0 && reads % kReadsPerFrame == 0) co_await NextFrame();
      ++reads;
      bundle = co_await ReadBundle(key);
    }
    gathered.Add(key, std::move(bundle));
  }
  // Everything goes back in one stretch without a wait, so the caller finds the whole list at
  // once. Bundles that were cached at the start are added too, in case they were removed
  // meanwhile. Nulls are left out, so the cache gets only usable bundles.
  for (const auto& [key, bundle] : gathered) {
    if (bundle) cache->Add(key, bundle);
  }
}

// With 1, 2 and 3 in the cache and the ids 2 and 4, the list gets the keys of 1 and 3. Keys that
// the caller had put in stay unless an id gives them, and none is entered twice from the cache.
void AssetBundleManager::AddRmoveAssetCacheKey(const char* key_base, const AssetCache& cache,
                                               const Ids& ids, std::vector<std::string>& rm_list) {
  for (const auto& [key, bundle] : cache) {
    if (std::ranges::find(rm_list, key) == rm_list.end()) rm_list.push_back(key);
  }
  for (const int id : ids) std::erase(rm_list, Format(key_base, id));
}

// Leaves the cache with the asked ids alone, less those that fail to load. The unwanted keys are
// collected first because erasing while walking the cache would upset the walk, and they go before
// any read, so old and new bundles need not be held together.
Task AssetBundleManager::LoadExactly(const char* key_base, AssetCache* cache, Ids ids) {
  std::vector<std::string> unwanted;
  AddRmoveAssetCacheKey(key_base, *cache, ids, unwanted);
  for (const std::string& key : unwanted) cache->erase(key);
  co_await ListLoadAssetBundleCache(key_base, cache, std::move(ids));
}

Task AssetBundleManager::LoadPlayerImages(Ids mst_style_ids) {
  return ListLoadAssetBundleCache(AssetBundleKeyPlayerImage, &playerImageAssetCache_,
                                  std::move(mst_style_ids));
}

BundlePtr AssetBundleManager::GetPlayerImage(int mst_style_id) const {
  // The key has to be built from the same pattern as in the loader; the other lookups by id follow
  // the same rule. An id that was not loaded gives null.
  return playerImageAssetCache_.Get(Format(AssetBundleKeyPlayerImage, mst_style_id));
}

Task AssetBundleManager::LoadNPCImages(Ids npc_ids) {
  return ListLoadAssetBundleCache(AssetBundleKeyNPCImage, &npcImageAssetCache_, std::move(npc_ids));
}

BundlePtr AssetBundleManager::GetNPCImage(int npc_id) const {
  return npcImageAssetCache_.Get(Format(AssetBundleKeyNPCImage, npc_id));
}

Task AssetBundleManager::LoadMonsterImage(Ids mst_species_ids) {
  return ListLoadAssetBundleCache(AssetBundleKeyMonsterImage, &monsterImageAssetCache_,
                                  std::move(mst_species_ids));
}

BundlePtr AssetBundleManager::GetMonsterImage(int mst_species_id) const {
  return monsterImageAssetCache_.Get(Format(AssetBundleKeyMonsterImage, mst_species_id));
}

Task AssetBundleManager::LoadMonsterActionResouce(Ids mst_species_ids) {
  return LoadExactly(AssetBundleKeyMonsterActionResouce, &monsterAssetCache_,
                     std::move(mst_species_ids));
}

BundlePtr AssetBundleManager::GetMonsterActionResouce(int mst_species_id) const {
  return monsterAssetCache_.Get(Format(AssetBundleKeyMonsterActionResouce, mst_species_id));
}

Task AssetBundleManager::LoadMonsterBattleResouce(Ids mst_species_ids) {
  return LoadExactly(AssetBundleKeyMonsterBattleResouce, &monsterBattleAssetCache_,
                     std::move(mst_species_ids));
}

BundlePtr AssetBundleManager::GetMonsterBattleResouce(int mst_species_id) const {
  return monsterBattleAssetCache_.Get(Format(AssetBundleKeyMonsterBattleResouce, mst_species_id));
}

// Nothing is cached here, so each call reads the bundle again; it is released when the task ends.
Task AssetBundleManager::LoadVoiceExec(std::string key) {
  if (const BundlePtr bundle = co_await ReadBundle(key))
    Sounds::PreLoadVoice(bundle->LoadAllAudio());
  co_return;
}

Task AssetBundleManager::LoadMonsterVoice(Ids mst_species_ids, int type) {
  const bool battle = type == static_cast<int>(Sounds::VoiceType::Battle);
  // A cache of its own, living in this coroutine: it outlives the awaited task, as that requires,
  // and drops the bundles at the end.
  AssetCache voices;
  co_await ListLoadAssetBundleCache(
      battle ? AssetBundleKeyMonsterVoiceBattle : AssetBundleKeyMonsterVoice, &voices,
      std::move(mst_species_ids));
  // No test for null is needed, since ListLoadAssetBundleCache adds only bundles that were loaded.
  for (const auto& [key, bundle] : voices) Sounds::PreLoadVoice(bundle->LoadAllAudio());
}

Task AssetBundleManager::LoadBGM() {
  return LoadAssetBundleCache(AssetBundleKeyOtherBGM, &bgmAssetCache_);
}

// Ends quickly when the bundle is cached already. The answer comes from the cache, as LoadBGM
// itself does not tell whether it worked.
TaskOf<bool> AssetBundleManager::OpenMusic() {
  co_await LoadBGM();
  co_return GetBGMAsset() != nullptr;
}

TaskOf<Sounds::Clip> AssetBundleManager::LoadMusicClip(std::string name) {
  // LoadAsset accepts a null bundle, so after UnloadBGMAsset this gives an empty clip until the
  // music is opened again.
  co_return LoadAsset<platform::AudioClip>(GetBGMAsset(), name);
}

// Backgrounds, floors and walls share one cache and are told apart by their key patterns alone.
// UnloadRoomResouce therefore drops all three kinds together.
Task AssetBundleManager::LoadRoomBG(int room_bg_id) {
  return LoadAssetBundleCache(Format(AssetBundleKeyBGResouce, room_bg_id), &roomAssetCache_);
}

BundlePtr AssetBundleManager::GetRoomBGAsset(int room_bg_id) const {
  return roomAssetCache_.Get(Format(AssetBundleKeyBGResouce, room_bg_id));
}

Task AssetBundleManager::LoadFloor(int floor_id) {
  return LoadAssetBundleCache(Format(AssetBundleKeyFloorResouce, floor_id), &roomAssetCache_);
}

BundlePtr AssetBundleManager::GetFloorAsset(int floor_id) const {
  return roomAssetCache_.Get(Format(AssetBundleKeyFloorResouce, floor_id));
}

Task AssetBundleManager::LoadWall(int wall_id) {
  return LoadAssetBundleCache(Format(AssetBundleKeyWallResouce, wall_id), &roomAssetCache_);
}

BundlePtr AssetBundleManager::GetWallAsset(int wall_id) const {
  return roomAssetCache_.Get(Format(AssetBundleKeyWallResouce, wall_id));
}

Task AssetBundleManager::LoadFurnitureResouce() {
  Ids numbers;
  // The version table sets the end, not the disk: with 1, 2, 3 and 5 in it, 1 to 3 are loaded.
  // Called before InitAssetBundleVersion has filled the table, it loads nothing.
  for (int n = 1; assetVersions_.contains(Format(AssetBundleKeyFurniture, n)); ++n) {
    numbers.push_back(n);
  }
  return ListLoadAssetBundleCache(AssetBundleKeyFurniture, &furnitureAssetCache_, numbers);
}

Task AssetBundleManager::LoadGachaEffect(Callback<void(GachaEffectAsset)> receiver) {
  const BundlePtr bundle = co_await ReadBundle(AssetBundleKeyGachaEffect);
  if (!bundle) co_return;
  GachaEffectAsset loaded{.end_monster = bundle->Load<Sprite>(AssetNameGachaEndMonster),
                          .end_item = bundle->Load<Sprite>(AssetNameGachaEndItem)};
  const auto asset = bundle->Load<AnimationAsset>(AssetNameGachaEffect);
  // Only the first timeline is bound, so an asset without timelines must be kept out of front().
  // The effect then stays null, yet the receiver is still called with the sprites.
  if (asset && !asset->timelines.empty()) {
    loaded.effect = std::make_unique<Node>(asset->name);
    BindAnimation(*loaded.effect, *bundle, asset, asset->timelines.front().id);
  }
  receiver(std::move(loaded));
}

Task AssetBundleManager::LoadHelpSceneAsset() {
  return LoadAssetBundleCache(AssetBundleKeyHelp, &helpAssetCache_);
}

Task AssetBundleManager::LoadAndCacheIconAsset(std::string asset_key, std::string cache_key,
                                               Ref<EasyCacher> cacher, Ids ids) {
  // Ids whose sprite is cached are dropped first; when none is left, the bundle is not read at
  // all.
  std::erase_if(ids, [&](int id) { return cacher->CheckSpriteCache(Format(cache_key, id)); });
  const BundlePtr bundle = ids.empty() ? nullptr : co_await ReadBundle(asset_key);
  if (!bundle) co_return;
  for (const int id : ids) {
    // In the bundle a sprite is named by the bare number, in the cacher by the formatted key: id
    // 12 is loaded as "12" and stored under Format(cache_key, 12). A sprite that the bundle lacks
    // is passed over, so it is looked for again next time.
    if (Sprite sprite = bundle->Load<Sprite>(std::to_string(id))) {
      cacher->SetCacheSprite(Format(cache_key, id), std::move(sprite));
    }
  }
}

Task AssetBundleManager::LoadAndCacheIconChargeAsset(Ref<EasyCacher> cacher, Ids charge_ids) {
  return LoadAndCacheIconAsset(AssetBundleKeyIconCharge, CacheKeyIconCharge, cacher, charge_ids);
}

Task AssetBundleManager::LoadAndCacheIconExplorationPlaceAsset(Ref<EasyCacher> cacher,
                                                               Ids place_ids) {
  return LoadAndCacheIconAsset(AssetBundleKeyIconExplorationPlace, CacheKeyIconExplorationPlace,
                               cacher, place_ids);
}

Task AssetBundleManager::LoadAndCacheIconFurnitureAsset(Ref<EasyCacher> cacher, Ids mst_shape_ids) {
  return LoadAndCacheIconAsset(AssetBundleKeyIconFurniture, CacheKeyIconFurniture, cacher,
                               mst_shape_ids);
}

Task AssetBundleManager::LoadAndCacheIconStackItem(Ref<EasyCacher> cacher, Ids mst_item_ids) {
  return LoadAndCacheIconAsset(AssetBundleKeyIconStackItem, CacheKeyIconStackItem, cacher,
                               mst_item_ids);
}

Task AssetBundleManager::LoadAndCacheIconItemSubCategory(Ref<EasyCacher> cacher,
                                                         Ids mst_subcategory_ids) {
  return LoadAndCacheIconAsset(AssetBundleKeyIconItemSubCategory, CacheKeyIconItemSubCategory,
                               cacher, mst_subcategory_ids);
}

Task AssetBundleManager::LoadAndCacheVisualNovelBGImage(Ref<EasyCacher> cacher, Ids bg_ids) {
  return LoadAndCacheIconAsset(AssetBundleKeyVisualNovelBGImage, CacheKeyVisualNovelBGImage, cacher,
                               bg_ids);
}

Task AssetBundleManager::LoadAndCacheGachaImageAsset(Ref<EasyCacher> cacher,
                                                     const Records<trn::GachaData>& gacha_data) {
  Ids group_ids;
  // The ids are copied out before the task is made, so `gacha_data` need not outlive this call.
  for (const auto& gacha : gacha_data) group_ids.push_back(gacha->mst_gacha_group_id);
  return LoadAndCacheIconAsset(AssetBundleKeyGachaBanner, CacheKeyGachaImage, cacher, group_ids);
}

Task AssetBundleManager::LoadVisualNovelAsset(std::string key) {
  // The name is used as the key unchanged, without a pattern, and has to match a key of the
  // version table.
  return LoadAssetBundleCache(std::move(key), &otherAssetCache_);
}

}  // namespace dovra
