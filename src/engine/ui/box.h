#pragma once

#include <vector>

#include "engine/component.h"

namespace dovra::ui {

// Start is the left or the top.
enum class Placing { Start, Center, End, Stretch };

// Sizes and places the active children of its node, but for floating ones.
class Box : public Component {
 public:
  enum class Flow {
    Row,
    Column,
    Stack,  // one over the other
    Grid,   // rows of `columns` cells of one width
  };

  struct Style {
    Flow flow = Flow::Column;
    Insets padding;
    float spacing = 0;
    Placing along = Placing::Start;     // the children together, in a row or a column
    Placing across = Placing::Stretch;  // each child, unless its size is fixed
    int columns = 1;
  };

  explicit Box(const Style& style) : style_(style) {}

  Style& EditStyle();

  bool is_visual() const override { return true; }
  // It draws nothing, and places the children through the layout, which marks what it moves.
  bool reports_changes() const override { return true; }
  bool arranges_children() const override { return true; }
  float PreferredWidth() override;
  float PreferredHeight(float width) override;
  void ArrangeChildren() override;

 private:
  // Measured from the top left of the padded area, with y down.
  struct Cell {
    Node* node;
    Vec2 offset;
    Vec2 size;
  };

  std::vector<Cell> Cells() const;
  // With a negative height nothing is stretched or squeezed vertically.
  std::vector<Cell> Arrange(Vec2 room) const;
  void Line(std::vector<Cell>& cells, int axis, float room) const;
  void Cross(Cell& cell, int axis, float room) const;
  void Grid(std::vector<Cell>& cells, float width) const;

  Style style_;
};

}  // namespace dovra::ui
