#pragma once

#include <string>
#include <string_view>

// The check of every text that a player types for the server or for other players.
namespace dovra::NgWord {

inline constexpr int DEF_PLAYER_NAME_LIMIT_NUM = 8;
inline constexpr int DEF_MONSTER_NAME_LIMIT_NUM = 8;
inline constexpr int DEF_ROOM_NAME_LIMIT_NUM = 8;
inline constexpr int DEF_CHAT_LIMIT_NUM = 30;
inline constexpr int DEF_MESSAGE_LIMIT_NUM = 20;
inline constexpr int DEF_COMMENT_LIMIT_NUM = 30;

enum class ErrorWord { OKWord, isEmpty, isSpaceOnly, isNGWord, isOverLength };

// With `byte_check` the limit is twice `max_length` in Shift_JIS bytes, else it is in characters.
ErrorWord CheckWords(std::string_view check_string, int max_length, bool byte_check);
// False for a backslash, for anything beyond the basic plane, such as most emoji, for control
// characters but the line break, for the marks that turn the direction and for bytes that are not
// UTF-8.
bool ValidateCharacter(std::string_view text);
// What the player is told; empty for OKWord.
const char* Message(ErrorWord error);

}  // namespace dovra::NgWord

namespace dovra::StringExtensions {

// Both count in Shift_JIS.
int ByteLength(std::string_view text);
std::string CutByteString(std::string_view text, int limit_byte);

int CountChar(std::string_view text, char32_t character);

}  // namespace dovra::StringExtensions
