/*
 * Works out what the house gives its monsters and how much it holds. RoomFunctions starts from the
 * base values, adds the strongest placed furniture and lays the running boosts on top.
 * MapCapacity, ItemCapacity and HouseRates each call it afresh, so a moved piece or an ended boost
 * counts at once. Furnish goes the other way and puts new pieces into a room.
 */
#include "sandbox/game/find.h"
#include "sandbox/game/game.h"

namespace sandbox {
namespace {

// The ids double as positions: BareHouse lists the functions in this order and the readers take
// functions[id - 1], so kItemCapacity, 5, is element 4. Change both lists together.
enum Function {
  kHealStamina = 1,
  kLoseMood,
  kLoseSatiety,
  kHealMood,
  kItemCapacity,
  kExtensionCapacity,
  kBoostCapacity,
};

std::vector<RoomFunction> BareHouse(bool in_tutorial) {
  // Nobody gets hungry or sulky during the tutorial, where that would bar its next step.
  return {{kHealStamina, 10000},
          {kLoseMood, in_tutorial ? 0 : 20000},
          {kLoseSatiety, in_tutorial ? 0 : 2500},
          {kHealMood, 100000},
          {kItemCapacity, 50},
          {kExtensionCapacity, 0},
          {kBoostCapacity, 0}};
}

}  // namespace

void Furnish(Game game, const std::vector<Spot>& spots, int room_id) {
  Items gains;
  // Room 0 means storage elsewhere; here it stands for the first room, and at() throws when there
  // is none.
  if (room_id == 0) room_id = game.world.rooms.at(0).id;
  for (const Spot& spot : spots) {
    GainFurniture(game, spot.mst_furniture_id, gains);
    // GainFurniture has just appended the piece, unplaced, so back() is the new one.
    game.world.items.furniture.back().placement = {room_id, {spot.x, spot.y}, spot.direction};
  }
}

std::vector<RoomFunction> RoomFunctions(Game game) {
  std::vector<RoomFunction> functions = BareHouse(InTutorial(game.world));
  // Of the placed pieces that offer a function, the strongest one counts.
  for (const Furniture& piece : game.world.items.furniture) {
    const auto* kind = Find(game.master.furniture, &MstFurniture::id, piece.mst_furniture_item_id);
    if (!kind || piece.placement.room_id == 0) continue;
    for (const MstFurnitureEffect& effect : game.master.furniture_effects) {
      if (effect.group_id != kind->effect_group || effect.level != piece.level) continue;
      auto* function = Find(functions, &RoomFunction::mst_room_function_id, effect.function);
      // On a tie the piece found first stays.
      if (function && effect.value > function->furniture_value) {
        function->furniture_item_id = piece.id;
        function->furniture_value = effect.value;
      }
    }
  }
  // Boosts count until their end; the client asks to end them when its countdown runs out.
  for (const Boost& boost : game.world.boosts) {
    auto* function =
        Find(functions, &RoomFunction::mst_room_function_id, boost.mst_room_function_id);
    // A boost that ends exactly now is over. Of several running on one function, the last in the
    // list wins.
    if (!function || boost.add_limit_date <= game.now) continue;
    function->add_value = boost.add_value;
    function->add_limit_date = boost.add_limit_date;
  }
  return functions;
}

int MapCapacity(Game game) {
  const std::vector<RoomFunction> functions = RoomFunctions(game);
  return game.world.player.max_map + functions[kExtensionCapacity - 1].add_value +
         functions[kBoostCapacity - 1].add_value;
}

int ItemCapacity(Game game) {
  // With a base of 50, furniture worth 20 and a boost of 10, the house holds 80.
  const RoomFunction capacity = RoomFunctions(game)[kItemCapacity - 1];
  return capacity.base_value + capacity.furniture_value + capacity.add_value;
}

Rates HouseRates(Game game) {
  const std::vector<RoomFunction> functions = RoomFunctions(game);
  const auto rate = [&](Function id) { return functions[id - 1].Rate(); };
  return {rate(kHealStamina), rate(kLoseMood), rate(kLoseSatiety), rate(kHealMood)};
}

}  // namespace sandbox
