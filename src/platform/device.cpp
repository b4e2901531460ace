/*
 * Builds the machine's services in one object and publishes it through a file-level pointer that
 * device() reads. The data folder is settled first, as the configuration and settings have their
 * default places in it. After that, Tick drives the services that need a push each frame.
 */
#include "platform/device.h"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/audio.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/startup_error.h"
#include "platform/store.h"

namespace dovra::platform {
namespace {

Device* current = nullptr;

std::string DefaultDataFolder() {
  // A relative or empty XDG_DATA_HOME is passed over in favour of HOME.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
    return std::string(data) + "/dovra";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/dovra";
  throw StartupError(
      "There is no home folder to keep the game's data in: name a folder with --data-dir.");
}

std::string PrepareDataFolder(std::string path) {
  // Trailing slashes go because callers append "/name" themselves; a lone "/" is kept.
  if (path.empty()) path = DefaultDataFolder();
  while (path.size() > 1 && path.ends_with('/')) path.pop_back();
  try {
    MakeFolder(path);
    if (access(path.c_str(), R_OK | W_OK | X_OK) != 0) {
      throw DataError("cannot write in " + path + ": " + std::strerror(errno));
    }
  } catch (const DataError& error) {
    throw StartupError(
        fmt::format("The data folder is unusable ({}): mend that, or name another with --data-dir.",
                    error.what()));
  }
  return path;
}

uint64_t RandomSeed() { return std::hash<std::string>()(SecureRandomBytes(8)); }

}  // namespace

// Members are built in the order the class declares them: data_dir_ before config_ and settings_,
// http_ before store_, which holds on to it. Keep that order when adding one. The pointer is set
// only in the body, so no member's constructor can reach this object through device().
Device::Device(const DeviceOptions& options)
    : data_dir_(PrepareDataFolder(options.data_dir)),
      config_(
          LoadConfig(options.config_path.empty() ? data_dir_ + "/dovra.conf" : options.config_path,
                     options.server, options.store_settings)),
      settings_(data_dir_ + "/settings.json"),
      clock_(options.virtual_clock),
      random_(options.seed ? *options.seed : RandomSeed()),
      system_(options.headless),
      http_(std::make_unique<HttpClient>()),
      audio_(std::make_unique<AudioOutput>(options.sound)),
      store_(std::make_unique<Store>(*http_, config_.store_address)) {
  if (current) throw std::logic_error("there is a Device already");
  current = this;
  // Pictures and bundles come and go by the megabyte. Left to itself, malloc would keep their room.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

Device::~Device() { current = nullptr; }

void Device::Tick(float delta) {
  // A thirtieth becomes 33,334 microseconds. Taking off 0.1 first keeps float noise from adding
  // one: 0.05 is stored as slightly more, and still gives 50,000.
  if (clock_.is_virtual()) {
    // Rounded up, so that thirty frames of a thirtieth never fall just short of the second.
    clock_.Advance(TimeSpan::FromMicroseconds(std::ceil(delta * 1e6 - 0.1)));
  }
  http_->Poll();
  store_->Tick();
  audio_->Advance(delta);
}

Device& device() {
  if (!current) throw std::logic_error("there is no Device");
  return *current;
}

}  // namespace dovra::platform
