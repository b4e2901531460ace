#pragma once

#include "engine/ui/widget.h"

namespace dovra {

// One node with every request manager, for the boot scene.
Widget RequestManagers();

}  // namespace dovra
