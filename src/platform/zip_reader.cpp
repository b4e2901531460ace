#include "platform/zip_reader.h"

#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/json_view.h"

namespace dovra::platform {
namespace {

[[noreturn]] void Fail(const std::string& reason) { throw DataError("zip: " + reason); }

using Error = std::unique_ptr<zip_error_t, void (*)(zip_error_t*)>;

zip* Open(zip_source_t* source, zip_error_t* error) {
  zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, error) : nullptr;
  if (!archive) {
    zip_source_free(source);
    Fail(zip_error_strerror(error));
  }
  return archive;
}

zip* Open(const std::string& bytes) {
  // libzip would take no bytes for a new, empty archive.
  if (bytes.empty()) Fail("the file is empty");
  zip_error_t error;
  zip_error_init(&error);
  const Error cleanup(&error, zip_error_fini);
  return Open(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error), &error);
}

// The file's CRC comes from the same open file that libzip then reads, whatever the path names
// meanwhile.
zip* Open(const std::string& path, uint32_t& crc) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
  if (!file) Fail("cannot read " + path + ": " + std::strerror(errno));
  char slice[1 << 16];
  size_t size = 0;
  while (const size_t got = std::fread(slice, 1, sizeof slice, file.get())) {
    crc = Crc32({slice, got}, crc);
    size += got;
  }
  if (std::ferror(file.get())) Fail("cannot read " + path + ": " + std::strerror(errno));
  if (size == 0) Fail("the file is empty");
  std::rewind(file.get());
  zip_error_t error;
  zip_error_init(&error);
  const Error cleanup(&error, zip_error_fini);
  zip_source_t* const source = zip_source_filep_create(file.get(), 0, -1, &error);
  if (source) file.release();  // the source closes it
  return Open(source, &error);
}

}  // namespace

ZipReader::ZipReader(std::string bytes, size_t max_size)
    : bytes_(std::move(bytes)), archive_(Open(bytes_), zip_discard) {
  ListEntries(max_size);
}

ZipReader::ZipReader(const File& file, size_t max_size)
    : archive_(Open(file.path, crc_), zip_discard) {
  ListEntries(max_size);
}

void ZipReader::ListEntries(size_t max_size) {
  const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t entry;
    if (zip_stat_index(archive_.get(), index, 0, &entry) != 0) Fail(zip_strerror(archive_.get()));
    if (entry.size > max_size) Fail("the archive is too large when unpacked");
    max_size -= entry.size;
    names_.emplace_back(entry.name);
  }
}

ZipReader::~ZipReader() = default;

bool ZipReader::Contains(const std::string& name) const {
  return zip_name_locate(archive_.get(), name.c_str(), 0) >= 0;
}

std::string ZipReader::Read(const std::string& name) const {
  zip_stat_t entry;
  if (zip_stat(archive_.get(), name.c_str(), 0, &entry) != 0) Fail("no entry " + name);
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
      zip_fopen_index(archive_.get(), entry.index, 0), zip_fclose);
  if (!file) Fail(name + ": " + zip_strerror(archive_.get()));

  // Reading until the end checks the CRC, and catches an entry that lies about its size. The bytes
  // come through a slice that stays in the cache, since filling the whole text with zeros first
  // would cost as much as a read. Room after them lets a JSON text be parsed where it lies.
  std::string bytes;
  bytes.reserve(entry.size + kJsonPadding);
  char slice[1 << 15];
  zip_int64_t got = 0;
  while ((got = zip_fread(file.get(), slice, sizeof slice)) > 0 &&
         bytes.size() + got <= entry.size) {
    bytes.append(slice, got);
  }
  if (got != 0 || bytes.size() != entry.size) Fail(name + " is damaged");
  return bytes;
}

}  // namespace dovra::platform
