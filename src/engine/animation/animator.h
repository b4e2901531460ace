#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animation_asset.h"
#include "engine/draw/sprite.h"
#include "engine/signal.h"
#include "engine/ui/graphic.h"

namespace dovra {

// Draws one timeline of an animation at its node's pivot, in the world or in the UI, and plays its
// sequences as named states. Its colour tints it; a negative scale of the node mirrors it.
class Animator : public ui::Graphic {
 public:
  using SpriteProvider = std::function<Sprite(const std::string& name)>;

  // Starts the timeline's first sequence. `sprites` is asked now and not kept. Without such a
  // timeline it gives false and changes nothing. Settings, parameters and listeners outlast a
  // binding; the pictures given to parts do not.
  bool SetTimeline(std::shared_ptr<const AnimationAsset> asset, int timeline_id,
                   const SpriteProvider& sprites);
  // The first timeline of a packed animation ("room/emotion"), with the sprites of its folder.
  bool SetPackedTimeline(const std::string& name);
  void Clear();
  bool is_bound() const { return timeline_ != nullptr; }

  bool HasSequence(std::string_view name) const;
  // A sequence that is still playing is not restarted. False when there is none of that name.
  bool Play(std::string_view name);
  void SetFrame(float frame);

  // Parameters that the timeline's transitions test. One that was never set reads false or 0; a
  // bool is the number 1 or 0.
  void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
  void SetInteger(std::string_view name, int value);
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
  int GetInteger(std::string_view name) const;
  // Takes the first transition, in the timeline's order, that leaves the sequence playing on this
  // trigger and whose conditions hold: its sequence starts from its first frame, also when it is
  // the one playing. A trigger that none takes is dropped, never kept for later; then it gives
  // false.
  bool SetTrigger(std::string_view name);

  // The part shows `sprite` in place of its own, fitted inside its own sprite's rectangle and
  // centred on it; an empty one leaves it blank. Kept until it is set again or a timeline is bound.
  // A part that is unknown or has no sprite, and so no slot, is left as it is with a warning.
  void SetPartSprite(std::string_view part, Sprite sprite);

  // Empty for a still picture.
  std::string_view sequence_name() const;
  float sequence_seconds() const;
  // 1 once the sequence has played through; a loop counts on.
  float normalized_time() const;

  // How the drawing goes from one frame of the animation to the next.
  enum class Frames {
    Blended,  // through every pose in between
    // At once, and at the same moments for all animators of one rate, as a vector animation made
    // for that rate is shown; a window then has nothing new to draw in between.
    Whole,
  };
  // 0 holds the picture still.
  void SetFrameRate(float frames_per_second, Frames frames = Frames::Blended) {
    frame_rate_ = frames_per_second;
    frames_ = frames;
  }
  // Moves the drawing, in its own units.
  Vec2 pivot_offset() const { return pivot_offset_; }
  void SetPivotOffset(Vec2 offset) { pivot_offset_ = offset; }
  // Light added to the drawing; its alpha does not count.
  void SetColorOffset(Color offset) { color_offset_ = offset; }

  // What the sprites cover now, in the node's units.
  Rect Bounds() const;

  void Draw(const Painter& painter, const Rect& rect) override;

  // The texts of each frame event as it is reached.
  Signal<const std::vector<std::string>&, Animator&> on_frame_event;

 protected:
  void Update() override;

 private:
  struct PartPose {
    Affine transform;
    float alpha = 1;
  };

  void Begin(const AnimationAsset::Sequence* sequence);
  std::vector<PartPose> Pose() const;
  Rect SpriteRect(size_t part) const;
  // What the part draws now, and where.
  std::pair<const Sprite*, Rect> Picture(size_t part) const;

  std::shared_ptr<const AnimationAsset> asset_;
  const AnimationAsset::Timeline* timeline_ = nullptr;
  const AnimationAsset::Sequence* sequence_ = nullptr;
  std::vector<Sprite> sprites_;               // one for each part
  std::vector<std::optional<Sprite>> given_;  // one for each part, set by SetPartSprite
  std::map<std::string, int, std::less<>> parameters_;
  int begun_ = 0;  // sequences started, to know when a listener has started one
  double played_frames_ = 0;
  float frame_rate_ = 16;
  Frames frames_ = Frames::Blended;
  Vec2 pivot_offset_;
  Color color_offset_ = kBlack;
};

}  // namespace dovra
