/*
 * Builds the containers that rest on an engine component, attaching a box, scroll or zoom view to
 * a plain widget.
 */
#include "skin/boxes.h"

#include "engine/ui/scroll_view.h"

namespace dovra::skin {

Widget Box(const ui::Box::Style& style) { return Widget().With<ui::Box>(style); }

Widget Spacer() { return Widget().Grow(); }

Widget Scroll(Widget content, float max_height) {
  Widget widget = Area(std::move(content)).With<ui::ScrollView>().Tinted(kViolet);
  // The view was attached just above, so Get finds it; the default height of 0 is passed on as it
  // is.
  widget.node().Get<ui::ScrollView>()->SetMaxLength(max_height);
  return widget;
}

Widget ZoomArea(Widget content, ui::ZoomView::Settings settings) {
  return Area(std::move(content)).With<ui::ZoomView>(settings);
}

Widget SideScroll(Widget content) {
  return Area(std::move(content)).With<ui::ScrollView>(ui::ScrollView::Axis::Horizontal);
}

}  // namespace dovra::skin
