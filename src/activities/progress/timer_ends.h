#pragma once

#include <memory>

#include "engine/task.h"

namespace dovra {

class TimerData;

// Ends a countdown that has run out with the server and tells the player what came of it, and is
// done once that dialog has closed. It needs neither the panel nor the home screen to outlive it:
// the reply changes the store in any case, and what it shows waits until no dialog is open, of any
// kind, so that one that the player opened meanwhile keeps its taps.
Task FinishTimer(std::shared_ptr<TimerData> timer);

}  // namespace dovra
