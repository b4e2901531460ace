#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "story/script/vn_command.h"

namespace dovra {

class Bundle;

// Reads scenario scripts. docs/content.md describes the format.
namespace VNParser {

// The text of a script in a story bundle, or of one that is packed with the client.
std::optional<std::string> LoadScenario(Bundle& ab, const std::string& file_name);
std::optional<std::string> LoadScenario(const std::string& file_name);

// Replaces the contents of both containers; a label gives the index of its own command. Throws a
// DataError at the first malformed line.
void ParseScript(std::string_view script_text, std::vector<VNCommand>& line_objects,
                 std::map<std::string, int>& labels);

}  // namespace VNParser
}  // namespace dovra
