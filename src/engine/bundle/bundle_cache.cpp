#include "engine/bundle/bundle_cache.h"

#include <set>

#include "platform/compression.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/zip_reader.h"

namespace dovra {
namespace {

// Keys and hashes come from the server, so only digests of them go into a path.
std::string Digest(const std::string& text) {
  return platform::ToHex(platform::Sha256(text).substr(0, 16));
}

std::string FileName(const BundleVersion& version) {
  return Digest(version.Key) + "-" + Digest(version.VersionHash);
}

BundlePtr Check(const BundleVersion& version, std::string bytes) {
  if (platform::Crc32(bytes) != version.Crc) throw DataError("the CRC does not match");
  return std::make_shared<Bundle>(version.Key, std::move(bytes));
}

}  // namespace

bool BundleCache::Contains(const BundleVersion& version) const {
  return platform::FileExists(Path(FileName(version)));
}

void BundleCache::Store(const BundleVersion& version, const std::string& bytes) {
  Check(version, bytes);
  const std::string name = FileName(version);
  platform::MakeFolder(folder_);
  platform::WriteFile(Path(name), bytes);

  const std::string of_this_key = Digest(version.Key);
  for (const std::string& other : platform::ListFiles(folder_)) {
    if (other != name && other.starts_with(of_this_key)) platform::RemoveFile(Path(other));
  }
}

BundlePtr BundleCache::Open(const BundleVersion& version) {
  // The bundle reads its assets from the file as they are first asked for, which keeps its
  // compressed bytes out of memory once they have been unpacked.
  const std::string path = Path(FileName(version));
  try {
    auto zip = std::make_unique<platform::ZipReader>(platform::ZipReader::File{path});
    if (zip->crc() != version.Crc) throw DataError("the CRC does not match");
    return std::make_shared<Bundle>(version.Key, std::move(zip));
  } catch (const DataError&) {
    platform::RemoveFile(path);
    throw;
  }
}

void BundleCache::KeepOnly(const std::vector<BundleVersion>& versions) {
  std::set<std::string> kept;
  for (const BundleVersion& version : versions) kept.insert(FileName(version));
  for (const std::string& name : platform::ListFiles(folder_)) {
    if (!kept.contains(name)) platform::RemoveFile(Path(name));
  }
}

}  // namespace dovra
