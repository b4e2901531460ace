#include "core/ng_word.h"

#include <algorithm>

#include "platform/unicode.h"

namespace dovra::NgWord {
namespace {

// White space, and the characters of no width, which show as nothing.
bool IsBlank(char32_t c) { return IsWhiteSpace(c) || (c >= 0x200B && c <= 0x200D) || c == 0xFEFF; }

// What would hide or disguise a text where other players see it: the control characters (C0 but
// the line break that a mail may hold, DEL and C1) and the marks that turn its direction.
bool IsUnsafe(char32_t c) {
  return (c < 0x20 && c != '\n') || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

ErrorWord CheckWords(std::string_view check_string, int max_length, bool byte_check) {
  if (check_string.empty()) return ErrorWord::isEmpty;
  if (std::ranges::all_of(ToUtf32(check_string), IsBlank)) return ErrorWord::isSpaceOnly;
  if (!ValidateCharacter(check_string)) return ErrorWord::isNGWord;
  const bool too_long = byte_check ? ShiftJisLength(check_string) > 2 * max_length
                                   : Utf16Length(check_string) > max_length;
  return too_long ? ErrorWord::isOverLength : ErrorWord::OKWord;
}

bool ValidateCharacter(std::string_view text) {
  return IsUtf8(text) && std::ranges::none_of(ToUtf32(text), [](char32_t c) {
           return c == U'\\' || c > 0xFFFF || IsUnsafe(c);
         });
}

const char* Message(ErrorWord error) {
  switch (error) {
    case ErrorWord::isEmpty:
      return "何も入力されていません。";
    case ErrorWord::isSpaceOnly:
      return "空白のみの文字列は使用できません。";
    case ErrorWord::isNGWord:
      return "入力禁止文字があります。";
    case ErrorWord::isOverLength:
      return "文字数がオーバーしています。";
    case ErrorWord::OKWord:
      break;
  }
  return "";
}

}  // namespace dovra::NgWord

namespace dovra::StringExtensions {

int ByteLength(std::string_view text) { return ShiftJisLength(text); }

std::string CutByteString(std::string_view text, int limit_byte) {
  return CutToShiftJisLength(text, limit_byte);
}

int CountChar(std::string_view text, char32_t character) {
  return static_cast<int>(std::ranges::count(ToUtf32(text), character));
}

}  // namespace dovra::StringExtensions
