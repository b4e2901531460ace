#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skin/boxes.h"

// Visible containers. Each stacks its content inside a padding, and keeps the pointer from what
// lies behind it.
namespace dovra::skin {

// assets/packed/skin/<name>.svg
Sprite FrameSprite(const std::string& name);
// Draws that frame, sliced, on the widget's own node.
Widget Framed(const std::string& name, Widget widget);

// Parchment with gold trim: the body of a window.
Widget Panel(Widget content);
// A darker hollow in parchment, for lists and details.
Widget Inset(Widget content);
// A light card on parchment, for rows. FrameSprite("card_selected") is its chosen look.
Widget Card(Widget content);
// Dark plum with gold trim, over pictures and the room. It takes the light text looks.
Widget Plate(Widget content);
// A small dark capsule, for a number or a name. The pointer goes through it.
Widget Pill(Widget content);
// The title of a window or a screen.
Widget Ribbon(std::string title);
// A red dot with a number; its first text is that number.
Widget Badge();
// A thin line between the parts of a column.
Widget Rule();

// A panel with its title on a ribbon across the top edge.
Widget Window(std::string title, Widget content);

// The parts of a Modal, on its root, for the base classes that animate them.
struct ModalFrame : Component {
  Ref<ui::Image> backdrop;  // swallows the pointer
  Ref<ui::Group> body;      // at the centre; its anchored position is 0 at rest
  Ref<ui::Text> title;      // null without a window
};

// A window at the centre of a dimmed screen. Give the content a width.
Widget Modal(std::string title, Widget content);
// The same round a body of any looks.
Widget Modal(Widget body);

// A sheet as high as the screen at its `edge`, kLeft or kRight, with a ui::Group on its root. Give
// it a width; the content gets all that the title leaves.
Widget SideSheet(Vec2 edge, std::string title, Widget content, Action on_close);

}  // namespace dovra::skin
