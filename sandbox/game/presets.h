#pragma once

#include "sandbox/game/game.h"
#include "sandbox/server.h"

namespace sandbox {

// Fills an account that has no character yet.
void ApplyPreset(Game game, Preset preset);

}  // namespace sandbox
