#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/bundle/bundle.h"

namespace dovra {

// Names one version of one bundle.
struct BundleVersion {
  std::string Key;
  std::string VersionHash;
  uint32_t Crc = 0;
};

// The downloaded bundles on disk, one version of each. What fails here throws a DataError.
class BundleCache {
 public:
  explicit BundleCache(std::string folder) : folder_(std::move(folder)) {}

  // Goes by the key and the hash alone.
  bool Contains(const BundleVersion& version) const;
  // Replaces the key's other versions, but only by a readable bundle with the right CRC.
  void Store(const BundleVersion& version, const std::string& bytes);
  // A file that was damaged since it was stored is removed, so that it gets downloaded again.
  BundlePtr Open(const BundleVersion& version);

  // Removes everything else, what an interrupted write left included.
  void KeepOnly(const std::vector<BundleVersion>& versions);
  void Clear() { KeepOnly({}); }

 private:
  std::string Path(const std::string& file_name) const { return folder_ + "/" + file_name; }

  std::string folder_;
};

}  // namespace dovra
