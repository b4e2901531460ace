#pragma once

#include <cstdint>
#include <string>

namespace dovra {

// Changes a few bytes of a sound file. Every three bytes of `edits` are a place and a new value.
inline std::string Patched(std::string bytes, std::string_view edits) {
  for (edits = edits.substr(0, 24); edits.size() >= 3; edits.remove_prefix(3)) {
    bytes[(uint8_t(edits[0]) << 8 | uint8_t(edits[1])) % bytes.size()] = edits[2];
  }
  return bytes;
}

}  // namespace dovra
