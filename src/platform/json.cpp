/*
 * Appends JSON to the single string that Writer builds up. Values and keys begin through Token,
 * which places the commas, while colons, closing brackets and the insides of texts are appended
 * directly.
 */
#include "platform/json.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/unicode.h"

namespace dovra::json_detail {
namespace {

// Adding zero turns -0 into 0.
std::string RealText(auto number) {
  // JSON has no infinity or NaN. A float stays a float here, so 0.1f is written as 0.1 and not
  // with a double's digits.
  return std::isfinite(number) ? fmt::format("{}", number + 0) : "null";
}

}  // namespace

void Writer::Token(std::string_view token) {
  // The last character tells whether a comma is due: "[" takes 1 as it is, and "[1" takes 2 as
  // ",2". A finished text ends in a quote, so its content cannot mislead this.
  const bool first = text_.empty() || std::string_view("[{:").find(text_.back()) != text_.npos;
  if (!first) text_ += ',';
  text_ += token;
}

void Writer::Number(int64_t number) { Token(std::to_string(number)); }
void Writer::Number(float number) { Token(RealText(number)); }
void Writer::Number(double number) { Token(RealText(number)); }

void Writer::Text(std::string_view text) {
  Token("\"");
  for (const char c : RepairUtf8(text)) {
    if (c == '"' || c == '\\') {
      text_ += {'\\', c};
    } else if (c == '\n') {
      text_ += "\\n";
    } else if (static_cast<unsigned char>(c) < ' ') {
      text_ += fmt::format("\\u{:04x}", static_cast<int>(c));
    } else {
      text_ += c;
    }
  }
  text_ += '"';
}

}  // namespace dovra::json_detail
