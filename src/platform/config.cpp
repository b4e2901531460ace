#include "platform/config.h"
#include "platform/address.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/kept_file.h"
#include "platform/startup_error.h"
#include "platform/unicode.h"

namespace dovra::platform {
namespace {

bool IsPage(std::string_view text) { return IsHttpAddress(text) || text.starts_with('/'); }
bool IsMailAddress(std::string_view text) { return text.find('@') != text.npos; }
bool IsKey(std::string_view text) {
  return text.size() == 16 &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c); });
}
bool IsAnything(std::string_view) { return true; }
bool IsStoreAddress(std::string_view text) { return text.empty() || IsHttpAddress(text); }
bool IsPublicKey(std::string_view text) {
  if (text.empty()) return true;
  try {
    return text.size() == 392 && !FromBase64(text).empty();
  } catch (const DataError&) {
    return false;
  }
}
bool IsVisibleAscii(std::string_view text, size_t size) {
  return text.size() == size &&
         std::ranges::all_of(text, [](unsigned char c) { return c > ' ' && c < 0x7f && c != '#'; });
}
bool IsPepper(std::string_view text) { return IsVisibleAscii(text, 12); }
bool IsEventToken(std::string_view text) { return IsVisibleAscii(text, 6); }

struct Setting {
  std::string_view name;
  std::string Config::* field;
  std::string_view comment;
  const char* initial;  // null: made at random, and from then on required
  bool (*is_valid)(std::string_view);
  std::string_view form;
  size_t random_size = 16;
  // Came after the first files were written, to which it is added when missing.
  bool added_later = false;
  // May be given by --store-settings.
  bool of_store = false;
};

constexpr std::string_view kAddressForm = "an address that begins with http:// or https://";
constexpr std::string_view kPageForm = "an http or https address, or a path that begins with /";
constexpr std::string_view kKeyForm = "16 letters and digits";

constexpr Setting kSettings[] = {
    {"first_api_address", &Config::first_api_address,
     "The game server, until its first reply names another. --server overrides it.",
     "http://127.0.0.1:48620/api/index.php/", IsHttpAddress, kAddressForm},
    {"terms_address", &Config::terms_address,
     "The terms of use. A path alone is on the game server's host.", "/pages/support_a.html",
     IsPage, kPageForm},
    {"news_address", &Config::news_address, "The news page, likewise.",
     "/pages/appinfo/inappinfo.html", IsPage, kPageForm},
    {"support_address", &Config::support_address, "Where the support mail goes.",
     "support@example.com", IsMailAddress, "an e-mail address"},
    {"local_key", &Config::local_key,
     "Enciphers the account kept on this device. Changing it or the IV loses that account.",
     nullptr, IsKey, kKeyForm},
    {"local_iv", &Config::local_iv, "The initialisation vector that goes with it.", nullptr, IsKey,
     kKeyForm},
    {"analytics_app_token", &Config::analytics_app_token,
     "For the attribution analytics, which is a stand-in that sends nothing.", "", IsAnything, ""},
    {"store_address", &Config::store_address,
     "The store for purchases with real money. Without one, purchasing is unavailable.", "",
     IsStoreAddress, kAddressForm, 0, false, true},
    {"store_public_key", &Config::store_public_key,
     "The store's public key, as Base64 of its DER form.", "", IsPublicKey,
     "392 characters of Base64, or nothing", 0, false, true},
    {"payload_pepper", &Config::payload_pepper,
     "Goes into each purchase's developer payload; the game server holds the same.", nullptr,
     IsPepper, "12 ASCII characters", 12, true, true},
    {"revenue_event_token", &Config::revenue_event_token,
     "Names the revenue event at the attribution analytics.", nullptr, IsEventToken,
     "6 ASCII characters", 6, true, true},
};

std::string RandomKey(size_t size) {
  std::string key = ToBase64(SecureRandomBytes(96));
  std::erase_if(key, [](char c) { return c == '+' || c == '/'; });
  return key.substr(0, size);
}

