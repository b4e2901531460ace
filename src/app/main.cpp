/*
 * Reads the command line and runs the game. Help and version are answered before anything is
 * started. Errors end in exit code 1, and those from the game itself are also shown in a window.
 */
#include <fmt/core.h>

#include "app/game.h"
#include "platform/command_line.h"
#include "platform/log_printer.h"
#include "platform/startup_error.h"
#include "platform/window.h"

namespace dovra {
namespace {

constexpr char kUsage[] = R"(Usage: dovra [OPTION]...

  --server URL    the first API address, in place of that of the configuration
  --config FILE   the configuration (default: dovra.conf in the data folder)
  --store-settings FILE
                  the store's settings that FILE sets, in place of the configured ones
  --data-dir DIR  the data folder (default: dovra under $XDG_DATA_HOME)
  --verbose       print the whole debug log, not only errors and warnings
  --version       print the version
  --help          print this text
)";

int Run(int argc, char** argv) {
  // The first list holds the options that take a value, the second the plain switches. A new
  // option needs an entry here and a line in kUsage.
  const platform::CommandLine arguments(argc, argv,
                                        {"--server", "--config", "--data-dir", "--store-settings"},
                                        {"--verbose", "--version", "--help"});
  if (arguments.Has("--help")) {
    fmt::print(kUsage);
    return 0;
  }
  if (arguments.Has("--version")) {
    fmt::print("dovra {}\n", platform::AppVersion());
    return 0;
  }
  // Comes after help and version, so those two answer even when a stray operand is present.
  if (!arguments.operands().empty()) {
    throw platform::StartupError("Unexpected " + arguments.operands()[0] + ". See --help.");
  }

  // Declared outside the try block, so it lives on while the handler below reports an error.
  const auto printing = PrintLog(arguments.Has("--verbose"));
  try {
    // The Game is a temporary: it is destroyed at the end of this statement, or while an exception
    // unwinds, and so before either return.
    Game({.data_dir = arguments.Value("--data-dir"),
          .config_path = arguments.Value("--config"),
          .server = arguments.Value("--server"),
          .store_settings = arguments.Value("--store-settings")})
        .RunUntilQuit();
    return 0;
  } catch (const std::exception& error) {
    // Started from a desktop's menu, the game has nobody who reads its terminal.
    fmt::print(stderr, "dovra: {}\n", error.what());
    platform::ShowFatalError(error.what());
    return 1;
  }
}

}  // namespace
}  // namespace dovra

int main(int argc, char** argv) {
  // Catches what Run throws before its own try block, such as the error for a stray operand. That
  // goes to the terminal alone.
  try {
    return dovra::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "dovra: {}\n", error.what());
    return 1;
  }
}
