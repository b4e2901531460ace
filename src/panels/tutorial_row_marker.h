#pragma once

#include "engine/node.h"

namespace dovra {

// Puts the tutorial's marker on a picker's first row, while the tutorial's quest `quest_id` is
// accepted and not yet done. Does nothing without a row.
void PointAtFirstRow(const Ref<Node>& row, int quest_id);

}  // namespace dovra
