#pragma once

#include <ctime>
#include <map>
#include <string>

#include "pack/files.h"
#include "pack/json.h"

namespace dovra::pack {

// The sample content, converted but not yet packed.
struct Content {
  Json tables = Json::object();
  std::map<std::string, Files> bundles;
  Files pages;
};

Content LoadContent(const Files& assets);

// The folder that the sandbox serves. `previous` is what the last run made: its master version
// and key stay if the tables and bundles are the same, and otherwise the version rises.
Files PackContent(const Content& content, const Files& previous, std::time_t now);

}  // namespace dovra::pack
