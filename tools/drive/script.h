#pragma once

#include <string>

namespace dovra::drive {

class Session;

// Plays a script of the commands in docs/testing.md. A failure throws a DriveError that names the
// line. `folder` is where `include` looks.
void PlayScript(Session& session, const std::string& script, const std::string& folder = ".");

}  // namespace dovra::drive
