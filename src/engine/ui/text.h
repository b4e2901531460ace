#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace dovra::ui {

// Changes the triangles of the text on its node.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(std::vector<MeshVertex>& vertices) const = 0;
  bool is_visual() const override { return true; }
};

// A text in its node's rectangle. One that does not fit is set smaller rather than overflowing.
class Text : public Graphic {
 public:
  explicit Text(std::string text = "", const TextStyle& style = {})
      : text_(std::move(text)), style_(style) {}

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const TextStyle& style() const { return style_; }
  TextStyle& EditStyle();
  void SetVerticalAlign(Align align) {
    if (std::exchange(vertical_, align) != align) DrawChanged();
  }

  bool reports_changes() const override { return true; }
  float PreferredWidth() override;
  float PreferredHeight(float width) override;
  void Draw(const Painter& painter, const Rect& rect) override;
  std::vector<ShownText> ShownTexts() override;

 private:
  struct Fitted {
    Vec2 room;
    float scale;
    TextLayout layout;
  };

  void Invalidate();
  Vec2 UnwrappedSize();
  const Fitted& Fit(Vec2 room);
  Rect Bounds(const Rect& rect);

  std::string text_;
  TextStyle style_;
  Align vertical_ = Align::Center;
  std::optional<Vec2> unwrapped_size_;
  std::optional<Vec2> wrapped_size_;  // the width that was asked about, and the height for it
  std::optional<Fitted> fitted_;
};

}  // namespace dovra::ui
