/*
 * Parses any bytes as a script, then reads the commands as a player would, whatever their kind.
 * Broken promises abort.
 */
#include <cstdint>
#include <cstdlib>

#include "platform/data_error.h"
#include "platform/unicode.h"
#include "story/script/message_line.h"
#include "story/script/vn_parser.h"

// A script is either refused with a DataError, or gives commands that are safe to play.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dovra;
  std::vector<VNCommand> commands;
  std::map<std::string, int> labels;
  try {
    VNParser::ParseScript({reinterpret_cast<const char*>(data), size}, commands, labels);
  } catch (const DataError&) {
  }

  // Commands and labels read before a refusal are checked too. An index out of range makes `at`
  // throw, which also stops the fuzzer.
  for (const auto& [name, index] : labels) {
    if (commands.at(index).cmd() != "label") std::abort();
  }
  for (const VNCommand& command : commands) {
    command.GetParamInt("id");
    command.GetParamColor();
    if (!std::isfinite(command.GetParamFloat("time"))) std::abort();
    const MessageLine line(command.GetParam("text").value_or(""), "ルシア");
    // Repair must find nothing to change, so the text is already valid UTF-8.
    if (RepairUtf8(line.text) != line.text) std::abort();
  }
  return 0;
}
