#pragma once

#include <set>
#include <string>

#include "pack/content.h"

namespace dovra::pack {

// One sentence for each thing that the client would look for in vain.
using Problems = std::set<std::string>;

// Finds missing tables, repeated ids, and ids that name no row.
Problems CheckTables(const Json& tables);

// Finds assets that the tables, a story, a picture or an animation need and the bundles lack.
Problems CheckAssets(const Content& content);

// The rows of a table; none if it is missing.
const Json& Rows(const Json& tables, const std::string& table);

}  // namespace dovra::pack
