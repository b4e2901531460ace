/*
 * Turns the command line into session options, plays one script in a session and maps the outcome
 * to an exit code. Run reads the whole script before it creates the session, so an unreadable path
 * or a bad option ends the run before any play. Errors travel as exceptions up to main.
 */
#include <fmt/core.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>

#include "drive/script.h"
#include "drive/session.h"
#include "platform/command_line.h"
#include "platform/files.h"
#include "platform/log_printer.h"
#include "platform/temp_folder.h"

namespace dovra::drive {
namespace {

// Also serves as the format string of fmt::print, so a literal brace added here must be doubled.
constexpr char kUsage[] = R"(Usage: dovra-drive [OPTION]... SCRIPT|-

Plays the client from a script, without a window. The commands are in docs/testing.md.

  --player NAME   fills an empty data folder: new (the default), newcomer, settled, expired,
                  crowded, hoarder, empty-handed, upstairs or mansion
  --data-dir DIR  keeps the device's and the sandbox's data between runs
  --server URL    the first API address, in place of a sandbox of its own
  --seed N        for the client's and the sandbox's dice (default 1)
  --start TIME    where the virtual clock starts, as in "2026-06-10 12:00:00"
  --window WxH    the window's size in pixels, for screenshots (default 1136x640)
  --verbose       prints the whole debug log, not only errors and warnings
)";

// Accepts a whole unsigned 32-bit decimal: "12" passes, while "", "-1", "12a" and 4294967296
// throw.
uint32_t ParseSeed(const std::string& text) {
  uint32_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (error != std::errc() || *end != 0) throw DriveError("--seed needs a number, not " + text);
  return seed;
}

Vec2 ParseWindow(const std::string& text) {
  int width = 0, height = 0;
  char x = 0, rest = 0;
  // The fourth conversion only catches trailing characters: "284x160" fills three fields and
  // passes, "284x160p" fills four and "284x" two, so both throw.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || x != 'x' ||
      width <= 0 || height <= 0) {
    throw DriveError("--window needs a size such as 284x160, not " + text);
  }
  return {static_cast<float>(width), static_cast<float>(height)};
}

int Run(int argc, char** argv) {
  const platform::CommandLine arguments(
      argc, argv, {"--player", "--data-dir", "--server", "--seed", "--start", "--window"},
      {"--verbose", "--help"});
  if (arguments.Has("--help") || arguments.operands().size() != 1) {
    fmt::print(kUsage);
    // Asking for help is a success, whereas a missing or surplus script is a usage error, told
    // apart from a failed run by 2 instead of 1.
    return arguments.Has("--help") ? 0 : 2;
  }
  const std::filesystem::path path = arguments.operands()[0];
  const std::string script =
      path == "-" ? std::string(std::istreambuf_iterator(std::cin), {}) : platform::ReadFile(path);

  const auto printing = PrintLog(arguments.Has("--verbose"));
  // Declared before the session, so it is destroyed after it and the default data folder outlasts
  // its user.
  const TempFolder scratch;
  SessionOptions options{.data_dir = scratch.path(), .server = arguments.Value("--server")};
  if (arguments.Has("--data-dir")) options.data_dir = arguments.Value("--data-dir");
  if (arguments.Has("--player")) options.player = PresetNamed(arguments.Value("--player"));
  if (arguments.Has("--seed")) options.seed = ParseSeed(arguments.Value("--seed"));
  if (arguments.Has("--window")) options.window_size = ParseWindow(arguments.Value("--window"));
  if (arguments.Has("--start")) {
    options.start = DateTime::Parse(arguments.Value("--start"));
    if (!options.start) throw DriveError("--start needs a date and a time");
  }

  Session session(std::move(options));
  // The last argument is the script's own folder: "a/b.txt" gives "a", while "b.txt" and "-" have
  // no parent and give the current folder.
  PlayScript(session, script, path.has_parent_path() ? path.parent_path() : ".");
  session.Quit();
  return 0;
}

}  // namespace
}  // namespace dovra::drive

int main(int argc, char** argv) {
  try {
    return dovra::drive::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "dovra-drive: {}\n", error.what());
    return 1;
  }
}
