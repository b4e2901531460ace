#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/config.h"
#include "platform/draw_list.h"
#include "platform/phone_services.h"
#include "platform/random.h"
#include "platform/settings_store.h"
#include "platform/system.h"

namespace dovra::platform {

class AudioOutput;
class HttpClient;
class Store;

struct DeviceOptions {
  std::string data_dir;     // empty: "dovra" under XDG_DATA_HOME
  std::string config_path;  // empty: "dovra.conf" in the data folder
  std::string server;       // when not empty, the first API address
  // When not empty, a file whose store settings take the place of the configured ones.
  std::string store_settings;
  std::optional<uint64_t> seed;
  // When set, the clock starts at this time and moves only with the frames.
  std::optional<DateTime> virtual_clock;
  bool sound = true;
  bool headless = false;
  // Of the window, in pixels.
  Vec2 window_size = kCanvasSize;
};

// Owns the services of the machine, but for the window. There is one at a time.
class Device {
 public:
  // Throws a StartupError when the data folder is unusable, or the configuration is and has no
  // good copy to go on with.
  explicit Device(const DeviceOptions& options);
  // Saves the settings.
  ~Device();

  // Once a frame, before the game runs: moves transfers, the store, sounds and a virtual clock on.
  void Tick(float delta);

  // The private data folder, without a "/" at its end.
  const std::string& data_dir() const { return data_dir_; }
  const Config& config() const { return config_; }
  SettingsStore& settings() { return settings_; }
  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  System& system() { return system_; }
  HttpClient& http() { return *http_; }
  AudioOutput& audio() { return *audio_; }
  LocalNotifications& notifications() { return notifications_; }
  PushMessaging& push() { return push_; }
  Analytics& analytics() { return analytics_; }
  Store& store() { return *store_; }

 private:
  std::string data_dir_;
  Config config_;
  SettingsStore settings_;
  Clock clock_;
  Random random_;
  System system_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<AudioOutput> audio_;
  LocalNotifications notifications_;
  PushMessaging push_;
  Analytics analytics_;
  std::unique_ptr<Store> store_;
};

// Throws when no Device exists.
Device& device();

inline DateTime Now() { return device().clock().Now(); }
[[nodiscard]] inline std::shared_ptr<void> KeepScreenAwake() {
  return device().system().KeepScreenAwake();
}

}  // namespace dovra::platform
