#pragma once

namespace dovra::drive {

class Session;

// Plays like an impatient child on a bad connection: taps, drags and types at random while calls
// fail. Every so often the connection heals, and a player who then cannot tap their way to the
// open main menu is locked in: a DriveError.
void PlayAtRandom(Session& session, int actions);

}  // namespace dovra::drive
