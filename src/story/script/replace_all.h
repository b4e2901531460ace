#pragma once

#include <string>
#include <string_view>

namespace dovra {

// One pass from the left: what was put in is not searched again. `from` must not be empty.
inline std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (size_t at = text.find(from); at != text.npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

}  // namespace dovra
