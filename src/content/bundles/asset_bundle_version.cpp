/*
 * Builds a bundle's identity from its address, version text and checksum: the last part of the
 * address names it, and the hash also marks the download address.
 */
#include "content/bundles/asset_bundle_version.h"

#include <algorithm>
#include <cctype>

#include "platform/crypto.h"

namespace dovra {
namespace {

std::string ParseHash(std::string text) {
  const auto is_digit = [](unsigned char c) { return std::isxdigit(c); };
  // A ready hash is only lower-cased; other text becomes its MD5.
  if (text.size() != 32 || !std::ranges::all_of(text, is_digit)) {
    return platform::ToHex(platform::Md5(text));
  }
  for (char& c : text) c = static_cast<char>(std::tolower(c));
  return text;
}

}  // namespace

AssetBundleVersion::AssetBundleVersion(const std::string& address, const std::string& version,
                                       uint32_t crc)
    : BundleVersion{address.substr(address.rfind('/') + 1), ParseHash(version), crc},
      Url(address + "?hash=" + VersionHash) {}

}  // namespace dovra
