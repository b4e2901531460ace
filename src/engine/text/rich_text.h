#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace dovra {

// A stretch of a rich text between tags.
struct TextRun {
  std::string_view text;  // points into the parsed text
  std::optional<Color> color;
  std::optional<float> size;
};

// Reads <color=…> and <size=…>, which nest and hold until closed or to the end. A tag that is
// unknown, has a bad value or closes nothing stays in the text. <lt> is a '<' that begins no tag.
std::vector<TextRun> ParseRichText(std::string_view text);

// Rich text that reads exactly as `plain`. For a name that a player typed, inside a sentence.
std::string EscapeTags(std::string_view plain);

// Reads #rgb, #rgba, #rrggbb, #rrggbbaa or a colour's name.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace dovra
