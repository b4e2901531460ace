#pragma once

#include <memory>
#include <string>
#include <vector>

namespace dovra::platform {

enum class Reachability { kNone, kCarrierData, kLocalNetwork };

struct SystemInfo {
  std::string operating_system;  // such as "Linux OS 6.1.0 (x86_64)": the third word is the version
  std::string device_model;
  std::string processor_type;
  int system_memory_size = 0;  // megabytes
  std::string graphics_device_name = "unknown";
  std::string graphics_device_vendor = "unknown";
  int graphics_memory_size = 0;  // megabytes; 0 when unknown
  std::string app_version;       // such as "1.2.3"
  int app_version_code = 0;      // such as 10203
};

// The application's version text, which needs no device.
const char* AppVersion();

// What the game asks of the machine that it runs on.
class System {
 public:
  // A headless system opens nothing and leaves the screen alone; it only records.
  explicit System(bool headless);

  const SystemInfo& info() const { return info_; }

  // A desktop always has a local network, since the server may be on the machine itself.
  Reachability reachability() const { return reachability_; }
  void set_reachability(Reachability reachability) { reachability_ = reachability; }

  // A desktop has nothing to shake, so this is only counted.
  void Vibrate() { ++vibrations_; }
  int vibrations() const { return vibrations_; }

  // Hands an http, https or mailto address to the person's own program for it; refuses any other.
  bool OpenUrl(const std::string& url);
  const std::vector<std::string>& opened_urls() const { return opened_urls_; }

  // The screen does not go to sleep while any such token is held.
  [[nodiscard]] std::shared_ptr<void> KeepScreenAwake();
  bool screen_kept_awake() const { return !awake_.expired(); }

 private:
  bool headless_;
  SystemInfo info_;
  Reachability reachability_ = Reachability::kLocalNetwork;
  int vibrations_ = 0;
  std::vector<std::string> opened_urls_;
  std::weak_ptr<void> awake_;
};

}  // namespace dovra::platform
