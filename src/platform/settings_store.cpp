/*
 * Keeps the settings as texts in memory and writes them to one JSON file. Loading fills two equal
 * maps: values_, which the getters and setters work on, and saved_, the contents last read or
 * written. Save compares the two and leaves the file alone while they agree; the destructor runs
 * it once more. A DataError is caught here, but a file that cannot be moved aside ends the
 * constructor with a StartupError.
 */
#include "platform/settings_store.h"

#include <charconv>

#include "platform/json.h"
#include "platform/kept_file.h"
#include "platform/log.h"
#include "platform/startup_error.h"

namespace dovra::platform {
namespace {

using Values = std::map<std::string, std::string>;

// The file is one JSON object of texts.
struct SettingsFile {
  void Fields(auto& field) {
    for (const auto& [key, value] : values) field(key, value);
  }

  const Values& values;
};

Values Parse(const std::string& text) {
  const JsonDocument document(text);
  if (document.root().type() != JsonView::Type::kObject) throw DataError("it holds no settings");
  Values values;
  for (const auto& [key, value] : document.root().Members()) values.emplace(key, value.AsText());
  return values;
}

}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
  try {
    // Parse finishes before either map is assigned, so a text that does not parse changes neither.
    ReadKeptFile(path_, [&](const std::string& text) { values_ = saved_ = Parse(text); });
    return;
  } catch (const DataError& error) {
    LogError("The settings are lost: {0}", error.what());
  }
  // What is left of them is kept for whoever may mend it, and not overwritten by the next save.
  try {
    LogWarning("They are kept as {0}", SetKeptFileAside(path_, "unreadable"));
  } catch (const DataError& error) {
    throw StartupError(fmt::format(
        "The settings are unusable and cannot be moved away ({}): mend that.", error.what()));
  }
}

SettingsStore::~SettingsStore() { Save(); }

// Takes the text only when the whole of it is an int: "12" gives 12, while "12x", " 12", a number
// too large for int and the empty text of a missing key give the fallback.
int SettingsStore::GetInt(const std::string& key, int fallback) const {
  const std::string text = GetString(key);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

std::string SettingsStore::GetString(const std::string& key, std::string_view fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string(fallback) : found->second;
}

void SettingsStore::SetInt(const std::string& key, int value) {
  values_[key] = std::to_string(value);
}
void SettingsStore::SetString(const std::string& key, std::string value) {
  values_[key] = std::move(value);
}
void SettingsStore::DeleteKey(const std::string& key) { values_.erase(key); }
void SettingsStore::DeleteAll() { values_.clear(); }

bool SettingsStore::Save() {
  if (values_ == saved_) return true;
  try {
    WriteKeptFile(path_, WriteJson(SettingsFile{values_}) + "\n");
  } catch (const DataError& error) {
    LogError("The settings were not saved: {}", error.what());
    return false;
  }
  // Set after the write has succeeded; a failed one leaves the maps different, so the next Save
  // tries again.
  saved_ = values_;
  return true;
}

}  // namespace dovra::platform
