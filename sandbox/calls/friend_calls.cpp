/*
 * Answers the calls among players, from friend lists and visits to applications, blocking and
 * chat. Handlers obtain the game through Social, which runs Tick first, and pass it to a game
 * function. The Game they get refers to the same world as call.game, so replies may read either
 * one after a change.
 */
#include "sandbox/calls/call.h"
#include "sandbox/game/json.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

int UserId(const Call& call) { return call.arguments.Int("user_id"); }

// The host's data and the monster come from the visited home, but the money is the caller's own.
// It must be built after the visit's action so that it shows the result.
Json Visited(const Call& call, const Guest& guest) {
  return {{"player_data", Host(call.game, guest.home)},
          {"monster_data", {guest.monster}},
          {"money", call.game.world.money}};
}

}  // namespace

// Returns a copy of the Game, not of the world behind it: changes made through the copy show in
// call.game.world.
Game Social(const Call& call) {
  Tick(call.game);
  return call.game;
}

Json FriendGetList(const Call& call) {
  const int type = call.arguments.Int("type");
  // The range is tested before the cast, so no number outside the enum's ends becomes a ListType.
  Require(
      type >= static_cast<int>(ListType::kFriends) && type <= static_cast<int>(ListType::kBlocked),
      kMalformed);
  return {{"friend_list_data", FriendList(Social(call), static_cast<ListType>(type))}};
}

Json FriendSearch(const Call& call) {
  return {{"friend_list_data", SearchPlayer(Social(call), UserId(call))}};
}

Json FriendSelect(const Call& call) {
  // A reference to the other player's world. The room functions below are worked out for that
  // home, but with the caller's master data and time.
  World& home = Visit(Social(call), UserId(call));
  // Visitors see the house, not the storeroom's stacks.
  return {{"player_data", Host(call.game, home)},
          {"comment_data", home.comments},
          {"monster_data", home.monsters},
          {"item_data", Items{.furniture = home.items.furniture}},
          {"room_data", home.rooms},
          {"room_function_data", RoomFunctions({call.game.master, home, call.game.now})}};
}

Json FriendMeal(const Call& call) {
  const Guest guest = FeedFriendMonster(Social(call), call.arguments.Int("mst_item_id"),
                                        call.arguments.Int("user_monster_id"));
  return Visited(call, guest);
}

Json FriendPlay(const Call& call) {
  return Visited(call, PlayWithFriendMonster(Social(call), call.arguments.Int("user_monster_id")));
}

Json FriendApply(const Call& call) {
  // True applies and false withdraws. The flag is read before Social, so a malformed one is
  // refused before Tick runs.
  if (call.arguments.Flag("flg")) {
    Apply(Social(call), UserId(call));
  } else {
    Withdraw(Social(call), UserId(call));
  }
  return Json::object();
}

Json FriendAccept(const Call& call) {
  Answer(Social(call), UserId(call), call.arguments.Flag("flg"));
  return Json::object();
}

Json FriendInsulation(const Call& call) {
  EndFriendship(Social(call), UserId(call));
  return Json::object();
}

Json FriendBracklistSet(const Call& call) {
  BlockFriend(Social(call), UserId(call));
  return Json::object();
}

Json FriendBracklistRelease(const Call& call) {
  Unblock(Social(call), UserId(call));
  return Json::object();
}

Json ChatGet(const Call& call) {
  return {{"chat_data", ReadChat(Social(call), call.arguments.Int("type"),
                                 call.arguments.Text("request_time"))}};
}

Json ChatWrite(const Call& call) {
  // Social is called once and its game kept, so Tick runs once for both the write and the read.
  const Game game = Social(call);
  const int channel = call.arguments.Int("type");
  const std::string cursor = call.arguments.Text("request_time");
  // The arguments are all read before the message is stored, so a malformed one leaves the chat as
  // it was.
  WriteChat(game, channel, call.arguments.Text("text"));
  // Read after the write, from the client's own cursor, so the reply can carry the new message
  // too.
  return {{"chat_data", ReadChat(game, channel, cursor)}};
}

}  // namespace sandbox
