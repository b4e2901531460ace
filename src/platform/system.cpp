/*
 * Reads the machine's facts once, when a System is built, and carries out the game's requests to
 * open an address or keep the screen on. info() hands out that one reading from then on. The
 * requests reach the desktop through xdg-open and SDL's screen saver switch, unless the system is
 * headless.
 */
#include "platform/system.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <thread>

#include "platform/log.h"

namespace dovra::platform {
namespace {

std::string DeviceModel() {
  std::string model;
  std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
  return model.empty() ? "PC" : model;
}

SystemInfo ReadInfo() {
  utsname kernel{};
  uname(&kernel);
  return {.operating_system =
              fmt::format("{} OS {} ({})", kernel.sysname, kernel.release, kernel.machine),
          .device_model = DeviceModel(),
          .processor_type = kernel.machine,
          .system_memory_size = SDL_GetSystemRAM(),
          .app_version = AppVersion(),
          .app_version_code = DOVRA_VERSION_CODE};
}

}  // namespace

const char* AppVersion() { return DOVRA_VERSION; }

System::System(bool headless) : headless_(headless), info_(ReadInfo()) {}

bool System::OpenUrl(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://") && !url.starts_with("mailto:")) {
    LogError("Only web and mail addresses can be opened");
    return false;
  }
  // Recorded ahead of the launch, so an address whose launch fails is listed too.
  opened_urls_.push_back(url);
  if (headless_) return true;

  const char* arguments[] = {"xdg-open", url.c_str(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr,
                                     const_cast<char**>(arguments), environ)) {
    LogError("Cannot run xdg-open: {}", std::strerror(error));
    return false;
  }
  // It may last as long as the browser that it starts.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

std::shared_ptr<void> System::KeepScreenAwake() {
  if (auto token = awake_.lock()) return token;
  if (!headless_) SDL_DisableScreenSaver();
  // The pointer only makes the token non-null: the deleter ignores it and has its own copy of the
  // flag, so a token may outlive the System.
  std::shared_ptr<void> token(this, [headless = headless_](void*) {
    if (!headless) SDL_EnableScreenSaver();
  });
  awake_ = token;
  return token;
}

}  // namespace dovra::platform
