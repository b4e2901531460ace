#pragma once

#include <string>

namespace dovra {

namespace ui {
class InputField;
}

// What the player types into a field for the server or for other players passes the text check
// before it goes. What fails it is put right in the field as far as it can be: a text of blanks or
// with a forbidden character is emptied, an over-long one is cut to the limit. Each screen hands
// over its own rule.
struct TextRule {
  // In characters; the text is measured in Shift_JIS bytes, two to a full-width character.
  int max_length = 0;
  // An empty or blank text goes on without a word, as a chat line that only asks for news does.
  bool blank_passes = false;
};

// Checks the field's text by the rule and puts the field right. A refusal is shown as an error as
// soon as the dialog is free. True when the text may go.
bool CheckFieldText(ui::InputField& field, TextRule rule);

// Keeps the first `max_breaks` line breaks and drops the others.
std::string LimitLines(const std::string& text, int max_breaks);

}  // namespace dovra