std::string Entry(const Setting& setting) {
  return fmt::format("\n# {}\n{} = {}\n", setting.comment, setting.name,
                     setting.initial ? setting.initial : RandomKey(setting.random_size));
}

std::string InitialFile() {
  std::string text =
      "# The deployment settings of dovra: one `name = value` a line. Keep this file private.\n";
  for (const Setting& setting : kSettings) text += Entry(setting);
  return text;
}

// Sets what the lines set, of the settings that `may_set` allows. No message quotes a line, which
// may hold a key.
void ReadLines(const std::string& text, const std::string& path, bool (*may_set)(const Setting&),
               Config& config) {
  std::istringstream lines(text);
  int number = 0;
  for (std::string whole_line; std::getline(lines, whole_line);) {
    ++number;
    const std::string_view line = Trim(whole_line);
    if (line.empty() || line.starts_with('#')) continue;
    const size_t equals = line.find('=');
    const Setting* setting =
        std::ranges::find(kSettings, Trim(line.substr(0, equals)), &Setting::name);
    if (equals == line.npos || setting == std::end(kSettings) || !may_set(*setting)) {
      throw DataError(fmt::format(
          "{}:{}: this is not a known `name = value`: correct or remove the line", path, number));
    }
    const std::string_view value = Trim(line.substr(equals + 1));
    if (!setting->is_valid(value)) {
      throw DataError(
          fmt::format("{}:{}: set {} to {}", path, number, setting->name, setting->form));
    }
    config.*setting->field = value;
  }
}

// Lists in `missing` the settings that came later and that the file lacks.
Config Parse(const std::string& text, const std::string& path, std::string* missing = nullptr) {
  Config config;
  for (const Setting& setting : kSettings) {
    if (setting.initial) config.*setting.field = setting.initial;
  }
  ReadLines(text, path, [](const Setting&) { return true; }, config);
  for (const Setting& setting : kSettings) {
    if (missing && setting.added_later && (config.*setting.field).empty()) {
      *missing += Entry(setting);
    } else if (!setting.is_valid(config.*setting.field)) {
      throw DataError(
          fmt::format("{}: add a line that sets {} to {}", path, setting.name, setting.form));
    }
  }
  return config;
}

}  // namespace

Config LoadConfig(const std::string& path, const std::string& server,
                  const std::string& store_settings) {
  if (!server.empty() && !IsHttpAddress(server))
    throw StartupError(fmt::format("Give --server {}.", kAddressForm));
  Config config;
  std::string text;
  std::string missing;
  const auto parse = [&](const std::string& bytes) {
    missing.clear();
    config = Parse(bytes, path, &missing);
    text = bytes;
  };
  bool found = false;
  try {
    found = ReadKeptFile(path, parse);
  } catch (const DataError& error) {
    // Another file would hold other keys, and so lose the account that this device keeps.
    throw StartupError(fmt::format("The configuration is unusable: {}.", error.what()));
  }
  try {
    if (!found || !missing.empty()) {
      WriteKeptFile(path, found ? text + missing : InitialFile());
      ReadKeptFile(path, parse);
    }
  } catch (const DataError& error) {
    throw StartupError(fmt::format(
        "The configuration cannot be made ({}): name another file with --config.", error.what()));
  }
  if (!server.empty()) config.first_api_address = server;
  if (!store_settings.empty()) {
    try {
      ReadLines(
          ReadFile(store_settings), store_settings,
          [](const Setting& setting) { return setting.of_store; }, config);
    } catch (const DataError& error) {
      throw StartupError(fmt::format("The store settings are unusable: {}.", error.what()));
    }
  }

  const std::string& api = config.first_api_address;
  const std::string origin = api.substr(0, api.find('/', api.find("//") + 2));
  for (std::string* page : {&config.terms_address, &config.news_address}) {
    if (page->starts_with('/')) page->insert(0, origin);
  }
  return config;
}

}  // namespace dovra::platform
