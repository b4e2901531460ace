#pragma once

#include <string>

namespace dovra {

// What most rows of the master data begin with.
struct MstNamedRecord {
  int id = 0;
  std::string name;

  void Fields(auto& field) {
    field("id", id);
    field("name", name);
  }
};

}  // namespace dovra
