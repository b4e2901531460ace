#pragma once

namespace dovra {

class World;

// Registers every scene of the game and loads the boot scene.
void Boot(World& world);

}  // namespace dovra
