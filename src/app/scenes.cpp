#include "app/scenes.h"

#include "engine/world.h"

namespace dovra {

void Boot(World& world) { world.LoadScene("BaseScene", nullptr); }

}  // namespace dovra
