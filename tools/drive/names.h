#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "drive/pilot.h"

namespace dovra::drive {

// The value of a word of a script. An unknown word throws a DriveError that lists the known ones.
template <class T>
T Named(const std::string& word, std::initializer_list<std::pair<const char*, T>> choices) {
  std::string known;
  for (const auto& [name, value] : choices) {
    if (word == name) return value;
    known += std::string(" ") + name;
  }
  throw DriveError("'" + word + "' is none of:" + known);
}

}  // namespace dovra::drive
