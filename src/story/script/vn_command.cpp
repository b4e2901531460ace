/*
 * Splits one line of script text into a name, a sub-name and a map of parameters, and reads a
 * parameter back as text, a number or a colour. The constructor trims and keeps the text, cuts
 * both names out of the first word and leaves the rest to LexParams, a state machine over
 * characters. Malformed parameters throw with the whole line in the message, but a malformed
 * number reads as 0.
 */
#include "story/script/vn_command.h"

#include <charconv>

#include "engine/text/rich_text.h"
#include "platform/data_error.h"
#include "platform/format.h"
#include "platform/unicode.h"

namespace dovra {
namespace {

constexpr char32_t kWideSpace = U'\u3000';

bool IsBlank(char32_t c) { return IsWhiteSpace(c) || c == U'\u200b' || c == U'\ufeff'; }

template <class Number>
Number ParseWhole(std::string_view text) {
  text = TrimScriptText(text);
  // from_chars takes no leading plus, so one is dropped here. "+-5" keeps its plus, fails and
  // gives 0.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The number must fill the whole text, so "12px" gives 0, and so does "1.5" read as an int. For
  // floats from_chars also accepts "inf" and "nan", which become 0 too.
  return error == std::errc() && end == text.end() && std::isfinite(number) ? number : 0;
}

}  // namespace

std::string_view TrimScriptText(std::string_view text) {
  // Starting both ends at the size makes a text of blanks alone give an empty view.
  size_t begin = text.size();
  size_t end = text.size();
  for (size_t offset = 0; offset < text.size();) {
    const size_t at = offset;
    if (IsBlank(NextCharacter(text, offset))) continue;
    begin = std::min(begin, at);
    end = offset;
  }
  return text.substr(begin, end - begin);
}

VNCommand::VNCommand(std::string_view str) : origin_(TrimScriptText(str)) {
  const std::string_view text = origin_;
  const std::string_view word = text.substr(0, text.find(' '));
  // "define_char" gives "define" and "char". Anything after a second underscore is left out of
  // both.
  cmd_ = word.substr(0, word.find('_'));
  if (cmd_.size() < word.size()) {
    const std::string_view rest = word.substr(cmd_.size() + 1);
    subCmd_ = rest.substr(0, rest.find('_'));
  }
  LexParams(TrimScriptText(text.substr(word.size())));
}

void VNCommand::LexParams(std::string_view text) {
  enum class Mode { Key, Value, Quoted } mode = Mode::Key;
  std::string key;
  std::string value;
  const auto store = [&] {
    if (!param_.emplace(key, value).second) Fail("duplicate key");
    key.clear();
    value.clear();
    mode = Mode::Key;
  };

  for (size_t offset = 0; offset < text.size();) {
    const char32_t c = NextCharacter(text, offset);
    const bool is_quote = c == '"' || c == '\'';
    if (mode == Mode::Key) {
      if (c == '=') {
        mode = Mode::Value;
      } else if (c != ' ') {
        AppendUtf8(key, c);
      }
    } else if (mode == Mode::Quoted) {
      // The closing quote stores even an empty value, which an unquoted parameter can't have.
      is_quote ? store() : AppendUtf8(value, c);
    } else if (is_quote) {
      if (!value.empty()) Fail("format error");
      mode = Mode::Quoted;
    } else if (c == ' ') {
      // A space ends an unquoted value, but is skipped while the value has not begun.
      if (!value.empty()) store();
    } else if (c != kWideSpace) {
      AppendUtf8(value, c);
    }
  }

  if (mode == Mode::Quoted) Fail("not closed end");
  if (mode == Mode::Key && !key.empty()) Fail("only key end");
  if (!value.empty()) store();
}

void VNCommand::Fail(std::string_view reason) const {
  throw DataError(Format("script parse error. {0}. => {1}", reason, origin_));
}

std::optional<std::string> VNCommand::GetParam(const std::string& key) const {
  const auto found = param_.find(key);
  if (found == param_.end()) return std::nullopt;
  return found->second;
}

int VNCommand::GetParamInt(const std::string& key) const {
  return ParseWhole<int>(GetParam(key).value_or(""));
}

float VNCommand::GetParamFloat(const std::string& key) const {
  return ParseWhole<float>(GetParam(key).value_or(""));
}

Color VNCommand::GetParamColor() const {
  return ParseColor(GetParam("color").value_or("")).value_or(kClear);
}

}  // namespace dovra
