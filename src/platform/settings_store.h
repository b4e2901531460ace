#pragma once

#include <map>
#include <string>
#include <string_view>

namespace dovra::platform {

// Integers and texts by key, kept between runs. Changes reach the disk at Save and at destruction.
class SettingsStore {
 public:
  // A file that cannot be read gives way to its last good copy. Without one the store starts empty,
  // and the file is kept as NAME.unreadable; a StartupError says when even that cannot be done.
  explicit SettingsStore(std::string path);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  bool HasKey(const std::string& key) const { return values_.contains(key); }
  int GetInt(const std::string& key, int fallback = 0) const;
  std::string GetString(const std::string& key, std::string_view fallback = {}) const;
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, std::string value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // A failure is logged, and the changes wait for the next save.
  bool Save();

 private:
  std::string path_;
  std::map<std::string, std::string> values_;
  std::map<std::string, std::string> saved_;
};

}  // namespace dovra::platform
