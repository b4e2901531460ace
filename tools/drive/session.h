#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "drive/pilot.h"
#include "platform/device.h"
#include "sandbox/server.h"
#include "sandbox/store/store.h"

namespace dovra {
class Game;
}

namespace dovra::drive {

struct SessionOptions {
  std::string data_dir;
  // Who has played on this device before; nobody by default. Only an empty data folder is filled.
  std::optional<sandbox::Preset> player;
  // The first API address. Empty runs a sandbox of the session's own, on the same virtual clock.
  std::string server;
  uint32_t seed = 1;
  // By default the clock goes on from the last run on the same data, or starts at a fixed noon.
  std::optional<DateTime> start;
  // Of the window that screenshots are taken in, in pixels.
  Vec2 window_size = platform::kCanvasSize;
};

// The whole client without a window, with its server, under a pilot.
class Session : public Pilot {
 public:
  explicit Session(SessionOptions options);
  ~Session();

  // Throws a DriveError when the session uses a server from outside.
  sandbox::Server& server();
  // The store beside the session's own sandbox; likewise.
  sandbox::store::Store& store();
  const std::string& data_dir() const { return options_.data_dir; }

  // Waits until that screen is current and the loading cover is gone.
  void Screen(const std::string& name);
  // Quits the client and starts it again on the same data, which `meanwhile` may change.
  void Restart(const std::function<void()>& meanwhile = {});
  void RestartServer();
  // Ends the client for good. An exception in its last hooks throws a DriveError.
  void Quit();

 private:
  void StartServer(int port);
  void StartClient();
  void StopClient();
  platform::DeviceOptions DeviceOptions() const;
  std::string sandbox_dir() const;
  void InstallPlayer(sandbox::Preset preset);
  DateTime Now();

  SessionOptions options_;
  std::mutex clock_mutex_;  // the server's threads read the time while the client comes and goes
  DateTime stopped_at_;
  bool client_running_ = false;
  std::unique_ptr<sandbox::store::Store> store_;
  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<Game> game_;
};

// "settled" and the like. "new" gives nobody; an unknown name throws a DriveError.
std::optional<sandbox::Preset> PresetNamed(const std::string& name);

}  // namespace dovra::drive
