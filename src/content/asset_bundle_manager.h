#pragma once

#include <string>
#include <vector>

#include "content/bundles/asset_bundle_version.h"
#include "content/bundles/asset_names.h"
#include "core/local_mono_manager.h"
#include "engine/draw/sprite.h"
#include "engine/node.h"
#include "net/records.h"
#include "platform/ordered_map.h"

namespace dovra {

class AssetLoading;
class EasyCacher;
namespace platform {
class HttpTransfer;
}
namespace trn {
struct GachaData;
}

// The gacha's draw effect, as its bundle holds it.
struct GachaEffectAsset {
  std::unique_ptr<Node> effect;  // null when the bundle lacks it
  // For the frame at the end of a reveal, after what it revealed.
  Sprite end_monster;
  Sprite end_item;
};

// Downloads the master data and the bundles at start-up, and loads bundles from the disk after it.
//
// A loader waits only to spread a long list over frames; any other ends in its first step. What it
// loaded can be looked up until the caller's own next wait, whatever other loaders are running.
// Bundles and assets are shared, so unloading takes nothing from whoever still holds one. A bundle
// that cannot be loaded is logged, and its lookup gives null.
class AssetBundleManager : public LocalMonoManager<AssetBundleManager>, public AssetNames {
 public:
  using AssetCache = OrderedMap<std::string, BundlePtr>;  // by bundle key
  using Ids = std::vector<int>;

  static constexpr int LoadExeMaxCount = 50;

  Widget Layout();

  // Start-up, in the order of use

  // Shows the progress panel, and fetches the archive when that is due. A failed transfer shows a
  // dialog; an archive that arrived but cannot be read is kept from the disk and fails the load.
  Task DownLoadMasterData();
  bool MasterLoadSuccess() const { return master_load_success_; }
  // MasterData::isInit() tells how it went.
  Task LoadMasterData();
  void InitAssetBundleVersion();
  // True when a bundle is missing.
  bool VerifyAssetBundle() const;
  // Keeps the bundles of the version table on the disk, and lets all others go.
  void MarkAsUsedAssetBundle();
  // Fetches the missing bundles while the panel shows. A failed one is logged and stays missing.
  Task DownLoadAssetBundle();
  Task DownLoadAssetBundleExec(std::string asset_key);
  // Fades the panel out over the next four seconds.
  void RemoveLoading();
  void RemoveLoadingAtOnce();
  // Removes every downloaded bundle from the disk. False, and logged, when it could not.
  bool ClearBundleCache();

  // What the loaders below are made of. `cache` must outlive the task.

  Task LoadAssetBundleCache(std::string asset_key, AssetCache* cache);
  Task ListLoadAssetBundleCache(const char* key_base, AssetCache* cache, Ids ids);
  // Adds the cache's keys to `rm_list`, and then takes out every key that one of the ids gives.
  static void AddRmoveAssetCacheKey(const char* key_base, const AssetCache& cache, const Ids& ids,
                                    std::vector<std::string>& rm_list);
  // Bundle::Load, for a bundle that may be null.
  template <class T>
  static auto LoadAsset(const BundlePtr& ab, const std::string& key) {
    return ab ? ab->Load<T>(key) : decltype(ab->Load<T>(key))();
  }

  // Pictures of characters. MonsterFaceCtrl makes portraits of them.

  Task LoadPlayerImages(Ids mst_style_ids);
  BundlePtr GetPlayerImage(int mst_style_id) const;
  void UnloadPlayerImageAsset() { playerImageAssetCache_.clear(); }
  Task LoadNPCImages(Ids npc_ids);
  BundlePtr GetNPCImage(int npc_id) const;
  void UnloadNPCImageAsset() { npcImageAssetCache_.clear(); }
  Task LoadMonsterImage(Ids mst_species_ids);
  BundlePtr GetMonsterImage(int mst_species_id) const;
  void UnloadMonsterImageAsset() { monsterImageAssetCache_.clear(); }

  // Motions. Each load drops the species that it does not ask for.

  Task LoadMonsterActionResouce(Ids mst_species_ids);
  BundlePtr GetMonsterActionResouce(int mst_species_id) const;
  Task LoadMonsterBattleResouce(Ids mst_species_ids);
  BundlePtr GetMonsterBattleResouce(int mst_species_id) const;

  // Sound. Voices are handed to Sounds, and their bundle is dropped.

