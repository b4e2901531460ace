#pragma once

#include <fmt/core.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace dovra::pack {

// The bytes of some files, by their paths within one folder.
using Files = std::map<std::string, std::string>;

// Gives up with a message for the author of the content.
template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Every file under `folder` but the hidden ones. A folder that does not exist is empty.
Files ReadFolder(const std::string& folder);

// Makes `folder` hold exactly `files`. Each is replaced in one step, and only if it differs.
void WriteFolder(const std::string& folder, const Files& files);

// The files under the sub-folder `name`, by their paths within it.
Files SubFolder(const Files& files, const std::string& name);

}  // namespace dovra::pack
