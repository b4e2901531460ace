#pragma once

#include <string>
#include <string_view>

namespace dovra::platform {

// Whether the text begins with "http://" or "https://" and goes on after that.
bool IsHttpAddress(std::string_view text);
// In lower case and without the port; empty for a text that is no address.
std::string HostOf(std::string_view address);
// Without the query; empty for a malformed address.
std::string PathOf(std::string_view address);

}  // namespace dovra::platform
