/*
 * Measures a node's children and lays them out in a row, a column, a stack or a grid. Measuring
 * the height and placing the children both go through Arrange, which starts from preferred widths,
 * settles the widths, asks for the heights at those widths and then settles these. Cells count y
 * downward from the padded corner, and only ArrangeChildren turns that into rects with y up.
 */
#include "engine/ui/box.h"

#include <algorithm>

#include "engine/ui/layout_pass.h"

namespace dovra::ui {
namespace {

// Stretch counts as the centre, which matters for a child of fixed size: it cannot stretch and is
// centred instead.
float Fraction(Placing placing) {
  return placing == Placing::Start ? 0 : placing == Placing::End ? 1 : 0.5f;
}

bool IsFixed(const Node& node, int axis) { return node.hints().size[axis] >= 0; }

}  // namespace

// The mark is set when the reference is handed out, so a later write through a kept one marks
// nothing.
Box::Style& Box::EditStyle() {
  node().MarkLayoutDirty();
  return style_;
}

std::vector<Box::Cell> Box::Cells() const {
  std::vector<Cell> cells;
  for (const auto& child : node().children()) {
    if (child->active() && !child->hints().floating) {
      cells.push_back({child.get(), {}, {dovra::PreferredWidth(*child), 0}});
    }
  }
  return cells;
}

float Box::PreferredWidth() {
  const std::vector<Cell> cells = Cells();
  float sum = 0;
  float widest = 0;
  for (const Cell& cell : cells) {
    sum += cell.size.x + style_.spacing;
    widest = std::max(widest, cell.size.x);
  }
  float width = widest;
  // `sum` holds one spacing too many: widths 30 and 50 with spacing 10 add up to 100, and the row
  // is 90.
  if (style_.flow == Flow::Row) width = sum - style_.spacing;
  if (style_.flow == Flow::Grid)
    width = (widest + style_.spacing) * style_.columns - style_.spacing;
  return std::max(width, 0.f) + style_.padding.total().x;
}

float Box::PreferredHeight(float width) {
  float height = 0;
  for (const Cell& cell : Arrange({width - style_.padding.total().x, -1})) {
    height = std::max(height, cell.offset.y + cell.size.y);
  }
  return height + style_.padding.total().y;
}

void Box::ArrangeChildren() {
  const Rect rect = node().rect();
  const Vec2 room = rect.size() - style_.padding.total();
  const Vec2 top_left{rect.min.x + style_.padding.left, rect.max.y - style_.padding.top};
  // A negative height would tell Arrange that there is no limit, hence the 0.
  for (const Cell& cell : Arrange({room.x, std::max(room.y, 0.f)})) {
    const Vec2 min = top_left + Vec2{cell.offset.x, -cell.offset.y - cell.size.y};
    Place(*cell.node, rect, {min, min + cell.size});
  }
}

// Widths come first, because the height of a wrapped text depends on its width.
std::vector<Box::Cell> Box::Arrange(Vec2 room) const {
  std::vector<Cell> cells = Cells();
  if (style_.flow == Flow::Grid) {
    Grid(cells, room.x);
    return cells;
  }
  for (const int axis : {0, 1}) {
    if (axis == 1) {
      for (Cell& cell : cells) cell.size.y = dovra::PreferredHeight(*cell.node, cell.size.x);
    }
    if (style_.flow == (axis == 0 ? Flow::Row : Flow::Column)) {
      Line(cells, axis, room[axis]);
    } else if (room[axis] >= 0) {
      for (Cell& cell : cells) Cross(cell, axis, room[axis]);
    }
  }
  return cells;
}

void Box::Line(std::vector<Cell>& cells, int axis, float room) const {
  float left = 0;
  if (room >= 0) {
    float shares = 0;
    float squeezable = 0;
    // One spacing more than the room, as each cell takes one off: room 100, spacing 10 and sizes
    // 30 and 40 leave 20.
    left = room + style_.spacing;
    for (const Cell& cell : cells) {
      const float grow = cell.node->hints().grow;
      shares += grow;
      left -= style_.spacing + (grow > 0 ? 0 : cell.size[axis]);
      if (grow <= 0 && !IsFixed(*cell.node, axis)) squeezable += cell.size[axis];
    }
    // Growing cells share what is left; when it does not go round, those of no fixed size give.
    const float squeeze = left < 0 && squeezable > 0 ? std::max(1 + left / squeezable, 0.f) : 1;
    for (Cell& cell : cells) {
      if (const float grow = cell.node->hints().grow; grow > 0) {
        cell.size[axis] = std::max(left, 0.f) * grow / shares;
      } else if (!IsFixed(*cell.node, axis)) {
        // With 20 too little and 60 squeezable, each shrinks to two thirds.
        cell.size[axis] *= squeeze;
      }
    }
    if (shares > 0 || left < 0) left = 0;
  }
  float offset = left * Fraction(style_.along);
  for (Cell& cell : cells) {
    cell.offset[axis] = offset;
    offset += cell.size[axis] + style_.spacing;
  }
}

void Box::Cross(Cell& cell, int axis, float room) const {
  if (!IsFixed(*cell.node, axis)) {
    cell.size[axis] = style_.across == Placing::Stretch ? room : std::min(cell.size[axis], room);
  }
  // Added, not set, because Grid has already put the cell at its column and row.
  cell.offset[axis] += (room - cell.size[axis]) * Fraction(style_.across);
}

void Box::Grid(std::vector<Cell>& cells, float width) const {
  const size_t columns = std::max(style_.columns, 1);
  // Width 320, spacing 10 and 3 columns give a pitch of 110 and cells 100 wide.
  const float pitch = (width + style_.spacing) / columns;
  float top = 0;
  for (size_t first = 0; first < cells.size(); first += columns) {
    const size_t end = std::min(first + columns, cells.size());
    float height = 0;
    for (size_t i = first; i < end; ++i) {
      cells[i].offset = {(i - first) * pitch, top};
      Cross(cells[i], 0, pitch - style_.spacing);
      cells[i].size.y = dovra::PreferredHeight(*cells[i].node, cells[i].size.x);
      height = std::max(height, cells[i].size.y);
    }
    // A second pass, since the row's height is known only after its last cell.
    for (size_t i = first; i < end; ++i) Cross(cells[i], 1, height);
    top += height + style_.spacing;
  }
}

}  // namespace dovra::ui
