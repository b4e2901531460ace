/*
 * Reads and writes the chat lines that Society keeps for two channels. ReadChat works by a cursor,
 * the id of the last line handled, which goes out as request_time and comes back with the next
 * call. A line is stored once, and what a reader may see of it is decided at each reading.
 */
#include <algorithm>
#include <charconv>

#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

// A friendship made or ended later changes which old lines show. In the open channel the reader's
// own blocks count, not a block by the writer.
bool CanSee(Game game, const ChatLine& line) {
  Society& society = game.society();
  const int me = game.world.player.id;
  if (line.user_id == me) return true;
  if (line.channel == kChannelFriends) return AreFriends(society, me, line.user_id);
  return !society.Blocks(me, line.user_id);
}

// Empty gives -1, from before the first line. A negative number, trailing letters or a number too
// large for an int is refused, so -1 has no other source.
int ParseCursor(const std::string& cursor) {
  if (cursor.empty()) return -1;
  int id = 0;
  const auto [end, error] = std::from_chars(cursor.data(), cursor.data() + cursor.size(), id);
  Require(error == std::errc() && end == cursor.data() + cursor.size() && id >= 0, kMalformed);
  return id;
}

void RequireChannel(int channel) {
  Require(channel == kChannelAll || channel == kChannelFriends, kMalformed);
}

}  // namespace

ChatData ReadChat(Game game, int channel, const std::string& cursor) {
  RequireChannel(channel);
  int after = ParseCursor(cursor);
  Society& society = game.society();
  // One from before the sandbox started afresh would hold back every line.
  if (after > society.LastChatLine()) after = -1;
  // The channel keeps no more than the client does.
  const std::vector<ChatLine> lines = society.ChatLines(channel, after);
  ChatData data{.request_time = cursor};
  for (const ChatLine& line : lines) {
    if (!CanSee(game, line)) continue;
    const World* writer = game.others().Find(line.user_id);
    data.logs.push_back({.user_id = line.user_id,
                         .name = writer ? writer->player.name : "",
                         .style_id = writer ? writer->player.style_id : 0,
                         .text = line.text,
                         .created_at = line.created_at,
                         .my_flg = line.user_id == game.world.player.id});
  }
  // The cursor moves past every line of the channel, seen or not, so that none comes twice.
  if (!lines.empty()) data.request_time = std::to_string(lines.back().id);
  return data;
}

void WriteChat(Game game, int channel, const std::string& text) {
  RequireChannel(channel);
  Require(IsFitText(text), "入力禁止文字があります。");
  Require(ShiftJisBytes(text) <= kChatBytes, "文字数がオーバーしています。");
  game.society().AddChatLine(
      {.channel = channel, .user_id = game.world.player.id, .text = text, .created_at = game.now});
}

}  // namespace sandbox
