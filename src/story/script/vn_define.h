#pragma once

#include <string>

#include "story/script/vn_command.h"

namespace dovra {

// A resource that a script has named with a define line.
struct VNDefine {
  explicit VNDefine(VNCommand command)
      : DifineType(command.subCmd()),
        ResourceType(command.GetParam("type").value_or("")),
        Command(std::move(command)) {}

  static std::string GetDefineKey(const std::string& type, const std::string& name) {
    return type + "_" + name;
  }

  int ID() const { return Command.GetParamInt("id"); }
  std::string File() const { return Command.GetParam("id").value_or(""); }

  std::string DifineType;  // "char", "img" or "sound"
  std::string ResourceType;
  std::string CacheKey;  // empty until the resources are loaded, and for music
  VNCommand Command;
};

}  // namespace dovra
