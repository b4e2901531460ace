#include <fmt/core.h>

#include "app/game.h"
#include "platform/command_line.h"
#include "platform/log_printer.h"
#include "platform/startup_error.h"

namespace dovra {
namespace {

constexpr char kUsage[] = R"(Usage: dovra [OPTION]...

  --server URL    the first API address, in place of that of the configuration
  --config FILE   the configuration (default: dovra.conf in the data folder)
  --data-dir DIR  the data folder (default: dovra under $XDG_DATA_HOME)
  --verbose       print the whole debug log, not only errors and warnings
  --version       print the version
  --help          print this text
)";

void Run(int argc, char** argv) {
  const platform::CommandLine arguments(argc, argv, {"--server", "--config", "--data-dir"},
                                        {"--verbose", "--version", "--help"});
  if (arguments.Has("--help")) return fmt::print(kUsage);
  if (arguments.Has("--version")) return fmt::print("dovra {}\n", platform::AppVersion());
  if (!arguments.operands().empty()) {
    throw platform::StartupError("Unexpected " + arguments.operands()[0] + ". See --help.");
  }

  const auto printing = PrintLog(arguments.Has("--verbose"));
  Game({.data_dir = arguments.Value("--data-dir"),
        .config_path = arguments.Value("--config"),
        .server = arguments.Value("--server")})
      .RunUntilQuit();
}

}  // namespace
}  // namespace dovra

int main(int argc, char** argv) {
  try {
    dovra::Run(argc, argv);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "dovra: {}\n", error.what());
    return 1;
  }
}
