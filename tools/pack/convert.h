#pragma once

#include <string>

#include "pack/files.h"

namespace dovra::pack {

// The files of one folder of `assets` as the client reads them: notes become sound, and
// animations are given the shared motions that they ask for.
Files ConvertFolder(const Files& assets, const std::string& folder);

}  // namespace dovra::pack
