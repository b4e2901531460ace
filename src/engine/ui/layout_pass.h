#pragma once

#include "engine/node.h"

namespace dovra {

// The size that a node's hints and content ask for.
float PreferredWidth(Node& node);
float PreferredHeight(Node& node, float width);

// Gives a node this rectangle in its parent's units. For components that arrange children.
void Place(Node& node, const Rect& parent_rect, const Rect& place);

// Brings the node and all under it up to date. The world does so at the end of every frame; call
// it to measure something sooner.
void LayoutNow(Node& node);

}  // namespace dovra
