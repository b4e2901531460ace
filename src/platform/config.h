#pragma once

#include <string>

namespace dovra::platform {

// What differs from one deployment to the next. The file that LoadConfig writes explains each.
struct Config {
  std::string first_api_address;
  std::string terms_address;
  std::string news_address;
  std::string support_address;
  std::string local_key;  // 16 letters and digits
  std::string local_iv;   // 16 letters and digits
  std::string analytics_app_token;
  std::string store_address;        // empty: purchasing is unavailable
  std::string store_public_key;     // Base64 of DER, or empty
  std::string payload_pepper;       // 12 ASCII characters
  std::string revenue_event_token;  // 6 characters
};

// Reads the file, writing it first when it does not exist, and adding the settings that came
// later. A `server` that is not empty takes the place of the first API address, and the store's
// settings that the file `store_settings` sets take the place of the configured ones. Throws a
// StartupError that names the faulty line, never its value.
Config LoadConfig(const std::string& path, const std::string& server = {},
                  const std::string& store_settings = {});

}  // namespace dovra::platform
