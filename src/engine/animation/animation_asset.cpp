/*
 * Turns animation JSON into a read-only asset and answers look-ups and key values from it. Decode
 * reads each timeline in a fixed order, parts, then sequences, then transitions, because the later
 * steps look up names from the earlier ones. A fault found on the way is thrown as a DataError and
 * ends in Decode, which logs it and returns null, so a caller gets a complete asset or none.
 * ValueAt and the code that walks the parts can then rely on what was checked here.
 */
#include "engine/animation/animation_asset.h"

#include <algorithm>
#include <charconv>

#include "platform/json_view.h"
#include "platform/log.h"

namespace dovra {
namespace {

using Key = AnimationAsset::Key;
using Part = AnimationAsset::Part;
using Sequence = AnimationAsset::Sequence;
using Timeline = AnimationAsset::Timeline;
using Track = AnimationAsset::Track;
using Transition = AnimationAsset::Transition;

// Ordering the parts scans the whole list once per part, so this bound keeps that to about a
// million steps.
constexpr size_t kMaxParts = 1000;
constexpr int kMaxFrames = 100'000;
constexpr float kMaxNumber = 1e6f;

// In the order of their enumerations.
constexpr std::string_view kWays[] = {"smooth", "linear", "hold"};
constexpr std::string_view kChannels[] = {"x", "y", "rotation", "scale_x", "scale_y", "alpha"};

void Require(bool holds, std::string_view fault, std::string_view subject = {}) {
  if (!holds) throw DataError(fmt::format("{0} {1}", fault, subject));
}

// Gives a pointer into the range, or null when nothing matches, and it is good only while the
// range stays unchanged. The first match wins, so of two entries with the same name the later one
// is not found.
template <class Range, class Value, class Projection>
const Range::value_type* FindBy(const Range& range, const Value& value, Projection projection) {
  const auto found = std::ranges::find(range, value, projection);
  return found == range.end() ? nullptr : &*found;
}

// The position of the word in the table becomes the enumeration's value, so "linear" gives 1.
// Table and enumeration must change together.
template <class Enum>
Enum ReadWord(std::string_view word, const auto& words) {
  const auto found = std::ranges::find(words, word);
  Require(found != std::end(words), "there is an unknown word:", word);
  return static_cast<Enum>(found - std::begin(words));
}

float ReadNumber(JsonView json, float fallback = 0) {
  const float number = json.AsFloat(fallback);
  // NaN is refused as well, since a comparison with it is false.
  Require(std::fabs(number) <= kMaxNumber, "a number is too large");
  return number;
}

Vec2 ReadPair(JsonView json, Vec2 fallback = {}) {
  // A null value gives the fallback, which is how a part without a scale gets {1, 1}.
  if (json.is_null()) return fallback;
  const std::vector<JsonView> pair = json.Elements();
  Require(pair.size() == 2, "a point does not have two numbers");
  return {ReadNumber(pair[0]), ReadNumber(pair[1])};
}

// An unknown name throws, so the result is never -1, the value that marks a part without a parent.
int PartIndex(const Timeline& timeline, std::string_view name) {
  const Part* const part = FindBy(timeline.parts, name, &Part::name);
  Require(part, "there is no part named", name);
  return static_cast<int>(part - timeline.parts.data());
}

void ReadParts(const std::vector<JsonView>& parts, Timeline& timeline) {
  Require(parts.size() <= kMaxParts, "there are too many parts in", timeline.linkage);
  for (const JsonView json : parts) {
    timeline.parts.push_back({.name = json["name"].AsText(),
                              .sprite = json["sprite"].AsText(),
                              .pivot = ReadPair(json["pivot"]),
                              .position = ReadPair(json["position"]),
                              .rotation = ReadNumber(json["rotation"]),
                              .scale = ReadPair(json["scale"], {1, 1}),
                              .hidden = json["hidden"].AsBool()});
  }
  // Parents are looked up in a second pass, because a part may name one that is listed after it.
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string parent = parts[i]["parent"].AsText();
    if (!parent.empty()) timeline.parts[i].parent = PartIndex(timeline, parent);
  }

