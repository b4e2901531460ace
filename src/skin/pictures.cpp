/*
 * Makes the skin's image widgets, each holding a ui::Image whose sprite and mode depend on its
 * use: packed art, stretched backdrops, solid washes or the sliced bar of a gauge.
 */
#include "skin/pictures.h"

#include "skin/boxes.h"
#include "skin/surfaces.h"

namespace dovra::skin {
namespace {

// Not a ui::Image, so that a field bound to a gauge finds the bar rather than the groove.
class Groove : public ui::Graphic {
 public:
  void Draw(const Painter& painter, const Rect& rect) override {
    sprite_.DrawSliced(painter, rect);
  }

 private:
  Sprite sprite_ = FrameSprite("groove");
};

}  // namespace

Sprite IconSprite(const std::string& name) { return Sprite::Packed("icons/" + name); }

Widget Icon(const std::string& name, float size) {
  return Widget().With<ui::Image>(IconSprite(name)).Size(size, size);
}

Widget Art(const std::string& path) { return Widget().With<ui::Image>(Sprite::Packed(path)); }

Widget Backdrop(const std::string& path) {
  return Widget()
      .With<ui::Image>(Sprite::Packed(path), ui::Image::Mode::Stretched)
      .Fill()
      .Blocking();
}

Widget Picture(float width, float height) { return Widget().With<ui::Image>().Size(width, height); }

// Solid mode needs no picture, so the sprite stays empty and the tint gives the colour.
Widget Wash(Color color) {
  return Widget().With<ui::Image>(Sprite(), ui::Image::Mode::Solid).Tinted(color).Fill();
}

// The groove is drawn by the root and the bar is its child, 3 in from each side: a height of 18
// leaves a bar of 12.
Widget Gauge(Color color, float height) {
  return Area(Framed("bar", Widget()).Tinted(color).Fill(Insets::All(3)))
      .With<Groove>()
      .MinSize(80, 0)
      .Height(height);
}

}  // namespace dovra::skin
