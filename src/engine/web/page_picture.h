#pragma once

#include <variant>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace dovra::web {

// A laid-out page as the engine draws it. Positions are from its top left corner, with y up.
struct PagePicture {
  struct Fill {};
  struct Item {
    std::variant<Fill, Sprite, TextLayout> shape;
    Rect rect;
    Color color;
    Rect clip;
  };

  void Draw(const Painter& painter) const;

  Color background = kWhite;
  std::vector<Item> items;           // back to front
  std::vector<ui::ShownText> texts;  // the words, joined into lines
};

// A white box with round corners, to be drawn sliced; with a `line` width, only its outline.
Sprite RoundedBox(int radius, int line = 0);

}  // namespace dovra::web
