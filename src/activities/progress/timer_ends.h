#pragma once

#include <memory>

#include "engine/task.h"

namespace dovra {

class TimerData;

// Ends a countdown that has run out with the server and tells the player what came of it, and is
// done once that dialog has closed. It needs neither the panel nor the home screen to outlive it:
// the reply changes the store in any case, and what it shows waits until the dialog is free.
Task FinishTimer(std::shared_ptr<TimerData> timer);

}  // namespace dovra
