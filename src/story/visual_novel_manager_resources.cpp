/*
 * Turns the defines of a script into cached assets, so that later commands can fetch sprites,
 * clips and portraits from the overlay's cache by CacheKey. LoadResources walks the defines:
 * backgrounds are only collected, and the rest goes to LoadOwnResource. Portraits and then
 * backgrounds follow as awaited batches. CacheKey is written before the asset is known to exist,
 * so a later lookup may come back empty.
 */
#include <algorithm>

#include "content/asset_bundle_manager.h"
#include "content/widgets/monster_face_ctrl.h"
#include "story/visual_novel_manager.h"
#include "util/easy_cacher.h"

namespace dovra {
namespace {

using Bundles = AssetBundleManager;

// Where the portraits of one type of character come from.
struct BustupSource {
  const char* type;
  // A plain function pointer, as a key needs no bundle manager; the three below are called on the
  // instance.
  std::string (*key)(int id);
  Task (Bundles::*load)(Bundles::Ids ids);
  BundlePtr (Bundles::*get)(int id) const;
  void (Bundles::*unload)();
};

constexpr BustupSource kBustupSources[] = {
    {"player", &Bundles::GetPlayerBustupImageKey, &Bundles::LoadPlayerImages,
     &Bundles::GetPlayerImage, &Bundles::UnloadPlayerImageAsset},
    {"npc", &Bundles::GetNPCBustupImageKey, &Bundles::LoadNPCImages, &Bundles::GetNPCImage,
     &Bundles::UnloadNPCImageAsset},
    {"monster", &Bundles::GetMonsterBustupImageKey, &Bundles::LoadMonsterImage,
     &Bundles::GetMonsterImage, &Bundles::UnloadMonsterImageAsset},
};

}  // namespace

Task VisualNovelManager::LoadResources() {
  Bundles::Ids backgrounds;
  for (auto& [key, define] : defines_) {
    if (define.DifineType == "img" && define.ResourceType == "bg") {
      backgrounds.push_back(define.ID());
      define.CacheKey = Format(Bundles::CacheKeyVisualNovelBGImage, define.ID());
    } else {
      LoadOwnResource(define);
    }
  }
  co_await LoadBustups();
  co_await Bundles::instance()->LoadAndCacheVisualNovelBGImage(ezCacher_, backgrounds);
}

// Overlay images, effects and voices are in the story's own bundle.
void VisualNovelManager::LoadOwnResource(VNDefine& define) {
  const bool is_image = define.DifineType == "img";
  const bool is_clip = define.DifineType == "sound" && define.ResourceType != "bgm";
  // A bgm leaves here without a key, since SoundCommand plays it by its ID. Characters get theirs
  // in LoadBustups.
  if (!is_image && !is_clip) return;

  // A sound of type "se" with the file "door" gets "sound_se_door". Defines with the same type and
  // file share the key, and the cache checks below spare the second one the load.
  define.CacheKey = Format("{0}_{1}_{2}", define.DifineType, define.ResourceType, define.File());
  const BundlePtr bundle = Bundles::instance()->GetVisualNovelAsset(currentScenarioName_);
  if (is_image && !ezCacher_->CheckSpriteCache(define.CacheKey)) {
    if (const Sprite sprite = Bundles::LoadAsset<Sprite>(bundle, define.File())) {
      ezCacher_->SetCacheSprite(define.CacheKey, sprite);
    }
  }
  if (is_clip && !ezCacher_->CheckAudioClipCache(define.CacheKey)) {
    if (const auto clip = Bundles::LoadAsset<platform::AudioClip>(bundle, define.File())) {
      ezCacher_->SetCacheAudioClip(define.CacheKey, clip);
    }
  }
}

Task VisualNovelManager::LoadBustups() {
  const Ref<Bundles> bundles = Bundles::instance();
  for (const BustupSource& source : kBustupSources) {
    Bundles::Ids ids;
    for (auto& [key, define] : defines_) {
      if (define.DifineType != "char" || define.ResourceType != source.type) continue;
      // Two names may share one portrait, which is read once.
      if (std::ranges::find(ids, define.ID()) == ids.end()) ids.push_back(define.ID());
      // Set for repeated IDs too: two defines with ID 7 put one 7 in `ids`, but both need the key.
      define.CacheKey = source.key(define.ID());
    }
    // The images must have arrived before `get` asks for them, and `unload` waits until the last
    // template is made.
    co_await (*bundles.*source.load)(ids);
    for (const int id : ids) {
      MonsterFaceCtrl::CacheTemplate(*ezCacher_, source.key(id), (*bundles.*source.get)(id),
                                     Bundles::AssetNameBustupImage);
    }
    (*bundles.*source.unload)();
  }
}

}  // namespace dovra