  Task LoadVoiceExec(std::string key);
  Task LoadShopVoice() { return LoadVoiceExec(AssetBundleKeyShopVoice); }
  Task LoadMaouVoice() { return LoadVoiceExec(AssetBundleKeyMaouVoice); }
  Task LoadOtherVoice() { return LoadVoiceExec(AssetBundleKeyOtherVoice); }
  // `type` is a Sounds::VoiceType: 0 takes the battle voices, any other the life voices.
  Task LoadMonsterVoice(Ids mst_species_ids, int type);
  Task LoadBGM();
  BundlePtr GetBGMAsset() const { return bgmAssetCache_.Get(AssetBundleKeyOtherBGM); }
  bool UnloadBGMAsset() { return bgmAssetCache_.erase(AssetBundleKeyOtherBGM); }

  // Rooms. ResourceManager binds their animations.

  Task LoadRoomBG(int room_bg_id);
  BundlePtr GetRoomBGAsset(int room_bg_id) const;
  Task LoadFloor(int floor_id);
  BundlePtr GetFloorAsset(int floor_id) const;
  Task LoadWall(int wall_id);
  BundlePtr GetWallAsset(int wall_id) const;
  void UnloadRoomResouce() { roomAssetCache_.clear(); }
  // Numbers 1, 2, 3... up to the first that the version table lacks.
  Task LoadFurnitureResouce();
  const AssetCache& FurnitureAssetCache() const { return furnitureAssetCache_; }

  // The receiver gets a new node that plays the effect, with its sprites. Without the bundle it is
  // not called.
  Task LoadGachaEffect(Callback<void(GachaEffectAsset)> receiver);
  Task LoadHelpSceneAsset();
  BundlePtr GetHelpAsset() const { return helpAssetCache_.Get(AssetBundleKeyHelp); }

  // Sprites named by their ids go into `cacher`, under the CacheKey... of their kind.

  Task LoadAndCacheIconAsset(std::string asset_key, std::string cache_key, Ref<EasyCacher> cacher,
                             Ids ids);
  Task LoadAndCacheIconChargeAsset(Ref<EasyCacher> cacher, Ids charge_ids);
  Task LoadAndCacheIconExplorationPlaceAsset(Ref<EasyCacher> cacher, Ids place_ids);
  Task LoadAndCacheIconFurnitureAsset(Ref<EasyCacher> cacher, Ids mst_shape_ids);
  Task LoadAndCacheIconStackItem(Ref<EasyCacher> cacher, Ids mst_item_ids);
  Task LoadAndCacheIconItemSubCategory(Ref<EasyCacher> cacher, Ids mst_subcategory_ids);
  Task LoadAndCacheGachaImageAsset(Ref<EasyCacher> cacher,
                                   const Records<trn::GachaData>& gacha_data);
  Task LoadAndCacheVisualNovelBGImage(Ref<EasyCacher> cacher, Ids bg_ids);

  // Stories, by the name of their scenario

  Task LoadVisualNovelAsset(std::string key);
  BundlePtr GetVisualNovelAsset(const std::string& key) const { return otherAssetCache_.Get(key); }
  void RemoveVisualNovelAsset(const std::string& key) { otherAssetCache_.erase(key); }

 protected:
  void Initialize() override;

 private:
  static BundleCache Disk();
  // Onto the disk. False, and logged, when it failed.
  TaskOf<bool> FetchBundle(AssetBundleVersion version);
  // On the panel, while it shows.
  Task ShowProgress(const platform::HttpTransfer* transfer);
  Task HideLoading();

  // For Sounds.
  TaskOf<bool> OpenMusic();
  TaskOf<std::shared_ptr<const platform::AudioClip>> LoadMusicClip(std::string name);

  // From the disk. A bundle damaged there is fetched again; null, and logged, when it cannot be
  // had.
  TaskOf<BundlePtr> ReadBundle(std::string asset_key);
  // Null when the disk holds no good copy. A damaged one is dropped, and `damaged` set.
  static BundlePtr OpenStored(const AssetBundleVersion& version, bool* damaged);
  Task LoadExactly(const char* key_base, AssetCache* cache, Ids ids);

  Ref<AssetLoading> assetLoadingPanel_;
  AssetCache otherAssetCache_;
  AssetCache monsterImageAssetCache_;
  AssetCache playerImageAssetCache_;
  AssetCache npcImageAssetCache_;
  AssetCache bgmAssetCache_;
  AssetCache helpAssetCache_;
  AssetCache monsterBattleAssetCache_;
  AssetCache monsterAssetCache_;
  AssetCache roomAssetCache_;
  AssetCache furnitureAssetCache_;
  OrderedMap<std::string, AssetBundleVersion> assetVersions_;
  TaskHandle hiding_;
  bool master_load_success_ = false;
  // Why the archive just downloaded cannot be read: the load then fails on it, not on the last good
  // file that it did not replace.
  std::string unreadable_download_;
};

}  // namespace dovra
