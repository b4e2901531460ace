/*
 * Answers the gacha calls: listing a group, playing, showing the line-up and refilling a box. Most
 * requests name a group, but a play names a single gacha, whose group PlayedGroup finds for the
 * reply.
 */
#include "sandbox/calls/call.h"
#include "sandbox/game/json.h"

namespace sandbox {
namespace {

int Group(const Call& call) { return call.arguments.Int("mst_gacha_group_id"); }

}  // namespace

Json GachaGetData(const Call& call) { return {{"gacha_data", Gachas(call.game, Group(call))}}; }

// The played group as it now stands: none when the play was its last.
Json GachaPlay(const Call& call) {
  const int mst_gacha_id = call.arguments.Int("mst_gacha_id");
  // Must precede the reply, which reads the money and group after the play.
  const auto results = PlayGacha(call.game, mst_gacha_id, call.roll);
  return {{"gacha_result_data", results},
          {"money", call.game.world.money},
          {"gacha_data", Gachas(call.game, PlayedGroup(mst_gacha_id))}};
}

Json GachaGetLineUp(const Call& call) {
  return {{"gacha_rate_data", GachaLineUp(call.game, Group(call))}};
}

Json GachaBoxSupplementation(const Call& call) {
  // Refilled before the listing, so the client sees the new contents.
  RefillBox(call.game, Group(call));
  return {{"gacha_data", Gachas(call.game, Group(call))}};
}

}  // namespace sandbox
