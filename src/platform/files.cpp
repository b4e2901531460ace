/*
 * Wraps the system's file calls and turns a failure into a DataError through Fail, which reads
 * errno by default. Nothing that may change errno can therefore come between a failed call and
 * Fail, unless the reason is saved first. Descriptor closes what was opened, also when an
 * exception is thrown.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/compression.h"

namespace dovra::platform {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& action, const std::string& path, int reason = errno) {
  throw DataError("cannot " + action + " " + path + ": " + std::strerror(reason));
}

struct Descriptor {
  ~Descriptor() {
    if (number >= 0) close(number);
  }

  int number;
};

// write may take fewer bytes than it is given, so the loop goes on with what is left. A signal
// (EINTR) just means another try.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.remove_prefix(count);
  }
  return true;
}

}  // namespace

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::string ReadFile(const std::string& path) {
  const Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.number < 0) Fail("read", path);
  std::string bytes;
  char buffer[1 << 16];
  while (const ssize_t count = read(file.number, buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) bytes.append(buffer, count);
    // Checked after each chunk, so reading stops at most 64 KiB past the limit.
    if (bytes.size() > kMaxDataSize) Fail("read", path, EFBIG);
  }
  return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  // Lies beside the target because rename cannot cross file systems. mkostemp writes the real name
  // over the X's.
  std::string temporary = path + ".XXXXXX";
  const Descriptor file{mkostemp(temporary.data(), O_CLOEXEC)};  // made with mode 0600
  if (file.number < 0) Fail("write", path);
  // The bytes must be on the disk before the rename, or a power cut could leave the new name on a
  // file without its content.
  if (!WriteAll(file.number, bytes) || fsync(file.number) != 0 ||
      rename(temporary.c_str(), path.c_str()) != 0) {
    const int reason = errno;
    unlink(temporary.c_str());
    Fail("write", path, reason);
  }
  // The new name lasts only once the folder is on the disk too.
  const Descriptor folder{open((fs::path(path).parent_path() / ".").c_str(), O_RDONLY | O_CLOEXEC)};
  if (folder.number >= 0) fsync(folder.number);
}

void RemoveFile(const std::string& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

void RenameFile(const std::string& from, const std::string& to) {
  if (rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
}

void MakeFolder(const std::string& path) {
  fs::path folder;
  for (const fs::path& name : fs::path(path)) {
    folder /= name;
    std::error_code ignored;
    if (mkdir(folder.c_str(), 0700) == 0) continue;
    // mkdir also fails on a part that exists, which is fine if it is a folder. Anything else in
    // its place is reported as "not a directory".
    const int reason = errno == EEXIST ? ENOTDIR : errno;
    if (!fs::is_directory(folder, ignored)) Fail("make the folder", path, reason);
  }
}

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error, ignored;
  // An error turns the iterator into the end, so the loop stops and the check after it sees the
  // error.
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    if (entry->is_regular_file(ignored)) names.push_back(entry->path().filename());
  }
  if (error && error != std::errc::no_such_file_or_directory) Fail("list", folder, error.value());
  std::ranges::sort(names);
  return names;
}

std::string ShareFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
}

}  // namespace dovra::platform
