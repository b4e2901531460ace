/*
 * Turns the command line into options for two servers, the game's and the store's, and runs both
 * in this process until SIGINT or SIGTERM. ParseOptions settles every default before anything is
 * opened, and Serve then starts things in the order in which they need each other: lock, store,
 * pepper, client.conf, game server. Errors travel as exceptions to main, which turns them into
 * exit statuses: 2 with the usage text for a bad command line, 1 for anything that fails later.
 */
#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <span>

#include "sandbox/game/date.h"
#include "sandbox/local_settings.h"
#include "sandbox/server.h"
#include "sandbox/store/store.h"

namespace {

namespace fs = std::filesystem;

constexpr char kUsage[] =
    R"(Usage: dovra-sandbox [--port N] [--store-port N] [--data-dir DIR] [--content DIR]
                     [--start TIME]

A local stand-in for the game server, and beside it the store for purchases with real money.
Both listen on 127.0.0.1 until it is interrupted. It writes client.conf into the data folder, for
`dovra --store-settings`.

  --port N        the port (default 48620; 0 takes any free one)
  --store-port N  the store's port (default the port + 1, or any free one with --port 0)
  --data-dir DIR  where accounts are kept (default ~/.local/share/dovra-sandbox)
  --content DIR   the packed sample content (default ../share/content beside this program)
  --start TIME    the game's time at the start, as in "2026-06-10 12:00:00", which then runs on
                  (default the machine's local time)
  --help          prints this
)";

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The 16-bit type sets the range: "70000" overflows and is refused, as are "-1", "80x" and an
// empty text. 0 passes.
int ParsePort(std::string_view text) {
  std::uint16_t port = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
  if (error != std::errc() || end != text.end()) {
    throw UsageError(fmt::format("\"{}\" is not a port number", text));
  }
  return port;
}

std::string DefaultDataDir() {
  // An empty XDG_DATA_HOME counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    return fs::path(data) / "dovra-sandbox";
  }
  const char* home = std::getenv("HOME");
  if (!home) throw UsageError("HOME is not set, so --data-dir is needed");
  return fs::path(home) / ".local/share/dovra-sandbox";
}

// Runs on from `start` at the pace of the machine's clock.
std::function<sandbox::Seconds()> Clock(const std::string& start) {
  const auto date = sandbox::Date::Parse(start);
  if (!date || date->empty()) throw UsageError(fmt::format("\"{}\" is not a date and time", start));
  // The steady clock keeps the game's time from jumping when the machine's clock is set. Copies of
  // this function share the same starting instant, so the store and the game server agree on the
  // time.
  return [start = date->seconds, since = std::chrono::steady_clock::now()] {
    return start + std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::steady_clock::now() - since)
                       .count();
  };
}

struct Programs {
  sandbox::Options server;
  sandbox::store::StoreOptions store;
};

// Empty when help was asked for.
std::optional<Programs> ParseOptions(std::span<char*> arguments) {
  sandbox::Options options{.port = 48620};
  std::optional<int> store_port;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    // Moves `i` on to the option's value, so the loop does not take the value for an option.
    // `option` still names the option itself when the value is missing.
    const auto value = [&] {
      if (++i == arguments.size()) throw UsageError(fmt::format("{} needs a value", option));
      return arguments[i];
    };
    if (option == "--help") {
      // Ends the parsing at once: what follows --help is not looked at, but a mistake before it
      // has already thrown.
      return std::nullopt;
    } else if (option == "--port") {
      options.port = ParsePort(value());
    } else if (option == "--store-port") {
      store_port = ParsePort(value());
    } else if (option == "--data-dir") {
      options.data_dir = value();
    } else if (option == "--content") {
      options.content_dir = value();
    } else if (option == "--start") {
      options.clock = Clock(value());
    } else {
      throw UsageError(fmt::format("unknown option {}", option));
    }
  }
  // Settled before the store's options are built, because the store's folder lies inside this one.
  if (options.data_dir.empty()) options.data_dir = DefaultDataDir();
  if (options.content_dir.empty()) {
    // The link resolves to the program's real path: /opt/x/bin/dovra-sandbox gives
    // /opt/x/share/content.
    options.content_dir =
        fs::canonical("/proc/self/exe").parent_path().parent_path() / "share/content";
  }
  // With the default 48620 the store gets 48621. With port 0 the game's port is not known yet, so
  // the store picks a free one for itself.
  if (!store_port) store_port = options.port == 0 ? 0 : options.port + 1;
  sandbox::store::StoreOptions store{.content_dir = options.content_dir,
                                     .data_dir = options.data_dir + "/store",
                                     .port = *store_port,
                                     .clock = options.clock};
  return Programs{std::move(options), std::move(store)};
}

void Serve(Programs programs) {
  // Blocked before any thread starts, so that only the wait below receives them.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  for (const int signal : {SIGINT, SIGTERM}) sigaddset(&stop_signals, signal);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  // Taken before anything reads or writes the folder. Being declared first, it is also released
  // last, after both servers have gone.
  const sandbox::FolderLock lock(programs.server.data_dir);
  const sandbox::store::Store store(std::move(programs.store));
  // The server takes its options when it is built, so the store's key and the pepper have to be in
  // them by then.
  programs.server.store_public_key = store.public_key();
  programs.server.payload_pepper = sandbox::LoadPayloadPepper(programs.server.data_dir);
  sandbox::WriteClientSettings(programs.server.data_dir, store.address(), store.public_key(),
                               programs.server.payload_pepper);
  const sandbox::Server server(std::move(programs.server));
  // ./play reads the address of the game server from the end of the first line.
  fmt::print("dovra-sandbox is ready at {}\nIts store is at {}\n", server.api_url(),
             store.address());
  // Output to a pipe is held in a buffer, and a reader would wait for the line for as long as
  // sigwait() blocks.
  std::fflush(stdout);
  int received = 0;
  // Returning from here runs the destructors: the server ends first, then the store, then the
  // lock.
  sigwait(&stop_signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (const auto options = ParseOptions(std::span(argv, argc))) {
      Serve(*options);
    } else {
      std::fputs(kUsage, stdout);
    }
    return 0;
  } catch (const UsageError& error) {
    fmt::print(stderr, "dovra-sandbox: {}\n\n{}", error.what(), kUsage);
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "dovra-sandbox: {}\n", error.what());
    return 1;
  }
}
