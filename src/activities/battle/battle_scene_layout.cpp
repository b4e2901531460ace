#include "activities/battle/battle_scene.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

namespace {

// Where a monster stands, at its feet. The supports wait behind the player, the enemy faces them.
Widget Place(float x, float y) { return Widget().At(kCenter, x, y); }

}  // namespace

Widget BattleScene::Layout() {
  Widget stage =
      Screen(Layer::Screen, Wash(kNight), Place(-420, -10).Into(FIELD(support1Slot_)),
             Place(-130, 10).Into(FIELD(support2Slot_)), Place(-260, -190).Into(FIELD(playerSlot_)),
             Place(300, -120).Into(FIELD(enemySlot_)));
  enemySlot_->SetScale({-1, 1});
  return stage;
}

}  // namespace dovra
