/*
 * Runs a client without a window and, unless an outside server is named, a sandbox server and
 * store beside it on the same virtual time. The constructor starts the server, puts a player into
 * a fresh data folder and then starts the client, each step relying on the one before. Now joins
 * the two sides: it reads the client's clock while the client runs and stopped_at_ otherwise,
 * under a mutex because server threads ask too. Each stop keeps the time, and the next start goes
 * on from it.
 */
#include "drive/session.h"

#include "app/game.h"
#include "core/global_data.h"
#include "core/scene_load_manager.h"
#include "drive/names.h"
#include "platform/files.h"
#include "platform/log.h"
#include "sandbox/local_settings.h"

namespace dovra::drive {
namespace {

using sandbox::Preset;

// The virtual time goes on from here in the next run on the same data.
constexpr char kClockFile[] = "/drive-clock";

// An explicit start wins; with an outside server a Clock without a given start supplies the time;
// otherwise the last run's time goes on. A clock file that cannot be parsed counts like a missing
// one and gives noon.
DateTime StartTime(const SessionOptions& options) {
  if (options.start) return *options.start;
  if (!options.server.empty()) return platform::Clock(std::nullopt).Now();
  const std::string path = options.data_dir + kClockFile;
  const DateTime noon(2026, 6, 10, 12, 0, 0);
  return platform::FileExists(path) ? DateTime::Parse(platform::ReadFile(path)).value_or(noon)
                                    : noon;
}

}  // namespace

std::optional<Preset> PresetNamed(const std::string& name) {
  return Named<std::optional<Preset>>(name, {{"new", std::nullopt},
                                             {"newcomer", Preset::kNewcomer},
                                             {"settled", Preset::kSettled},
                                             {"expired", Preset::kExpired},
                                             {"crowded", Preset::kCrowded},
                                             {"hoarder", Preset::kHoarder},
                                             {"empty-handed", Preset::kEmptyHanded},
                                             {"upstairs", Preset::kUpstairs},
                                             {"mansion", Preset::kMansion}});
}

Session::Session(SessionOptions options)
    : options_(std::move(options)), stopped_at_(StartTime(options_)) {
  // Asked before StartServer, which writes its own files below the data folder and would make it
  // look used.
  const bool fresh = platform::ListFiles(options_.data_dir).empty();
  if (options_.server.empty()) StartServer(0);
  if (fresh && options_.player) InstallPlayer(*options_.player);
  StartClient();
}

Session::~Session() {
  StopClient();
  try {
    // Written after StopClient, which sets stopped_at_. An exception must not leave a destructor,
    // so a failure is only logged.
    platform::WriteFile(options_.data_dir + kClockFile, stopped_at_.ToString());
  } catch (const DataError& error) {
    LogError("{}", error.what());
  }
}

sandbox::Server& Session::server() {
  if (!server_)
    throw DriveError("this needs the drive's own sandbox, so it cannot go with --server");
  return *server_;
}

sandbox::store::Store& Session::store() {
  server();
  return *store_;
}

std::string Session::sandbox_dir() const { return options_.data_dir + "/sandbox"; }

DateTime Session::Now() {
  const std::lock_guard lock(clock_mutex_);
  return client_running_ ? platform::Now() : stopped_at_;
}

void Session::StartServer(int port) {
  const std::string content = platform::ShareFolder() + "/content";
  // Seconds since 1970; the fixed noon in StartTime gives 1781092800.
  const auto clock = [this] { return (Now() - DateTime(1970, 1, 1)).whole_seconds(); };
  // The store outlives a server restart, so its address and key stay the same.
  if (!store_) {
    store_ = std::make_unique<sandbox::store::Store>(sandbox::store::StoreOptions{
        .content_dir = content, .data_dir = sandbox_dir() + "/store", .clock = clock});
  }
  const std::string pepper = sandbox::LoadPayloadPepper(sandbox_dir());
  sandbox::WriteClientSettings(sandbox_dir(), store_->address(), store_->public_key(), pepper);
  server_ =
      std::make_unique<sandbox::Server>(sandbox::Options{.content_dir = content,
                                                         .data_dir = sandbox_dir(),
                                                         .port = port,
                                                         .clock = clock,
                                                         .seed = options_.seed,
                                                         .store_public_key = store_->public_key(),
                                                         .payload_pepper = pepper});
}

void Session::RestartServer() {
  // Read while the server still exists. The running client keeps the address it was given, so the
  // new server must take the same port, which the reset frees first.
  const int port = server().port();
  server_.reset();
  StartServer(port);
}

platform::DeviceOptions Session::DeviceOptions() const {
  return {.data_dir = options_.data_dir,
          .server = server_ ? server_->api_url() : options_.server,
          .store_settings = server_ ? sandbox_dir() + "/client.conf" : "",
          .seed = options_.seed,
          .virtual_clock = stopped_at_,
          .sound = false,
          .headless = true,
          .window_size = options_.window_size};
}

void Session::InstallPlayer(Preset preset) {
  const sandbox::Identity identity = server().CreateAccount(preset);
  // Stands in for the client's device, which does not exist yet, and is gone before StartClient
  // builds the Game on the same folder.
  const platform::Device device(DeviceOptions());
  GlobalData::Load();
  GlobalData::SetRegisterData(identity.auth_id, identity.salt_key);
  GlobalData::SetPlayerMake(true, identity.user_id);
  if (preset != Preset::kNewcomer) {
    GlobalData::SaveTutorialStatus(R"({"ClearQuestID":5,"StartTutorial":true,"EndTutorial":true})");
  }
}

void Session::StartClient() {
  // Until the Game exists and the flag is set, server threads get stopped_at_. The lock is not
  // held during construction, so they can read the time meanwhile.
  game_ = std::make_unique<Game>(DeviceOptions());
  const std::lock_guard lock(clock_mutex_);
  client_running_ = true;
}

void Session::StopClient() {
  // Now locks the mutex itself, so it must run before the lock below. Time is frozen before the
  // Game goes, so that no server thread asks for the clock of a client being torn down. A second
  // call, as after Quit, keeps the time.
  const DateTime now = Now();
  {
    const std::lock_guard lock(clock_mutex_);
    stopped_at_ = now;
    client_running_ = false;
  }
  game_.reset();
}

void Session::Restart(const std::function<void()>& meanwhile) {
  StopClient();
  if (meanwhile) meanwhile();
  StartClient();
}

void Session::Quit() {
  StopClient();
  // Taken after the stop, to include what was thrown while the Game was destroyed. Only the first
  // one is reported.
  for (const std::string& what : TakeExceptions())
    throw DriveError("exception at the end: " + what);
}

void Session::Screen(const std::string& name) {
  WaitUntil("for the screen " + name, [&] {
    return SceneLoadManager::CurrentScene() == name && !SceneLoadManager::IsCovered();
  });
}

}  // namespace dovra::drive
