#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dovra {

// A message of a script, made ready for the message box.
struct MessageLine {
  // Turns [color:C WORD] and [size:N WORD] into rich text, and takes out the markers [i] and [p].
  // Without a name, [player] stays as it is.
  MessageLine(std::string_view source, const std::optional<std::string>& player_name);

  std::string text;
  bool waits_for_tap = false;
  bool ends_page = false;  // the tap empties the box
};

}  // namespace dovra
