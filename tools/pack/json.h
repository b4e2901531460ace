#pragma once

#include <nlohmann/json.hpp>

namespace dovra::pack {

// Keeps the order of keys, so that what is packed reads like its source.
using Json = nlohmann::ordered_json;

}  // namespace dovra::pack
