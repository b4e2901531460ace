#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/draw/painter.h"

namespace dovra::ui {

// A text on screen and where it stands, in its node's units.
struct ShownText {
  std::string text;
  Rect rect;
};

// Something that is drawn, or that takes the pointer, in its node's rectangle. The base draws
// nothing.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) {
    if (std::exchange(color_, color) != color) DrawChanged();
  }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

  // Only targets are hit by the pointer and keep it from what is behind them.
  bool raycast_target() const { return raycast_target_; }
  void SetRaycastTarget(bool target) { raycast_target_ = target; }

  virtual void Draw(const Painter&, const Rect&) {}
  // What a player can read here; the drive tool finds things by it.
  virtual std::vector<ShownText> ShownTexts() { return {}; }

  bool is_visual() const override { return true; }
  // A bare graphic draws nothing; those that draw report their changes only where they say so.
  bool reports_changes() const override;
  void Affect(ViewState& view) override;

 private:
  Color color_;
  bool raycast_target_ = false;
};

// A graphic of plain triangles, rebuilt for every frame.
class MeshGraphic : public Graphic {
 public:
  virtual std::vector<MeshVertex> BuildMesh() const = 0;
  void Draw(const Painter& painter, const Rect&) override {
    painter.Triangles(nullptr, BuildMesh());
  }
};

// Fades, and switches the input of, its node and all under it.
class Group : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) {
    if (std::exchange(alpha_, alpha) != alpha) DrawChanged();
  }
  // Controls in a group that is not interactable ignore the pointer but look the same.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // False lets the pointer through to what is behind.
  void SetBlocksRaycasts(bool blocks) { blocks_raycasts_ = blocks; }

  bool is_visual() const override { return true; }
  bool reports_changes() const override { return true; }
  void Affect(ViewState& view) override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
};

// Cuts its node and all under it to the node's rectangle.
class Clip : public Component {
 public:
  bool is_visual() const override { return true; }
  bool reports_changes() const override { return true; }
  void Affect(ViewState& view) override;
};

}  // namespace dovra::ui
