#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/compression.h"

struct zip;

namespace dovra::platform {

// A zip archive in memory. Every failure is a DataError.
class ZipReader {
 public:
  // Refuses an archive whose entries add up to more than `max_size` when unpacked.
  explicit ZipReader(std::string bytes, size_t max_size = kMaxDataSize);
  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

  // In the archive's order. They come from outside: never make a path of one.
  const std::vector<std::string>& names() const { return names_; }
  bool Contains(const std::string& name) const;
  // Unpacks one entry and checks its CRC.
  std::string Read(const std::string& name) const;

 private:
  std::string bytes_;
  std::unique_ptr<zip, void (*)(zip*)> archive_;
  std::vector<std::string> names_;
};

}  // namespace dovra::platform