  // Parts that hang from each other in a ring are never reached from the top.
  std::vector<int>& order = timeline.parents_first;
  const auto add_children_of = [&](int parent) {
    for (int i = 0; i < std::ssize(parts); ++i) {
      if (timeline.parts[i].parent == parent) order.push_back(i);
    }
  };
  add_children_of(-1);
  // The list grows while it is walked, so every part comes after its parent. If part 0 hangs from
  // 1, part 1 is at the top and part 2 hangs from 0, the order becomes 1, 0, 2. The walk goes by
  // index because push_back may move the elements.
  for (size_t i = 0; i < order.size(); ++i) add_children_of(order[i]);
  // Two parts that hang from each other leave the order empty against a count of 2, which is
  // refused here.
  Require(order.size() == parts.size(), "a part is its own ancestor in", timeline.linkage);
}

std::vector<Key> ReadKeys(JsonView json) {
  std::vector<Key> keys;
  for (const JsonView entry : json.Elements()) {
    const std::vector<JsonView> fields = entry.Elements();
    Require(fields.size() == 2 || fields.size() == 3, "a key is not [frame, value]");
    Key& key = keys.emplace_back(ReadNumber(fields[0]), ReadNumber(fields[1]));
    // Without a third field the key keeps its default way.
    if (fields.size() == 3) key.way = ReadWord<Key::Way>(fields[2].AsText(), kWays);
  }
  // ValueAt depends on both checks: it reads the first key without looking whether there is one,
  // and its binary search needs the frames in order. Two keys on the same frame pass, which allows
  // a sudden jump.
  Require(!keys.empty() && std::ranges::is_sorted(keys, {}, &Key::frame),
          "a track has no keys, or has them out of order");
  return keys;
}

Sequence ReadSequence(JsonView json, const Timeline& timeline) {
  Sequence sequence{.name = json["name"].AsText(),
                    .frames = static_cast<int>(json["frames"].AsInteger(1, 1, kMaxFrames)),
                    .loop = json["loop"].AsBool(),
                    .next = json["next"].AsText()};
  for (const JsonView name : json["show"].Elements()) {
    sequence.show.push_back(PartIndex(timeline, name.AsText()));
  }
  for (const JsonView name : json["hide"].Elements()) {
    sequence.hide.push_back(PartIndex(timeline, name.AsText()));
  }
  for (const auto& [part, channels] : json["tracks"].Members()) {
    for (const auto& [channel, keys] : channels.Members()) {
      sequence.tracks.push_back({PartIndex(timeline, part),
                                 ReadWord<Track::Channel>(channel, kChannels), ReadKeys(keys)});
    }
  }
  for (const auto& [frame, texts] : json["events"].Members()) {
    // The frame starts at -1, and from_chars leaves it alone when the text does not begin with a
    // number, so such a key fails the range check below.
    AnimationAsset::Event& event = sequence.events.emplace_back(-1);
    std::from_chars(frame.data(), frame.data() + frame.size(), event.frame);
    // The end itself is allowed: with 30 frames an event may lie on 0 to 30.
    Require(event.frame >= 0 && event.frame <= sequence.frames, "an event lies outside",
            sequence.name);
    for (const JsonView text : texts.Elements()) event.texts.push_back(text.AsText());
  }
  // The sort is stable, so events on the same frame keep the order in which they were read.
  std::ranges::stable_sort(sequence.events, {}, &AnimationAsset::Event::frame);
  return sequence;
}

// Every form becomes a range with both ends included: true gives 1 to 1, the number 3 gives 3 to
// 3, and [2, 5] gives 2 to 5. A range of one value, such as [4, 4], is accepted.
Transition::Condition ReadCondition(std::string_view parameter, JsonView json) {
  Transition::Condition condition{std::string(parameter)};
  if (json.type() == JsonView::Type::kBool) {
    condition.min = condition.max = json.AsBool();
  } else if (json.type() == JsonView::Type::kList) {
    const std::vector<JsonView> range = json.Elements();
    Require(range.size() == 2, "a range does not have two numbers:", parameter);
    condition.min = range[0].AsInt();
    condition.max = range[1].AsInt();
    Require(condition.min <= condition.max, "a range is empty:", parameter);
  } else {
    Require(json.type() == JsonView::Type::kNumber,
            "a condition is not a flag, number or range:", parameter);
    condition.min = condition.max = json.AsInt();
  }
  return condition;
}

Transition ReadTransition(JsonView json, const Timeline& timeline) {
  Transition transition{.from = json["from"].AsText(),
                        .trigger = json["trigger"].AsText(),
                        .to = json["to"].AsText()};
  Require(!transition.trigger.empty(), "a transition has no trigger in", timeline.linkage);
  Require(timeline.FindSequence(transition.to), "there is no sequence named", transition.to);
  // A name that ends with a star is a pattern for Leaves and is not checked against the sequences,
  // so it may match none.
  Require(transition.from.ends_with('*') || timeline.FindSequence(transition.from),
          "there is no sequence named", transition.from);
  for (const auto& [parameter, value] : json["when"].Members()) {
    transition.when.push_back(ReadCondition(parameter, value));
  }
  return transition;
}

Timeline ReadTimeline(JsonView json) {
  Timeline timeline{.id = json["id"].AsInt(), .linkage = json["linkage"].AsText()};
  ReadParts(json["parts"].Elements(), timeline);
  for (const JsonView sequence : json["sequences"].Elements()) {
    timeline.sequences.push_back(ReadSequence(sequence, timeline));
  }
  // This waits until all sequences are read, because one may be followed by a sequence that is
  // listed later, or by itself.
  for (const Sequence& sequence : timeline.sequences) {
    Require(sequence.next.empty() || timeline.FindSequence(sequence.next),
            "there is no sequence named", sequence.next);
  }
  for (const JsonView transition : json["transitions"].Elements()) {
    timeline.transitions.push_back(ReadTransition(transition, timeline));
  }
  return timeline;
}

}  // namespace

