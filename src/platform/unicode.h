#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Invalid bytes count as U+FFFD, and nothing is cut inside a character.

namespace dovra {

// Reads the character at `offset`, which must lie inside the text, and moves past it.
char32_t NextCharacter(std::string_view text, size_t& offset);
void AppendUtf8(std::string& text, char32_t character);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view characters);
// Replaces invalid bytes by U+FFFD.
std::string RepairUtf8(std::string_view text);
bool IsUtf8(std::string_view text);

// Character limits count UTF-16 units.
int Utf16Length(std::string_view text);
std::string CutToUtf16Length(std::string_view text, int limit);

// Byte limits count Shift_JIS bytes. A character that has no code there counts as two.
int ShiftJisLength(std::string_view text);
std::string CutToShiftJisLength(std::string_view text, int limit);

// Unicode white space, which includes the full-width space.
bool IsWhiteSpace(char32_t character);
// A part of `text`, without the white space at its ends.
std::string_view Trim(std::string_view text);

// Japanese dictionary order, in which hiragana and katakana are equal: negative, 0 or positive.
int CompareIgnoringKanaType(std::string_view a, std::string_view b);

// The byte offsets at which a new line may begin by the Japanese rules, ascending. The start of the
// text is not among them; its end is.
std::vector<size_t> LineBreakOffsets(std::string_view text);

// Percent-encodes all but ASCII letters, digits and "-._~".
std::string EscapeUriData(std::string_view text);

}  // namespace dovra
