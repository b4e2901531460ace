#pragma once

#include "sandbox/game/game.h"
#include "sandbox/server.h"

namespace sandbox {

// Fills an account that has no character yet.
void ApplyPreset(Game game, Preset preset);
// Completes the tutorial's quests a week ago.
void SkipTutorial(Game game);

}  // namespace sandbox
