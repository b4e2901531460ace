/*
 * Keeps a second copy beside a file, so that damaged bytes can give way to the last ones that were
 * understood. A read tries the file first and then the copy; the caller's `read` judges the bytes,
 * and only those it accepts refresh the copy. During reads and writes, a failure to refresh the
 * copy or to repair the file is only logged.
 */
#include "platform/kept_file.h"

#include "platform/files.h"
#include "platform/log.h"

#include <optional>

namespace dovra::platform {
namespace {

// Gives the bytes that `read` took, or the reason why it could not.
std::optional<std::string> TryRead(const std::string& path,
                                   const std::function<void(const std::string&)>& read,
                                   std::string* failure) {
  try {
    std::string bytes = ReadFile(path);
    read(bytes);
    return bytes;
  } catch (const DataError& error) {
    *failure = error.what();
    return {};
  }
}

// The bare name counts as the first: with X.bad and X.bad2 taken, this gives X.bad3.
std::string FreeName(const std::string& base) {
  std::string name = base;
  for (int number = 2; FileExists(name); ++number) name = base + std::to_string(number);
  return name;
}

bool Holds(const std::string& path, std::string_view bytes) {
  try {
    return ReadFile(path) == bytes;
  } catch (const DataError&) {
    return false;
  }
}

void KeepGoodCopy(const std::string& path, std::string_view bytes) {
  try {
    WriteFile(GoodCopyOf(path), bytes);
  } catch (const DataError& error) {
    LogWarning("The last good copy was not kept: {0}", error.what());
  }
}

}  // namespace

std::string GoodCopyOf(const std::string& path) { return path + ".good"; }

bool ReadKeptFile(const std::string& path, const std::function<void(const std::string&)>& read) {
  const std::string copy = GoodCopyOf(path);
  const bool has_file = FileExists(path), has_copy = FileExists(copy);
  if (!has_file && !has_copy) return false;
  std::string failure = "it is missing";
  if (has_file) {
    // `read` can run twice in one call, so whatever it took before throwing is still there when
    // the copy's bytes arrive.
    if (const auto bytes = TryRead(path, read, &failure)) {
      // Comparing first spares a write at each good read. A missing copy compares as different, so
      // it is made here.
      if (!Holds(copy, *bytes)) KeepGoodCopy(path, *bytes);
      return true;
    }
  }
  if (!has_copy) throw DataError(failure);
  std::string copy_failure;
  const auto bytes = TryRead(copy, read, &copy_failure);
  if (!bytes)
    throw DataError(fmt::format("{0}; and its last good copy: {1}", failure, copy_failure));
  LogWarning("{0} cannot be used ({1}); it is put back from its last good copy", path, failure);
  // Until then the copy would be the only one.
  try {
    // The move comes before the write: when it fails, the write is skipped and the unreadable
    // bytes stay where they are.
    if (has_file) RenameFile(path, FreeName(path + ".unreadable"));
    WriteFile(path, *bytes);
  } catch (const DataError& error) {
    LogWarning("It was not put back: {0}", error.what());
  }
  return true;
}

void WriteKeptFile(const std::string& path, std::string_view bytes) {
  WriteFile(path, bytes);
  KeepGoodCopy(path, bytes);
}

std::string SetKeptFileAside(const std::string& path, const std::string& why) {
  const std::string copy = GoodCopyOf(path);
  std::string kept;
  if (FileExists(path)) {
    kept = FreeName(path + "." + why);
    RenameFile(path, kept);
  }
  if (!FileExists(copy)) return kept;
  if (!kept.empty() && Holds(copy, ReadFile(kept))) {
    RemoveFile(copy);
    return kept;
  }
  // The file may just have taken NAME.WHY, so a free name is sought again and the copy gets
  // NAME.WHY2 or a later one.
  const std::string kept_copy = FreeName(path + "." + why);
  RenameFile(copy, kept_copy);
  return kept.empty() ? kept_copy : kept;
}

}  // namespace dovra::platform
