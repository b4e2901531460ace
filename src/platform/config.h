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
};

// Reads the file, writing it first when it does not exist. A `server` that is not empty takes the
// place of the first API address. Throws a StartupError that names the faulty line.
Config LoadConfig(const std::string& path, const std::string& server = {});

}  // namespace dovra::platform
