#pragma once

#include <utility>

#include "engine/draw/sprite.h"
#include "engine/ui/graphic.h"

namespace dovra::ui {

// A sprite in its node's rectangle, in the UI or in the world. It asks for the sprite's own size.
class Image : public Graphic {
 public:
  enum class Mode {
    Fitted,     // as large as fits, keeping its shape
    Stretched,  // fills the rectangle
    Sliced,     // fills it with unstretched borders, and asks for no size
    Solid,      // like Stretched, but without a sprite it is a plain colour instead of nothing
  };

  explicit Image(Sprite sprite = {}, Mode mode = Mode::Fitted)
      : sprite_(std::move(sprite)), mode_(mode) {}

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite sprite);
  void SetMode(Mode mode);
  // Gives the node the size of the sprite.
  void SetNativeSize();

  // The part that is shown, from the left: 0 to 1.
  float fill_amount() const { return fill_amount_; }
  void SetFillAmount(float amount);
  // Light that is added to the picture.
  Color brightness() const { return brightness_; }
  void SetBrightness(Color brightness) {
    if (std::exchange(brightness_, brightness) != brightness) DrawChanged();
  }

  bool reports_changes() const override { return true; }
  float PreferredWidth() override { return NaturalSize().x; }
  float PreferredHeight(float) override { return NaturalSize().y; }
  void Draw(const Painter& painter, const Rect& rect) override;

 private:
  Vec2 NaturalSize() const { return sprite_ && mode_ == Mode::Fitted ? sprite_.size() : Vec2{}; }

  Sprite sprite_;
  Mode mode_;
  float fill_amount_ = 1;
  Color brightness_ = kBlack;
};

}  // namespace dovra::ui
