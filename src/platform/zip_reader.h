#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/compression.h"

struct zip;

namespace dovra::platform {

// A zip archive in memory or in a file. Every failure is a DataError.
class ZipReader {
 public:
  // Refuses an archive whose entries add up to more than `max_size` when unpacked.
  explicit ZipReader(std::string bytes, size_t max_size = kMaxDataSize);
  // Reads the entries from the disk when they are asked for. The file stays open meanwhile, so
  // that one written in its place, or its removal, changes nothing here.
  struct File {
    std::string path;
  };
  explicit ZipReader(const File& file, size_t max_size = kMaxDataSize);
  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

  // In the archive's order. They come from outside: never make a path of one.
  const std::vector<std::string>& names() const { return names_; }
  bool Contains(const std::string& name) const;
  // Unpacks one entry and checks its CRC.
  std::string Read(const std::string& name) const;

  // Of the whole file, as it was opened; none for an archive in memory.
  uint32_t crc() const { return crc_; }
  size_t bytes_in_memory() const { return bytes_.size(); }

 private:
  void ListEntries(size_t max_size);

  std::string bytes_;
  uint32_t crc_ = 0;
  std::unique_ptr<zip, void (*)(zip*)> archive_;
  std::vector<std::string> names_;
};

}  // namespace dovra::platform
