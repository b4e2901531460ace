/*
 * Changes the player's settings and comments. The switches are written straight into the world,
 * and the reply repeats the whole setting.
 */
#include "sandbox/calls/call.h"
#include "sandbox/game/json.h"

namespace sandbox {
namespace {

Json TheSetting(const Call& call) { return {{"user_setting_data", call.game.world.setting}}; }

}  // namespace

Json OptionFriendSearch(const Call& call) {
  // A malformed status is refused before the assignment, so the old value stays.
  call.game.world.setting.search_flg = call.arguments.Flag("status");
  return TheSetting(call);
}

Json OptionPassedVisit(const Call& call) {
  call.game.world.setting.visit_flg = call.arguments.Flag("status");
  return TheSetting(call);
}

Json OptionSetComment(const Call& call) {
  SetComment(call.game, call.arguments.Int("comment_id"), call.arguments.Text("message"));
  return Json::object();
}

}  // namespace sandbox
