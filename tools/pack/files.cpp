/*
 * Carries folders between disk and memory as maps from path to bytes. Reading and writing share
 * ListFolder, so a dotfile that it skips is neither loaded nor deleted. SubFolder works on the map
 * alone and leaves the disk untouched.
 */
#include "pack/files.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace dovra::pack {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::string bytes(fs::file_size(path), '\0');
  std::ifstream in(path, std::ios::binary);
  if (!in.read(bytes.data(), std::ssize(bytes))) Fail("cannot read {}", path.string());
  return bytes;
}

void ReplaceFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  const fs::path temporary = path.string() + ".new";
  std::ofstream out(temporary, std::ios::binary);
  // Flushing before the test brings write errors out before the rename, so such a failure leaves
  // the old file in place.
  if (!out.write(bytes.data(), std::ssize(bytes)).flush()) Fail("cannot write {}", path.string());
  fs::rename(temporary, path);
}

std::vector<std::string> ListFolder(const fs::path& folder) {
  std::vector<std::string> names;
  if (!fs::exists(folder)) return names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
      // Gives forward slashes on Windows too, so that the keys match paths written in the code.
      names.push_back(entry.path().lexically_relative(folder).generic_string());
    }
  }
  return names;
}

}  // namespace

Files ReadFolder(const std::string& folder) {
  Files files;
  for (const auto& name : ListFolder(folder)) files[name] = ReadFile(fs::path(folder) / name);
  return files;
}

void WriteFolder(const std::string& folder, const Files& files) {
  fs::create_directories(folder);
  // Deleting comes first because an old file may have the name of a folder that is now needed.
  for (const auto& name : ListFolder(folder)) {
    if (!files.contains(name)) fs::remove(fs::path(folder) / name);
  }
  for (const auto& [name, bytes] : files) {
    const fs::path path = fs::path(folder) / name;
    if (!fs::exists(path) || ReadFile(path) != bytes) ReplaceFile(path, bytes);
  }
}

Files SubFolder(const Files& files, const std::string& name) {
  // The slash keeps "sample/master" from matching "sample/master2".
  const std::string prefix = name + "/";
  Files inside;
  for (const auto& [path, bytes] : files) {
    if (path.starts_with(prefix)) inside[path.substr(prefix.size())] = bytes;
  }
  return inside;
}

}  // namespace dovra::pack