std::shared_ptr<const AnimationAsset> AnimationAsset::Decode(std::string name,
                                                             std::string_view json) {
  // The asset is filled through a pointer that can still change it and becomes const only on
  // return.
  auto asset = std::make_shared<AnimationAsset>(std::move(name));
  try {
    const JsonDocument document(json);
    for (const JsonView timeline : document.root()["timelines"].Elements()) {
      asset->timelines.push_back(ReadTimeline(timeline));
    }
    Require(!asset->timelines.empty(), "it has no timeline");
  } catch (const DataError& error) {
    LogError("The animation {0} cannot be read: {1}", asset->name, error.what());
    return nullptr;
  }
  return asset;
}

// Here and in the other look-ups the result points into the asset, so the caller must keep the
// asset alive while using it.
const Timeline* AnimationAsset::FindTimeline(int id) const {
  return FindBy(timelines, id, &Timeline::id);
}

const Timeline* AnimationAsset::FindTimeline(std::string_view linkage) const {
  return FindBy(timelines, linkage, &Timeline::linkage);
}

const Sequence* Timeline::FindSequence(std::string_view name) const {
  return FindBy(sequences, name, &Sequence::name);
}

bool Transition::Leaves(std::string_view sequence) const {
  // "walk*" matches "walk" and "walk_fast", and a lone "*" matches every sequence.
  return from.ends_with('*')
             ? sequence.starts_with(std::string_view(from).substr(0, from.size() - 1))
             : sequence == from;
}

// Outside the keys the value stands still: before the first key it is the first value, and from
// the last key on it is the last one.
float Track::ValueAt(float frame) const {
  // This finds the first key after the frame, so the one before it lies at or ahead of the frame.
  // Of several keys on one frame the last counts, and the division below never has a zero divisor.
  const auto to = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
  if (to == keys.begin()) return to->value;
  const Key& from = *(to - 1);
  if (to == keys.end() || from.way == Key::Way::Hold) return from.value;
  const float t = (frame - from.frame) / (to->frame - from.frame);
  // Between the keys (10, 0) and (20, 100), frame 12.5 gives t = 0.25. The linear way then yields
  // 25, and the smooth curve, which starts and ends gently, yields 15.625.
  return std::lerp(from.value, to->value, from.way == Key::Way::Linear ? t : t * t * (3 - 2 * t));
}

}  // namespace dovra
