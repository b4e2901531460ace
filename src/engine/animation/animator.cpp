#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/frame_clock.h"
#include "platform/files.h"
#include "platform/log.h"

namespace dovra {
namespace {

using Channel = AnimationAsset::Track::Channel;

// A part's place in its parent.
struct LocalPose {
  void Apply(Channel channel, float value) {
    switch (channel) {
      case Channel::X:
        position.x += value;
        break;
      case Channel::Y:
        position.y += value;
        break;
      case Channel::Rotation:
        rotation += value;
        break;
      case Channel::ScaleX:
        scale.x *= value;
        break;
      case Channel::ScaleY:
        scale.y *= value;
        break;
      case Channel::Alpha:
        alpha *= value;
        break;
    }
  }

  Vec2 position;
  float rotation;
  Vec2 scale;
  float alpha;
};

}  // namespace

bool Animator::SetTimeline(std::shared_ptr<const AnimationAsset> asset, int timeline_id,
                           const SpriteProvider& sprites) {
  const AnimationAsset::Timeline* const timeline =
      asset ? asset->FindTimeline(timeline_id) : nullptr;
  if (!timeline) return false;

  std::vector<Sprite> found;
  for (const AnimationAsset::Part& part : timeline->parts) {
    found.push_back(part.sprite.empty() ? Sprite() : sprites(part.sprite));
    if (!found.back() && !part.sprite.empty()) {
      LogError("The animation {0} lacks its sprite {1}", asset->name, part.sprite);
    }
  }
  asset_ = std::move(asset);
  timeline_ = timeline;
  sprites_ = std::move(found);
  given_.assign(sprites_.size(), std::nullopt);
  Begin(timeline->sequences.empty() ? nullptr : &timeline->sequences.front());
  return true;
}

bool Animator::SetPackedTimeline(const std::string& name) {
  const std::string path = platform::ShareFolder() + "/packed/" + name + ".anim.json";
  if (!platform::FileExists(path)) return false;
  const auto asset = AnimationAsset::Decode(name, platform::ReadFile(path));
  const std::string folder = name.substr(0, name.rfind('/') + 1);
  return asset && SetTimeline(asset, asset->timelines.front().id, [&](const std::string& sprite) {
           return Sprite::Packed(folder + sprite);
         });
}

void Animator::Clear() {
  asset_ = nullptr;
  timeline_ = nullptr;
  sprites_.clear();
  given_.clear();
  Begin(nullptr);
}

bool Animator::HasSequence(std::string_view name) const {
  return timeline_ && timeline_->FindSequence(name);
}

bool Animator::Play(std::string_view name) {
  const auto* const sequence = timeline_ ? timeline_->FindSequence(name) : nullptr;
  if (!sequence) return false;
  if (sequence != sequence_ || (!sequence->loop && normalized_time() >= 1)) Begin(sequence);
  return true;
}

void Animator::Begin(const AnimationAsset::Sequence* sequence) {
  sequence_ = sequence;
  played_frames_ = 0;
  ++begun_;
}

void Animator::SetInteger(std::string_view name, int value) {
  const auto found = parameters_.find(name);
  if (found != parameters_.end()) {
    found->second = value;
  } else {
    parameters_.emplace(name, value);
  }
}

int Animator::GetInteger(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

bool Animator::SetTrigger(std::string_view name) {
  if (!sequence_) return false;
  for (const AnimationAsset::Transition& transition : timeline_->transitions) {
    if (transition.trigger != name || !transition.Leaves(sequence_->name)) continue;
    const bool holds = std::ranges::all_of(transition.when, [&](const auto& condition) {
      const int value = GetInteger(condition.parameter);
      return condition.min <= value && value <= condition.max;
    });
    if (!holds) continue;
    Begin(timeline_->FindSequence(transition.to));
    return true;
  }
  return false;
}

void Animator::SetPartSprite(std::string_view part, Sprite sprite) {
  if (timeline_) {
    const std::vector<AnimationAsset::Part>& parts = timeline_->parts;
    const auto found = std::ranges::find(parts, part, &AnimationAsset::Part::name);
    if (found != parts.end() && !found->sprite.empty()) {
      given_[found - parts.begin()] = std::move(sprite);
      return;
    }
  }
  LogWarning("The animation {0} has no part {1} with a sprite to take a picture",
             asset_ ? asset_->name : std::string(), part);
}

void Animator::SetFrame(float frame) { played_frames_ = std::fmax(frame, 0); }

std::string_view Animator::sequence_name() const {
  return sequence_ ? sequence_->name : std::string_view();
}

float Animator::sequence_seconds() const {
  return sequence_ && frame_rate_ > 0 ? sequence_->frames / frame_rate_ : 0;
}

float Animator::normalized_time() const {
  return sequence_ ? static_cast<float>(played_frames_ / sequence_->frames) : 1;
}

void Animator::Update() {
  if (!sequence_ || frame_rate_ <= 0) return;
  const auto asset = asset_;  // a listener may bind another
  const AnimationAsset::Sequence& sequence = *sequence_;
  const double from = played_frames_;
  // Whole frames are counted on the world's clock.
  const auto whole_frames = [&](long frame) {
    return std::floor(frame * double(frame_rate_) / kFramesPerSecond);
  };
  const double to = frames_ == Frames::Whole
                        ? from + whole_frames(FrameCount()) - whole_frames(FrameCount() - 1)
                        : from + frame_rate_ * DeltaTime();
  played_frames_ = to;
  if (!sequence.loop && to > sequence.frames && !sequence.next.empty()) {
    Begin(timeline_->FindSequence(sequence.next));
  }

  // A sequence that holds on its last frame has gone past it, and does not reach it again.
  const int begun = begun_;
  for (const AnimationAsset::Event& event : sequence.events) {
    const double rounds = sequence.loop ? std::ceil((from - event.frame) / sequence.frames) : 0;
    const double due = event.frame + std::fmax(rounds, 0) * sequence.frames;
    if (from <= due && due < to) on_frame_event.Fire(event.texts, *this);
    // The rest belongs to a sequence that a listener has left.
    if (begun_ != begun) break;
  }
}

std::vector<Animator::PartPose> Animator::Pose() const {
  if (!timeline_) return {};
  std::vector<LocalPose> locals;
  locals.reserve(timeline_->parts.size());
  for (const AnimationAsset::Part& part : timeline_->parts) {
    locals.push_back({part.position, part.rotation, part.scale, part.hidden ? 0.f : 1.f});
  }
  if (sequence_) {
    for (const int part : sequence_->show) locals[part].alpha = 1;
    for (const int part : sequence_->hide) locals[part].alpha = 0;
    const double played = frames_ == Frames::Whole ? std::floor(played_frames_) : played_frames_;
    const double frame = sequence_->loop ? std::fmod(played, sequence_->frames)
                                         : std::fmin(played, sequence_->frames);
    for (const AnimationAsset::Track& track : sequence_->tracks) {
      locals[track.part].Apply(track.channel, track.ValueAt(frame));
    }
  }

  const PartPose origin{Affine::From(pivot_offset_)};
  std::vector<PartPose> poses(locals.size());
  for (const int part : timeline_->parents_first) {
    const int parent = timeline_->parts[part].parent;
    const PartPose& outer = parent < 0 ? origin : poses[parent];
    const LocalPose& local = locals[part];
    poses[part] = {outer.transform * Affine::From(local.position, local.rotation, local.scale),
                   outer.alpha * std::clamp(local.alpha, 0.f, 1.f)};
  }
  return poses;
}

Rect Animator::SpriteRect(size_t part) const {
  const Vec2 pivot = timeline_->parts[part].pivot;
  const Vec2 size = sprites_[part].size();
  return {{-pivot.x, pivot.y - size.y}, {size.x - pivot.x, pivot.y}};
}

std::pair<const Sprite*, Rect> Animator::Picture(size_t part) const {
  const Rect slot = SpriteRect(part);
  if (!given_[part]) return {&sprites_[part], slot};
  const Sprite& given = *given_[part];
  const Vec2 size = given.size();
  if (!given || size.x <= 0 || size.y <= 0) return {&given, {}};
  const Vec2 room = slot.size();
  const float fit = std::fmin(room.x / size.x, room.y / size.y);
  const Vec2 half = size * (fit / 2);
  const Vec2 centre = slot.center();
  return {&given, {centre - half, centre + half}};
}

Rect Animator::Bounds() const {
  const std::vector<PartPose> poses = Pose();
  Rect all;
  for (size_t part = 0; part < poses.size(); ++part) {
    const auto [sprite, rect] = Picture(part);
    if (!*sprite || poses[part].alpha <= 0) continue;
    const Rect one = poses[part].transform.Bounds(rect);
    if (all.empty()) all = one;
    all = {{std::min(all.min.x, one.min.x), std::min(all.min.y, one.min.y)},
           {std::max(all.max.x, one.max.x), std::max(all.max.y, one.max.y)}};
  }
  return all;
}

void Animator::Draw(const Painter& painter, const Rect&) {
  const std::vector<PartPose> poses = Pose();
  Painter placed = painter;
  for (size_t part = 0; part < poses.size(); ++part) {
    placed.transform = painter.transform * poses[part].transform;
    const float alpha = color().a * poses[part].alpha;
    const auto [sprite, rect] = Picture(part);
    sprite->Draw(placed, rect, color().WithAlpha(alpha));
    sprite->DrawGlow(placed, rect, color_offset_.WithAlpha(alpha));
  }
}

}  // namespace dovra
