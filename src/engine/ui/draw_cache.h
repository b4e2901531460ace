#pragma once

#include "engine/ui/graphic.h"
#include "engine/view.h"

namespace dovra::ui {

// Keeps the triangles that its node and all under it drew, and adds them to the next frames again
// without visiting the subtree, for as long as nothing there has changed and it is drawn with the
// same transform, tint and clip. That makes a still panel of many pictures and texts cost next to
// nothing. It draws the subtree anew once a second all the same, so that the pictures there count
// as used and stay rastered. It keeps only a subtree whose every visual component reports its
// changes, and none under another cache that is keeping; anywhere else it draws as if it were not
// there.
class DrawCache : public Graphic {
 public:
  bool reports_changes() const override { return true; }
  // Collecting the graphics puts the cache in their place itself.
  void Affect(ViewState&) override {}
  void Draw(const Painter& painter, const Rect& rect) override;

  // For the walk that collects the graphics to draw, with the view that the node has. True when
  // the cache draws the whole subtree in place of its graphics.
  bool Replays(const ViewState& view);
  // Otherwise true when the subtree's drawing is to be kept from now on.
  bool Records(const ViewState& view);
  // After the subtree's last graphic was drawn; `failed` when one of them threw.
  void Finish(const platform::DrawList& list, bool failed);
  // When another cache above keeps this one's subtree, what this one kept grows old unseen.
  void Pass() { recording_.Clear(); }

  // How many frames it has drawn from what it kept; for tests and benchmarks.
  long replay_count() const { return replay_count_; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool SameView(const ViewState& view) const;

  DrawRecording recording_;
  ViewState view_;
  long recorded_frame_ = 0;
  bool replaying_ = false;
  bool started_ = false;
  long replay_count_ = 0;
};

}  // namespace dovra::ui
