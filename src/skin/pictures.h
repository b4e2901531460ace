#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "skin/theme.h"

// The first graphic in each of these is the ui::Image that code changes.
namespace dovra::skin {

// assets/packed/icons/<name>.svg
Sprite IconSprite(const std::string& name);
Widget Icon(const std::string& name, float size = 32);
// A packed picture at its own size: Art("art/logo").
Widget Art(const std::string& path);
// A packed picture that covers its parent and keeps the pointer from what lies behind.
Widget Backdrop(const std::string& path);
// Shows nothing until it is given a sprite.
Widget Picture(float width, float height);
// A rectangle of one colour that covers its parent.
Widget Wash(Color color);

// A bar that is filled with ui::Image::SetFillAmount: Gauge(kLeaf).Into(FIELD(staminaBar_)).
Widget Gauge(Color color, float height = 20);

}  // namespace dovra::skin
