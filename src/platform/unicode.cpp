/*
 * Walks UTF-8 text by character and builds measuring, cutting, trimming and conversion on that
 * walk. NextCharacter is the one decoder, so these agree on what invalid bytes count as. Measure
 * and Cut take the width of a character as a function, which gives the UTF-16 and Shift_JIS limits
 * the same logic. Collation and line breaking go to ICU services that are opened on first use and
 * kept.
 */
#include "platform/unicode.h"

#include <fmt/core.h>
#include <simdjson.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucol.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <stdexcept>

namespace dovra {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Calls one of ICU's `open` functions, which fail only when its data is not installed.
auto Open(auto open, auto... args) {
  UErrorCode status = U_ZERO_ERROR;
  auto* service = open(args..., &status);
  if (U_FAILURE(status)) throw std::runtime_error(std::string("ICU: ") + u_errorName(status));
  return service;
}

int Utf16Units(char32_t character) { return character > 0xFFFF ? 2 : 1; }

int ShiftJisBytes(char32_t character) {
  if (character < 0x80) return 1;
  if (character > 0xFFFF) return 2;
  static const icu::LocalUConverterPointer converter(Open(ucnv_open, "Shift_JIS"));
  const auto unit = static_cast<UChar>(character);
  char bytes[8];
  UErrorCode status = U_ZERO_ERROR;
  // A character without a code becomes the two-byte substitute, or is dropped when invisible.
  return ucnv_fromUChars(converter.getAlias(), bytes, sizeof bytes, &unit, 1, &status) == 1 ? 1 : 2;
}

int Measure(std::string_view text, int (*width)(char32_t)) {
  int length = 0;
  for (size_t offset = 0; offset < text.size();) length += width(NextCharacter(text, offset));
  return length;
}

std::string Cut(std::string_view text, int limit, int (*width)(char32_t)) {
  size_t end = 0;
  // `end` moves only after a character has fitted. With a Shift_JIS limit of 2, "aあ" leaves 1
  // after the "a" and -1 after the "あ", so "a" is kept. A limit of 0 or less gives an empty text.
  for (size_t offset = 0; offset < text.size(); end = offset) {
    limit -= width(NextCharacter(text, offset));
    if (limit < 0) break;
  }
  return std::string(text.substr(0, end));
}

}  // namespace

char32_t NextCharacter(std::string_view text, size_t& offset) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  UChar32 character = 0;
  // Moves on by at least one byte even when the bytes are invalid, so the loops over a text come
  // to an end.
  U8_NEXT_OR_FFFD(bytes, offset, text.size(), character);
  return character;
}

void AppendUtf8(std::string& text, char32_t character) {
  // The macro below checks nothing, so whatever UTF-8 cannot hold must be replaced first.
  if (character > 0x10FFFF || U_IS_SURROGATE(character)) character = kReplacement;
  char bytes[U8_MAX_LENGTH];
  size_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, character);
  text.append(bytes, length);
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string characters;
  for (size_t offset = 0; offset < text.size();) characters += NextCharacter(text, offset);
  return characters;
}

std::string ToUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) AppendUtf8(text, character);
  return text;
}

std::string RepairUtf8(std::string_view text) { return ToUtf8(ToUtf32(text)); }
bool IsUtf8(std::string_view text) { return simdjson::validate_utf8(text); }

int Utf16Length(std::string_view text) { return Measure(text, Utf16Units); }
std::string CutToUtf16Length(std::string_view text, int limit) {
  return Cut(text, limit, Utf16Units);
}

int ShiftJisLength(std::string_view text) { return Measure(text, ShiftJisBytes); }
std::string CutToShiftJisLength(std::string_view text, int limit) {
  return Cut(text, limit, ShiftJisBytes);
}

bool IsWhiteSpace(char32_t character) { return u_isUWhiteSpace(character); }

std::string_view Trim(std::string_view text) {
  size_t begin = 0, end = 0;
  for (size_t offset = 0; offset < text.size();) {
    const size_t start = offset;
    if (IsWhiteSpace(NextCharacter(text, offset))) continue;
    // `end` is 0 only until the first character that is not white space. For " a b " begin becomes
    // 1 and end 4; a text of white space alone leaves both at 0 and gives an empty view.
    if (end == 0) begin = start;
    end = offset;
  }
  return text.substr(begin, end - begin);
}

int CompareIgnoringKanaType(std::string_view a, std::string_view b) {
  // The Japanese rules tell the two kana apart only at the fourth level; the default stops at
  // three.
  static const icu::LocalUCollatorPointer collator(Open(ucol_open, "ja_JP"));
  UErrorCode status = U_ZERO_ERROR;
  return ucol_strcollUTF8(collator.getAlias(), a.data(), a.size(), b.data(), b.size(), &status);
}

std::vector<size_t> LineBreakOffsets(std::string_view text) {
  // The strict rules also keep small kana and the long-vowel mark off the start of a line.
  static const icu::LocalUBreakIteratorPointer breaks(
      Open(ubrk_open, UBRK_LINE, "ja@lb=strict", nullptr, 0));
  const icu::LocalUTextPointer source(Open(utext_openUTF8, nullptr, text.data(), text.size()));
  UErrorCode status = U_ZERO_ERROR;
  // The kept iterator is pointed at the new text on each call. Over a UTF-8 UText it counts in
  // bytes, so its offsets need no conversion.
  ubrk_setUText(breaks.getAlias(), source.getAlias(), &status);
  std::vector<size_t> offsets;
  for (int offset; (offset = ubrk_next(breaks.getAlias())) != UBRK_DONE;) offsets.push_back(offset);
  return offsets;
}

std::string EscapeUriData(std::string_view text) {
  std::string escaped;
  for (const unsigned char c : text) {
    // u_isalnum takes a code point, so without the ASCII test the byte C3 would pass as the letter
    // "Ã". "é" becomes "%C3%A9".
    if ((c < 0x80 && u_isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~') {
      escaped += c;
    } else {
      escaped += fmt::format("%{:02X}", c);
    }
  }
  return escaped;
}

}  // namespace dovra
