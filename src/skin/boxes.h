#pragma once

#include "engine/ui/widget.h"
#include "engine/ui/zoom_view.h"
#include "skin/theme.h"

// Invisible containers. Each child argument is a Widget or a std::vector of them.
namespace dovra::skin {

using ui::Placing;

Widget Box(const ui::Box::Style& style);

// Top to bottom, each child as wide as the column.
Widget Column(auto... children) {
  return Box({.flow = ui::Box::Flow::Column, .spacing = kSpacing}).Holding(std::move(children)...);
}

// Left to right, centred both ways.
Widget Row(auto... children) {
  return Box({.flow = ui::Box::Flow::Row,
              .spacing = kSpacing,
              .along = Placing::Center,
              .across = Placing::Center})
      .Holding(std::move(children)...);
}

// One over the other, each as large as the largest.
Widget Stack(auto... children) {
  return Box({.flow = ui::Box::Flow::Stack}).Holding(std::move(children)...);
}

Widget Grid(int columns, auto... children) {
  return Box({.flow = ui::Box::Flow::Grid, .spacing = 8, .columns = columns})
      .Holding(std::move(children)...);
}

// Arranges nothing and asks for no size: for children that are placed with At or Fill.
Widget Area(auto... children) { return Widget().Holding(std::move(children)...); }

// The root of a scene or an overlay: an area that covers the canvas.
Widget Screen(Layer layer, auto... children) {
  return Area(std::move(children)...).Fill().InLayer(layer);
}

// Takes what is left of a row or column.
Widget Spacer();

// Give it a size, let it grow, or name the height up to which it follows its content.
Widget Scroll(Widget content, float max_height = 0);
Widget SideScroll(Widget content);
// Pans by drag and zooms by pinch or wheel, both ways, within the bounds that it is given.
Widget ZoomArea(Widget content, ui::ZoomView::Settings settings);

}  // namespace dovra::skin
