#include <algorithm>
#include <charconv>

#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

// Of each channel; older lines are forgotten.
constexpr int kKeptLines = 300;

bool CanSee(Game game, const ChatLine& line, int channel) {
  const Society& society = game.society();
  const int me = game.world.player.id;
  if (line.channel != channel) return false;
  if (line.user_id == me) return true;
  if (channel == kChannelFriends) return AreFriends(society, me, line.user_id);
  return !std::ranges::any_of(society.blocks, [&](const Block& block) {
    return block.by == me && block.whom == line.user_id;
  });
}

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

void AddChatLine(Society& society, int channel, int user_id, const std::string& text, Date at) {
  society.chat.push_back({society.NewId(), channel, user_id, text, at});
  if (std::ranges::count(society.chat, channel, &ChatLine::channel) > kKeptLines) {
    society.chat.erase(std::ranges::find(society.chat, channel, &ChatLine::channel));
  }
}

ChatData ReadChat(Game game, int channel, const std::string& cursor) {
  RequireChannel(channel);
  int after = ParseCursor(cursor);
  // One from before the sandbox started afresh would hold back every line.
  if (after > game.society().last_id) after = -1;
  std::vector<const ChatLine*> lines;
  for (const ChatLine& line : game.society().chat) {
    if (line.id > after && CanSee(game, line, channel)) lines.push_back(&line);
  }
  // A first look gets the latest that the client keeps.
  if (after < 0 && std::ssize(lines) > kChatLogLines) {
    lines.erase(lines.begin(), lines.end() - kChatLogLines);
  }
  ChatData data{.request_time = cursor};
  for (const ChatLine* line : lines) {
    const World* writer = game.others().Find(line->user_id);
    data.logs.push_back({.user_id = line->user_id,
                         .name = writer ? writer->player.name : "",
                         .style_id = writer ? writer->player.style_id : 0,
                         .text = line->text,
                         .created_at = line->created_at,
                         .my_flg = line->user_id == game.world.player.id});
  }
  // The cursor moves past every line of the channel, seen or not, so that none comes twice.
  const auto last =
      std::ranges::find_if(game.society().chat.rbegin(), game.society().chat.rend(),
                           [&](const ChatLine& line) { return line.channel == channel; });
  if (last != game.society().chat.rend() && last->id > after) {
    data.request_time = std::to_string(last->id);
  }
  return data;
}

void WriteChat(Game game, int channel, const std::string& text) {
  RequireChannel(channel);
  Require(IsFitText(text), "入力禁止文字があります。");
  Require(ShiftJisBytes(text) <= kChatBytes, "文字数がオーバーしています。");
  AddChatLine(game.society(), channel, game.world.player.id, text, game.now);
}

}  // namespace sandbox
