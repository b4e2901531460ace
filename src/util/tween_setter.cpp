/*
 * Records goals for a node's properties and plays them as a task. The setters fill a table of
 * optional values, by property and channel. Once played, the task reads the present values as the
 * start, writes eased values each frame and finally sets the exact goals and runs the callbacks.
 * Without an interval only that last part happens. The target may vanish at a frame break or in a
 * callback, so it is checked again after these.
 */
#include "util/tween_setter.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "platform/log.h"

namespace dovra::Tweener {

TweenSetter& TweenSetter::Aim(Property property, int channel, float value) {
  // A later aim at the same channel replaces the earlier one, while channels without an aim stay
  // empty.
  aims_[property][channel] = value;
  return *this;
}

TweenSetter& TweenSetter::Anchored() {
  // Holds for the whole setter: a plain TwX on it then also means the anchored position.
  anchored_ = true;
  return *this;
}

TweenSetter& TweenSetter::TwAlpha(float alpha) {
  return Aim(kAlpha, 0, std::clamp(alpha, 0.f, 1.f));
}

TweenSetter& TweenSetter::TwImageAlpha(float alpha) {
  return Aim(kImage, 3, std::clamp(alpha, 0.f, 1.f));
}

TweenSetter& TweenSetter::TwImageColor(Color color) {
  aims_[kImage] = {color.r, color.g, color.b, color.a};
  return *this;
}

TweenSetter& TweenSetter::TwImageCallBack(Callback<void(ui::Graphic&)> callback) {
  callBackImageAdd_ = std::move(callback);
  return *this;
}

TweenSetter& TweenSetter::TwCallBack(Callback<void(Node&)> callback) {
  callBack_ = std::move(callback);
  return *this;
}

TweenSetter& TweenSetter::TwCallBack(Action callback) {
  simpleCallBack_ = std::move(callback);
  return *this;
}

ui::Graphic& TweenSetter::graphic() const {
  // The named graphic wins, then the first one found on the node. Otherwise an image is added, so
  // even reading a colour can change the node.
  if (target_.graphic) return *target_.graphic;
  if (ui::Graphic* first = target_.node->Find<ui::Graphic>()) return *first;
  return target_.node->Add<ui::Image>(Sprite(), ui::Image::Mode::Solid);
}

TweenSetter::Channels TweenSetter::Read(Property property) const {
  Node& node = *target_.node;
  const auto channels = [](Vec2 value) { return Channels{value.x, value.y}; };
  switch (property) {
    case kMove:
      return channels(anchored_ ? node.anchored_position() : node.local_position());
    case kScale:
      return channels(node.scale());
    case kSize:
      return channels(node.size_delta());
    case kRotate:
      return {node.rotation().x, node.rotation().y, node.rotation().z};
    case kAlpha:
      // Reading adds the group if the node has none.
      return {node.GetOrAdd<ui::Group>().alpha()};
    default:
      const Color color = graphic().color();
      return {color.r, color.g, color.b, color.a};
  }
}

void TweenSetter::Write(Property property, const Channels& value) const {
  Node& node = *target_.node;
  const Vec2 xy{value[0], value[1]};
  switch (property) {
    case kMove:
      return anchored_ ? node.SetAnchoredPosition(xy) : node.SetLocalPosition(xy);
    case kScale:
      return node.SetScale(xy);
    case kSize:
      // The layout would undo the change if it still asked for the old size.
      for (const int axis : {0, 1}) {
        // Only aimed axes that already have a hint of zero or more are touched, so an axis without
        // one gains none.
        if (aims_[kSize][axis] && node.hints().size[axis] >= 0) {
          // An ease that overshoots to -3 stores 0 here. A negative hint would fail the test above
          // on the next frame and no longer follow the size.
          node.EditHints().size[axis] = std::max(xy[axis], 0.f);
        }
      }
      return node.SetSizeDelta(xy);
    case kRotate:
      return node.SetRotation({value[0], value[1], value[2]});
    case kAlpha:
      return node.GetOrAdd<ui::Group>().SetAlpha(value[0]);
    default:
      return graphic().SetColor({value[0], value[1], value[2], value[3]});
  }
}

std::vector<TweenSetter::Track> TweenSetter::SetStart() const {
  std::vector<Track> tracks;
  // A target that is gone yields no tracks.
  for (int index = 0; target_.node && index < kPropertyCount; ++index) {
    const auto& aims = aims_[index];
    if (std::ranges::none_of(aims, &std::optional<float>::has_value)) continue;
    Track track{static_cast<Property>(index)};
    track.start = Read(track.property);
    for (size_t i = 0; i < aims.size(); ++i) {
      // A channel without an aim ends where it starts. Properties are written whole, so such a
      // channel is held at its start value throughout the play.
      track.end[i] = aims[i].value_or(track.start[i]);
      track.change[i] = track.end[i] - track.start[i];
      // From 350 to 10 the difference of -340 becomes 20, so the turn runs up to 370 before the
      // final write sets 10.
      if (track.property == kRotate) track.change[i] = std::remainder(track.change[i], 360.f);
    }
    tracks.push_back(track);
  }
  return tracks;
}

bool TweenSetter::CheckObject() const {
  if (!target_.node) {
    LogError("Twenner does not have an effective target.");
    return false;
  }
  target_.node->SetActive(true);
  // Activation can run hooks that destroy the node, hence the second look.
  return static_cast<bool>(target_.node);
}

void TweenSetter::FixedProp(const std::vector<Track>& tracks) const {
  if (!CheckObject()) return;
  // The frame loop rarely lands exactly on the interval, so the goals are written here without
  // easing.
  for (const Track& track : tracks) Write(track.property, track.end);
  if (callBackImageAdd_) callBackImageAdd_(graphic());
  if (target_.node) callBack_(*target_.node);
  // Runs even if an earlier callback has destroyed the node.
  simpleCallBack_();
}

// Takes the setter by value, so the task owns its copy and the caller's may be a temporary.
Task TweenSetter::Run(TweenSetter setter) {
  // Read when the task runs, not when the setter was built, so a step in a series starts from what
  // the steps before it left.
  const std::vector<Track> tracks = setter.SetStart();
  if (!setter.interval_ || !setter.target_.node) co_return setter.FixedProp(tracks);

  const float interval = *setter.interval_;
  const EaseExt::MathEase ease = EaseExt::GetEase(setter.easing_);
  // An interval of 0 still makes one pass, which writes the start values for a frame before the
  // goals are set.
  for (float clock = 0; clock <= interval; clock += DeltaTime()) {
    for (const Track& track : tracks) {
      // A fade that has nothing to change must not undo another one.
      if (track.property == kAlpha && track.change[0] == 0) continue;
      Channels value = track.start;
      for (size_t i = 0; i < value.size() && interval > 0; ++i) {
        // Channels that do not change skip the ease and keep their exact start value.
        if (track.change[i] != 0) value[i] = ease(clock, value[i], track.change[i], interval);
      }
      setter.Write(track.property, value);
    }
    co_await NextFrame();
    // Its screen was unloaded meanwhile, which is nothing to report.
    if (!setter.target_.node) co_return;
  }
  setter.FixedProp(tracks);
  // Whoever waits for this task goes on a frame after the callbacks.
  co_await NextFrame();
}

}  // namespace dovra::Tweener
