/*
 * Turns a furniture, monster or room id into a timeline of an animation asset and binds it to a
 * node. Furniture goes through an index by linkage name, which InitResources must have filled
 * first; monsters and rooms derive their asset name from the id at each call. The three getters
 * share one path: find the bundle, load the asset, pick the timeline, bind. Each gives up with
 * false at the first step that fails, before the node is touched.
 */
#include "content/resource_manager.h"

#include "content/asset_bundle_manager.h"
#include "engine/bundle/bind_animation.h"
#include "platform/log.h"

namespace dovra {
namespace {

// A type other than the three keys gives null, which GetRoomResource reports like a bundle that is
// not cached.
BundlePtr RoomBundle(const std::string& type, int id) {
  const auto bundles = AssetBundleManager::instance();
  if (type == ResourceManager::DEF_ROOM_BG_KEY) return bundles->GetRoomBGAsset(id);
  if (type == ResourceManager::DEF_ROOM_FLOOR_KEY) return bundles->GetFloorAsset(id);
  if (type == ResourceManager::DEF_ROOM_WALL_KEY) return bundles->GetWallAsset(id);
  return nullptr;
}

}  // namespace

std::string ResourceManager::FindFurnitureAssetName(const std::string& ab_name) {
  if (ab_name.size() < 3) return "";
  const std::string number = ab_name.substr(ab_name.size() - 3);
  // Lets only digits through to std::stoi, which would throw on a text without a number.
  if (number.find_first_not_of("0123456789") != number.npos) return "";
  return Format(AssetNames::AssetNameFurnitureResouce, std::stoi(number));
}

Task ResourceManager::InitResources() {
  if (indexed_) co_return;
  const auto bundles = AssetBundleManager::instance()->FurnitureAssetCache();
  Log("【家具リソースのプリロード】AssetBundle数 : {0}", bundles.size());
  // indexed_ stays false here, so a later call tries again once bundles are there.
  if (bundles.empty()) co_return;

  int total = 0;
  for (const auto& [key, bundle] : bundles) {
    Log("アセットバンドル{0}を処理。", bundle->name());
    const auto asset = bundle->Load<AnimationAsset>(FindFurnitureAssetName(key));
    if (!asset) continue;
    Log("{0}を発見。", asset->name);
    for (const auto& timeline : asset->timelines) {
      // The first timeline with a linkage name wins, and a later one of the same name is dropped.
      // A repeated run therefore adds and counts only what is new.
      const bool is_new =
          furnitureResourcesKeyList_.try_emplace(timeline.linkage, key, asset->name, timeline.id)
              .second;
      // Gives the frame back after the 51st, 102nd and so on new entry, so that a large index does
      // not stall the game. Lookups made in between see a partly filled index.
      if (is_new && ++total % (ExecMaxCount + 1) == 0) {
        Log("{0}を処理。", ExecMaxCount);
        co_await NextFrame();
      }
    }
  }
  Log("合計{0}個を発見。", total);
  indexed_ = !furnitureResourcesKeyList_.empty();
}

bool ResourceManager::CheckFurnitureResource(const std::string& resource_id) const {
  if (furnitureResourcesKeyList_.contains(resource_id)) return true;
  Log("【家具リソースロードエラー】キャッシュファイルはありません。 : {0}", resource_id);
  return false;
}

bool ResourceManager::GetFurnitureResource(const std::string& resource_id, Node& target) const {
  const auto found = furnitureResourcesKeyList_.find(resource_id);
  if (found == furnitureResourcesKeyList_.end()) {
    LogError("【家具リソースエラー】家具リソース名{0}が存在しません。", resource_id);
    return false;
  }
  // The index holds names and not bundles, so the bundle is fetched from the cache each time and
  // may be gone although its entry is still there.
  const ResourceIDCache& entry = found->second;
  const BundlePtr bundle =
      AssetBundleManager::instance()->FurnitureAssetCache().Get(entry.AssetKey);
  if (!bundle) {
    Log("【家具リソースロードエラー】家具リソースのAssetBundleがキャッシュにありません。 : {0}",
        entry.AssetFile);
    return false;
  }
  const auto asset = bundle->Load<AnimationAsset>(entry.AssetFile);
  if (!asset) {
    LogError("【家具リソースロードエラー】家具リソースがAssetBundle内にありません。 : {0}",
             entry.AssetFile);
    return false;
  }
  if (entry.TimelineID < 0) {
    Log("【家具リソースロードエラー】タイムラインIDが存在しません。 : {0}", entry.TimelineID);
    return false;
  }
  return BindAnimation(target, *bundle, asset, entry.TimelineID);
}

bool ResourceManager::GetMonsterResource(int mst_species_id, Node& target) const {
  const std::string name = Format(AssetNames::AssetNameMonsterActionResouce, mst_species_id);
  const BundlePtr bundle = AssetBundleManager::instance()->GetMonsterActionResouce(mst_species_id);
  if (!bundle) {
    Log("モンスターリソース{0}の{1}のAssetBundleがキャッシュにありません。", mst_species_id, name);
    return false;
  }
  const auto asset = bundle->Load<AnimationAsset>(name);
  if (!asset) {
    LogError(
        "【モンスターリソースロードエラー】モンスターリソースがAssetBundle内にありません。 : {0}",
        name);
    return false;
  }
  // The timeline is found by this fixed name. An asset without it gives false, and unlike the
  // failures above that one is not logged.
  const auto* timeline = asset->FindTimeline("m_action");
  return timeline && BindAnimation(target, *bundle, asset, timeline->id);
}

// The type does three jobs: it chooses the bundle, begins the asset name and names the timeline.
// "Floor" with id 7 loads "Floor007" and plays its timeline "Floor".
bool ResourceManager::GetRoomResource(const std::string& type, int id, Node& target) const {
  const std::string name = Format("{0}{1:000}", type, id);
  const BundlePtr bundle = RoomBundle(type, id);
  if (!bundle) {
    Log("【部屋リソースロードエラー】部屋リソースのAssetBundleがキャッシュにありません。 : {0}{1}",
        type, id);
    return false;
  }
  const auto asset = bundle->Load<AnimationAsset>(name);
  if (!asset) {
    LogError("【部屋リソースロードエラー】部屋リソースがAssetBundle内にありません。 : {0}", name);
    return false;
  }
  const auto* timeline = asset->FindTimeline(type);
  if (!timeline) {
    Log("【部屋リソースロードエラー】タイムラインIDが存在しません。 : {0}{1}", name, -1);
    return false;
  }
  return BindAnimation(target, *bundle, asset, timeline->id);
}

void ResourceManager::RemoveRoomBGResource(Node& target) const {
  // A node without an Animator gets an empty one, so clearing a node that never showed anything is
  // no error.
  target.GetOrAdd<Animator>().Clear();
}

}  // namespace dovra
