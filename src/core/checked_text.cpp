/*
 * Checks typed text against a rule and repairs the field, and limits line breaks.
 */
#include "core/checked_text.h"

#include "core/dialog/checks.h"
#include "core/ng_word.h"
#include "engine/ui/input_field.h"

namespace dovra {

bool CheckFieldText(ui::InputField& field, TextRule rule) {
  using enum NgWord::ErrorWord;
  const std::string text = field.text();
  const NgWord::ErrorWord error = NgWord::CheckWords(text, rule.max_length, /*byte_check=*/true);
  if (error == isSpaceOnly || error == isNGWord) {
    field.SetText("");
  } else if (error == isOverLength) {
    // The cut is in bytes: a limit of 10 characters keeps 20.
    field.SetText(StringExtensions::CutByteString(text, 2 * rule.max_length));
  }
  const bool passes =
      error == OKWord || (rule.blank_passes && (error == isEmpty || error == isSpaceOnly));
  return !Refuse(!passes, NgWord::Message(error));
}

std::string LimitLines(const std::string& text, int max_breaks) {
  std::string kept;
  int breaks = 0;
  for (const char c : text) {
    // Only the break goes, so the lines join: with one allowed, "a\nb\nc" becomes "a\nbc".
    if (c == '\n' && ++breaks > max_breaks) continue;
    kept += c;
  }
  return kept;
}

}  // namespace dovra
