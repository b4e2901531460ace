#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/draw/sprite.h"
#include "engine/task.h"
#include "engine/ui/widget.h"
#include "util/node_ref.h"

namespace dovra {

namespace platform {
class AudioClip;
}

// Keeps loaded assets under text keys for as long as it lives. Each kind has keys of its own.
// Storing under a held key gives false and keeps the first entry. A stored "nothing" is held too,
// so that a missing asset is looked for only once.
class EasyCacher : public Component {
 public:
  using Template = Callback<Widget()>;
  using Clip = std::shared_ptr<const platform::AudioClip>;
  enum class EasyCashType { Sprite, GameObject, AudioClip };

  bool CheckCache(EasyCashType type, const std::string& key) const;

  bool CheckSpriteCache(const std::string& key) const { return spriteCache_.contains(key); }
  bool SetCacheSprite(const std::string& key, Sprite sprite);
  Sprite GetCacheSprite(const std::string& key) const;

  bool CheckAudioClipCache(const std::string& key) const { return acCache_.contains(key); }
  bool SetCacheAudioClip(const std::string& key, Clip clip);
  Clip GetCacheAudioClip(const std::string& key) const;

  bool CheckGameObjectCache(const std::string& key) const { return goCache_.contains(key); }
  bool SetCacheGameObject(const std::string& key, Template object);
  // A new copy each time, or null. Without a parent it waits, detached, in the cacher's scene.
  Ref<Node> GetCacheGameObject(const std::string& key, const NodeRef& parent = {}) const;
  template <class T>
  Ref<T> GetCacheGameObject(const std::string& key, const NodeRef& parent = {}) const {
    const Ref<Node> copy = GetCacheGameObject(key, parent);
    return copy ? copy->Get<T>() : nullptr;
  }

 private:
  std::map<std::string, Sprite> spriteCache_;
  std::map<std::string, Clip> acCache_;
  std::map<std::string, Template> goCache_;
};

// The sprite under `key` once the cacher holds it, looking every 0.1 s for at most `limit`
// seconds; nothing when it does not come in time or the cacher is gone. For a row whose icon the
// list loads in one batch with the others.
TaskOf<std::optional<Sprite>> WaitForSprite(Ref<EasyCacher> cacher, std::string key, float limit);

}  // namespace dovra
