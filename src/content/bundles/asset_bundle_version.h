#pragma once

#include "engine/bundle/bundle_cache.h"

namespace dovra {

// A bundle as the server offers it.
struct AssetBundleVersion : BundleVersion {
  // The key is what follows the last "/" of the address. A version that is not 32 hexadecimal
  // digits is replaced by its digest.
  AssetBundleVersion(const std::string& address, const std::string& version, uint32_t crc);

  std::string Url;
};

}  // namespace dovra
