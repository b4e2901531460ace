#pragma once

#include "engine/callback.h"
#include "engine/task.h"

namespace dovra {

// Calls `apply` once a frame with a value that eases out from 0, and at the end with exactly 1.
// Without a positive length that last call is the only one.
Task Transition(float seconds, Callback<void(float)> apply);

}  // namespace dovra
