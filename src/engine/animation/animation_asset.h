#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace dovra {

// Keyframed sprite parts, in the format of docs/content.md. Parts are referred to by their index.
struct AnimationAsset {
  struct Part {
    std::string name;
    std::string sprite;  // empty for a part that only carries others
    Vec2 pivot;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    int parent = -1;
    bool hidden = false;
  };

  struct Key {
    enum class Way { Smooth, Linear, Hold };

    float frame = 0;
    float value = 0;
    Way way = Way::Smooth;  // to the next key
  };

  struct Track {
    enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha };

    float ValueAt(float frame) const;

    int part = 0;
    Channel channel = Channel::X;
    std::vector<Key> keys;  // at least one, in the order of their frames
  };

  struct Event {
    int frame = 0;
    std::vector<std::string> texts;
  };

  struct Sequence {
    std::string name;
    int frames = 1;
    bool loop = false;
    std::string next;
    std::vector<int> show;
    std::vector<int> hide;
    std::vector<Track> tracks;
    std::vector<Event> events;
  };

  // Starts `to` when `trigger` is set while a sequence that `from` names plays and every
  // condition holds.
  struct Transition {
    // A parameter, a bool read as 1 or 0, within [min, max].
    struct Condition {
      std::string parameter;
      int min = 0;
      int max = 0;
    };

    bool Leaves(std::string_view sequence) const;

    std::string from;  // a sequence, a prefix ending in '*', or "*" for any
    std::string trigger;
    std::vector<Condition> when;
    std::string to;
  };

  struct Timeline {
    const Sequence* FindSequence(std::string_view name) const;

    int id = 0;
    std::string linkage;
    std::vector<Part> parts;         // in drawing order
    std::vector<int> parents_first;  // every part once, after its parent
    std::vector<Sequence> sequences;
    std::vector<Transition> transitions;  // the first that applies is taken
  };

  // Data that cannot be read logs an error and gives null.
  static std::shared_ptr<const AnimationAsset> Decode(std::string name, std::string_view json);

  // Both give the first that matches, or null.
  const Timeline* FindTimeline(int id) const;
  const Timeline* FindTimeline(std::string_view linkage) const;

  std::string name;
  std::vector<Timeline> timelines;
};

}  // namespace dovra
