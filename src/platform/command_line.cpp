#include "platform/command_line.h"

#include <algorithm>

#include "platform/startup_error.h"

namespace dovra::platform {

CommandLine::CommandLine(int argc, char** argv, const std::vector<std::string>& options,
                         const std::vector<std::string>& switches) {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (!word.starts_with("--")) {
      operands_.push_back(word);
    } else if (std::ranges::count(switches, word) > 0) {
      given_[word] = "";
    } else if (std::ranges::count(options, word) == 0) {
      throw StartupError("There is no option " + word + ". See --help.");
    } else if (++i < argc) {
      given_[word] = argv[i];
    } else {
      throw StartupError(word + " needs a value. See --help.");
    }
  }
}

}  // namespace dovra::platform
