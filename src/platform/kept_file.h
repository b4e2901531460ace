#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/data_error.h"

// The files that the game writes keep their last good copy beside them, as NAME.good: the bytes
// that the game wrote itself, or that were last read and understood. A damaged or missing file
// then falls back to it.

namespace dovra::platform {

std::string GoodCopyOf(const std::string& path);

// Hands the file's bytes to `read`, which throws a DataError when it cannot use them. When the
// file is missing or unusable, hands it the good copy instead, logs why, and puts the file back
// from the copy; what it held is kept as NAME.unreadable[N]. Gives false when neither exists.
// Throws a DataError with the reasons when neither can be used, and then changes nothing.
bool ReadKeptFile(const std::string& path, const std::function<void(const std::string&)>& read);

// Replaces the file and then its good copy, each whole. Throws only when the file was not written;
// a copy that was not is logged, and made at the file's next read.
void WriteKeptFile(const std::string& path, std::string_view bytes);

// Moves the file to the first free name of NAME.WHY, NAME.WHY2..., and its good copy likewise
// unless it holds the same bytes. Gives the file's new name, or the copy's when only it existed,
// or nothing when neither did.
std::string SetKeptFileAside(const std::string& path, const std::string& why);

}  // namespace dovra::platform
