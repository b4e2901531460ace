#include "engine/ui/draw_cache.h"

#include "engine/node.h"
#include "engine/world.h"

namespace dovra::ui {
namespace {

// A component that may draw differently without saying so, such as an animation or a canvas
// that moves its subtree to another layer, makes a subtree that cannot be kept.
bool CanKeep(const Node& node) {
  for (const auto& component : node.components()) {
    if (component->enabled() && component->is_visual() && !component->reports_changes()) {
      return false;
    }
  }
  for (const auto& child : node.children()) {
    if (child->active() && !CanKeep(*child)) return false;
  }
  return true;
}

}  // namespace

void DrawCache::OnEnable() { node().SetDrawCache(this); }

void DrawCache::OnDisable() {
  node().SetDrawCache(nullptr);
  recording_.Clear();
}

bool DrawCache::SameView(const ViewState& view) const {
  const Painter& now = view.painter;
  const Painter& then = view_.painter;
  return now.pixels_per_unit == then.pixels_per_unit && now.transform == then.transform &&
         now.tint == then.tint && now.blend == then.blend && now.clip == then.clip &&
         view.rect == view_.rect && view.layer == view_.layer && view.order == view_.order;
}

bool DrawCache::Replays(const ViewState& view) {
  replaying_ = recording_.finished() && !node().draw_changed() && SameView(view) &&
               FrameCount() - recorded_frame_ < kFramesPerSecond;
  return replaying_;
}

bool DrawCache::Records(const ViewState& view) {
  recording_.Clear();
  started_ = false;
  if (!CanKeep(node())) return false;
  view_ = view;
  recorded_frame_ = FrameCount();
  // What changes from here on, even while the subtree draws, is seen in the next frame.
  node().ForgetDrawChanges();
  return true;
}

void DrawCache::Draw(const Painter& painter, const Rect&) {
  if (replaying_) {
    recording_.Replay(*painter.list);
    ++replay_count_;
  } else {
    recording_.Start(*painter.list);
    started_ = true;
  }
}

void DrawCache::Finish(const platform::DrawList& list, bool failed) {
  if (!started_) return;
  started_ = false;
  if (failed) return node().MarkDrawChanged();
  recording_.Finish(list);
}

}  // namespace dovra::ui
