/*
 * Keeps sprites, audio clips and node templates in three maps, where the first entry under a key
 * stays. Sprites and clips go through the shared Store and Fetch and come back as stored, while a
 * template is run anew for each request. WaitForSprite polls a cacher that something else fills.
 */
#include "util/easy_cacher.h"

#include "platform/log.h"

namespace dovra {
namespace {

template <class Asset>
bool Store(std::map<std::string, Asset>& cache, const char* kind, const std::string& key,
           Asset asset) {
  if (!cache.emplace(key, std::move(asset)).second) return false;
  Log("SetCache{0} : {0}{1}", kind, key);
  return true;
}

// An unknown key gives an empty asset, just as a stored empty one does; only the Check methods
// tell them apart.
template <class Asset>
Asset Fetch(const std::map<std::string, Asset>& cache, const char* kind, const std::string& key) {
  const auto found = cache.find(key);
  if (found == cache.end()) return {};
  Log("GetCache{0} : {0}{1}", kind, key);
  return found->second;
}

}  // namespace

bool EasyCacher::CheckCache(EasyCashType type, const std::string& key) const {
  if (type == EasyCashType::Sprite) return CheckSpriteCache(key);
  return type == EasyCashType::GameObject ? CheckGameObjectCache(key) : CheckAudioClipCache(key);
}

bool EasyCacher::SetCacheSprite(const std::string& key, Sprite sprite) {
  return Store(spriteCache_, "Sprite", key, std::move(sprite));
}

Sprite EasyCacher::GetCacheSprite(const std::string& key) const {
  return Fetch(spriteCache_, "Sprite", key);
}

bool EasyCacher::SetCacheAudioClip(const std::string& key, Clip clip) {
  return Store(acCache_, "AudioClip", key, std::move(clip));
}

EasyCacher::Clip EasyCacher::GetCacheAudioClip(const std::string& key) const {
  return Fetch(acCache_, "AudioClip", key);
}

bool EasyCacher::SetCacheGameObject(const std::string& key, Template object) {
  return goCache_.emplace(key, std::move(object)).second;
}

Ref<Node> EasyCacher::GetCacheGameObject(const std::string& key, const NodeRef& parent) const {
  const auto found = goCache_.find(key);
  // A key may hold an empty template, which must not be called.
  if (found == goCache_.end() || !found->second) return nullptr;
  Node& copy = found->second().Named("GameObject" + key).AddTo(parent ? *parent : node());
  // Without a parent the copy was built under the cacher's own node, and leaves it here.
  if (!parent) copy.Detach();
  copy.SetAnchoredPosition({});
  copy.SetRotation({});
  copy.SetScale({1, 1});
  return copy;
}

// The arguments are taken by value because the coroutine outlives the call. A stored empty sprite
// also ends the wait.
TaskOf<std::optional<Sprite>> WaitForSprite(Ref<EasyCacher> cacher, std::string key, float limit) {
  constexpr float kPollSeconds = 0.1f;
  // Adds up the pauses asked for, not measured time: a limit of 0.25 looks at 0, 0.1 and 0.2, and
  // a limit of 0 never looks.
  for (float waited = 0; waited < limit; waited += kPollSeconds) {
    if (cacher && cacher->CheckSpriteCache(key)) co_return cacher->GetCacheSprite(key);
    co_await Seconds(kPollSeconds);
  }
  co_return std::nullopt;
}

}  // namespace dovra
