/*
 * Answers the calls that alter the player's own record. Each runs one game function and then sends
 * that record as it stands afterwards, without money or items.
 */
#include "sandbox/calls/call.h"
#include "sandbox/game/json.h"

namespace sandbox {
namespace {

Json ThePlayer(const Call& call) { return {{"player_data", call.game.world.player}}; }

}  // namespace

Json PlayerRename(const Call& call) {
  RenamePlayer(call.game, call.arguments.Text("name"));
  return ThePlayer(call);
}

Json PlayerRecoveryLife(const Call& call) {
  RecoverLife(call.game, call.arguments.Int("mst_item_id"));
  return ThePlayer(call);
}

Json PlayerRecoverySoul(const Call& call) {
  RecoverSoul(call.game, call.arguments.Int("mst_item_id"));
  return ThePlayer(call);
}

Json PlayerChangeRehave(const Call& call) {
  // Both arguments are ints, so swapping them would still compile.
  TiltNorm(call.game, call.arguments.Int("id"), call.arguments.Int("mst_item_id"));
  return ThePlayer(call);
}

}  // namespace sandbox
