#pragma once

#include <array>
#include <optional>

#include "engine/ui/graphic.h"
#include "util/ease.h"
#include "util/node_ref.h"

namespace dovra::Tweener {

// What a tween changes: a node, or any component of it. The colour operations go to the graphic
// that was named, or else to the node's first.
struct TweenTarget {
  template <class T>
    requires std::is_constructible_v<NodeRef, T&>
  TweenTarget(T&& target) : node(target) {
    if constexpr (std::is_convertible_v<T&, Ref<ui::Graphic>>) graphic = target;
  }

  NodeRef node;
  Ref<ui::Graphic> graphic;
};

// Takes some properties of one target to new values, from those that they have when it is played.
// Playing activates the target. A target that is gone is skipped, with its callbacks.
class TweenSetter {
 public:
  // Without an interval the values are set at once.
  TweenSetter(TweenTarget target, std::optional<float> interval, Ease easing)
      : target_(std::move(target)), interval_(interval), easing_(easing) {}

  // The local position.
  TweenSetter& TwX(float x) { return Aim(kMove, 0, x); }
  TweenSetter& TwY(float y) { return Aim(kMove, 1, y); }
  TweenSetter& TwXY(float x, float y) { return TwX(x).TwY(y); }
  TweenSetter& TwXY(float both) { return TwXY(both, both); }

  TweenSetter& TwAnchorX(float x) { return Anchored().TwX(x); }
  TweenSetter& TwAnchorY(float y) { return Anchored().TwY(y); }
  TweenSetter& TwAnchor(float x, float y) { return Anchored().TwXY(x, y); }
  TweenSetter& TwAnchor(float both) { return TwAnchor(both, both); }

  TweenSetter& TwSizeX(float x) { return Aim(kSize, 0, x); }
  TweenSetter& TwSizeY(float y) { return Aim(kSize, 1, y); }
  TweenSetter& TwSizeXY(float x, float y) { return TwSizeX(x).TwSizeY(y); }
  TweenSetter& TwSizeXY(float both) { return TwSizeXY(both, both); }

  TweenSetter& TwScaleX(float x) { return Aim(kScale, 0, x); }
  TweenSetter& TwScaleY(float y) { return Aim(kScale, 1, y); }
  TweenSetter& TwScale(float x, float y) { return TwScaleX(x).TwScaleY(y); }
  TweenSetter& TwScale(float both) { return TwScale(both, both); }

  // Degrees. A turn takes the short way round.
  TweenSetter& TwRotateX(float x) { return Aim(kRotate, 0, x); }
  TweenSetter& TwRotateY(float y) { return Aim(kRotate, 1, y); }
  TweenSetter& TwRotateZ(float z) { return Aim(kRotate, 2, z); }
  TweenSetter& TwRotate(float x, float y) { return TwRotateX(x).TwRotateY(y); }
  TweenSetter& TwRotate(float x, float y, float z) { return TwRotate(x, y).TwRotateZ(z); }
  TweenSetter& TwRotate(float all) { return TwRotate(all, all, all); }

  // Of the node and all under it, through a ui::Group that is added when there is none.
  TweenSetter& TwAlpha(float alpha);

  // Of one graphic. A node without any gets a plain image.
  TweenSetter& TwImageAlpha(float alpha);
  TweenSetter& TwImageColor(Color color);
  TweenSetter& TwImageColorR(float r) { return Aim(kImage, 0, r); }
  TweenSetter& TwImageColorG(float g) { return Aim(kImage, 1, g); }
  TweenSetter& TwImageColorB(float b) { return Aim(kImage, 2, b); }
  // The same, for a target that is the graphic itself.
  TweenSetter& TwOnlyImageAlpha(float alpha) { return TwImageAlpha(alpha); }
  TweenSetter& TwOnlyImageColor(Color color) { return TwImageColor(color); }
  TweenSetter& TwOnlyImageColorR(float r) { return TwImageColorR(r); }
  TweenSetter& TwOnlyImageColorG(float g) { return TwImageColorG(g); }
  TweenSetter& TwOnlyImageColorB(float b) { return TwImageColorB(b); }

  // These run in this order when the values are reached.
  TweenSetter& TwImageCallBack(Callback<void(ui::Graphic&)> callback);
  TweenSetter& TwCallBack(Callback<void(Node&)> callback);
  TweenSetter& TwCallBack(Action callback);

  void TwPlay() const;

 private:
  friend class TweenerExecutor;

  // In the order in which they are applied.
  enum Property { kMove, kScale, kSize, kRotate, kAlpha, kImage, kPropertyCount };
  using Channels = std::array<float, 4>;
  // One play of one property.
  struct Track {
    Property property;
    Channels start{};
    Channels end{};
    Channels change{};
  };

  TweenSetter& Aim(Property property, int channel, float value);
  TweenSetter& Anchored();
  ui::Graphic& graphic() const;
  Channels Read(Property property) const;
  void Write(Property property, const Channels& value) const;

  std::vector<Track> SetStart() const;
  // Reports a missing target, and activates one that is there.
  bool CheckObject() const;
  void FixedProp(const std::vector<Track>& tracks) const;
  static Task Run(TweenSetter setter);

  TweenTarget target_;
  std::optional<float> interval_;
  Ease easing_;
  bool anchored_ = false;
  std::array<std::array<std::optional<float>, 4>, kPropertyCount> aims_;
  Callback<void(ui::Graphic&)> callBackImageAdd_;
  Callback<void(Node&)> callBack_;
  Action simpleCallBack_;
};

}  // namespace dovra::Tweener
