#pragma once

#include "engine/task.h"

namespace dovra {

namespace ui {
class Image;
}

// Shows a player's portrait in a row once the list's preloading has cached it. The row never
// loads it itself; after 10 s without it the icon stays clear. Run it on the row, so that
// releasing the row ends it.
Task ViewFaceIcon(Ref<ui::Image> icon, int mst_style_id);

}  // namespace dovra
