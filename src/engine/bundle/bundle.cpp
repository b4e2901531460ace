#include "engine/bundle/bundle.h"

#include "engine/animation/animation_asset.h"
#include "platform/audio.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/zip_reader.h"

namespace dovra {
namespace {

constexpr std::string_view kAudioEnding = ".wav";

struct PictureRecord {
  std::string body;
  std::vector<float> crop;
  std::vector<float> size;
  std::vector<std::string> expressions;
  std::vector<std::string> blink;

  void Fields(auto& field) {
    field("body", body);
    field("crop", crop);
    field("size", size);
    field("expressions", expressions);
    field("blink", blink);
  }

  void AfterRead() const {
    if (!crop.empty() && crop.size() != 4) throw DataError("a crop is four numbers");
    if (!size.empty() && size.size() != 2) throw DataError("a size is two numbers");
  }

  Rect Region(Vec2 whole) const {
    if (crop.empty()) return {{}, whole};
    return {{crop[0], crop[1]}, {crop[0] + crop[2], crop[1] + crop[3]}};
  }
};

}  // namespace

Bundle::Bundle(std::string name, std::string bytes)
    : Bundle(std::move(name), std::make_unique<platform::ZipReader>(std::move(bytes))) {}

Bundle::Bundle(std::string name, std::unique_ptr<platform::ZipReader> zip)
    : name_(std::move(name)),
      zip_(std::move(zip)),
      counted_(platform::MemoryOwner::Bundles, zip_->bytes_in_memory()) {}

Bundle::~Bundle() = default;

// An entry's ending fixes its type, so what is stored under it is always a T.
template <class T>
Bundle::Shared<T> Bundle::DecodeOnce(const std::string& entry, auto decode) {
  if (entry.find('\0') != entry.npos || !zip_->Contains(entry)) return nullptr;
  const auto [slot, is_new] = decoded_.try_emplace(entry);
  if (is_new) {
    try {
      slot->second = decode(zip_->Read(entry));
    } catch (const DataError& error) {
      LogError("{0} of the bundle {1} cannot be read: {2}", entry, name_, error.what());
    }
  }
  return std::static_pointer_cast<const T>(slot->second);
}

Sprite Bundle::Drawing(const std::string& name) {
  const auto decode = [&](std::string bytes) {
    return std::make_shared<Sprite>(Sprite::Decode(name, std::move(bytes)));
  };
  for (const char* ending : {".svg", ".png"}) {
    if (const auto sprite = DecodeOnce<Sprite>(name + ending, decode)) return *sprite;
  }
  return {};
}

Sprite Bundle::Decoded(const std::string& name, const Sprite*) {
  const auto picture = Load<PictureAsset>(name);
  return picture ? picture->body : Drawing(name);
}

Bundle::Shared<PictureAsset> Bundle::Decoded(const std::string& name, const PictureAsset*) {
  return DecodeOnce<PictureAsset>(name + ".picture.json", [&](const std::string& json) {
    const auto record = ReadJson<PictureRecord>(json);
    const Rect region = record.Region(Drawing(record.body).size());
    const Vec2 size = record.size.empty() ? region.size() : Vec2{record.size[0], record.size[1]};
    const auto framed = [&](const std::string& part) { return Drawing(part).Crop(region, size); };

    const auto picture = std::make_shared<PictureAsset>();
    picture->body = framed(record.body);
    if (!picture->body) throw DataError("it shows no body");
    for (const std::string& part : record.expressions) picture->expressions.push_back(framed(part));
    for (const std::string& part : record.blink) picture->blink.push_back(framed(part));
    return picture;
  });
}

Bundle::Shared<AnimationAsset> Bundle::Decoded(const std::string& name, const AnimationAsset*) {
  return DecodeOnce<AnimationAsset>(name + ".anim.json", [&](const std::string& json) {
    return AnimationAsset::Decode(name, json);
  });
}

Bundle::Shared<platform::AudioClip> Bundle::Decoded(const std::string& name,
                                                    const platform::AudioClip*) {
  return DecodeOnce<platform::AudioClip>(name + std::string(kAudioEnding), [&](std::string wav) {
    return std::make_shared<platform::AudioClip>(name, std::move(wav));
  });
}

Bundle::Shared<std::string> Bundle::Decoded(const std::string& name, const std::string*) {
  return DecodeOnce<std::string>(name + ".txt", [](std::string text) {
    return std::make_shared<std::string>(std::move(text));
  });
}

std::vector<std::shared_ptr<const platform::AudioClip>> Bundle::LoadAllAudio() {
  std::vector<Shared<platform::AudioClip>> clips;
  for (const std::string& entry : zip_->names()) {
    if (!entry.ends_with(kAudioEnding)) continue;
    const std::string name = entry.substr(0, entry.size() - kAudioEnding.size());
    if (auto clip = Load<platform::AudioClip>(name)) clips.push_back(std::move(clip));
  }
  return clips;
}

}  // namespace dovra
