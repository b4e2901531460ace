#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "platform/memory_use.h"

namespace dovra {

struct AnimationAsset;
namespace platform {
class AudioClip;
class ZipReader;
}  // namespace platform

// A framed part of a drawing, with overlays of the same frame.
struct PictureAsset {
  Sprite body;
  std::vector<Sprite> expressions;
  std::vector<Sprite> blink;
};

// A zip of typed assets (see docs/content.md). What was loaded from it outlives it.
class Bundle {
 public:
  // Throws a DataError when the bytes are no zip archive.
  Bundle(std::string name, std::string bytes);
  // Of an archive that is open already, in memory or on the disk.
  Bundle(std::string name, std::unique_ptr<platform::ZipReader> zip);
  ~Bundle();

  const std::string& name() const { return name_; }

  // T is Sprite, PictureAsset, AnimationAsset, platform::AudioClip or std::string. A Sprite comes
  // as itself and may be the body of a picture; the others come as std::shared_ptr<const T>. The
  // result is empty when there is no such asset of that type, or when it is damaged, which is
  // logged. Each asset is decoded once.
  template <class T>
  auto Load(const std::string& name) {
    return Decoded(name, static_cast<const T*>(nullptr));
  }
  std::vector<std::shared_ptr<const platform::AudioClip>> LoadAllAudio();

 private:
  template <class T>
  using Shared = std::shared_ptr<const T>;

  Sprite Decoded(const std::string& name, const Sprite*);
  Shared<PictureAsset> Decoded(const std::string& name, const PictureAsset*);
  Shared<AnimationAsset> Decoded(const std::string& name, const AnimationAsset*);
  Shared<platform::AudioClip> Decoded(const std::string& name, const platform::AudioClip*);
  Shared<std::string> Decoded(const std::string& name, const std::string*);

  Sprite Drawing(const std::string& name);
  template <class T>
  Shared<T> DecodeOnce(const std::string& entry, auto decode);

  std::string name_;
  std::unique_ptr<platform::ZipReader> zip_;
  platform::CountedBytes counted_;  // of the archive, when it is held in memory
  std::map<std::string, std::shared_ptr<const void>> decoded_;  // by entry; null for a damaged one
};

using BundlePtr = std::shared_ptr<Bundle>;

}  // namespace dovra
