#include <fmt/format.h>
#include <algorithm>
#include <cstdlib>

#include "sandbox/game/find.h"
#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

constexpr int kExtensionCapacity = 6;
constexpr int kBreakerKind = 1;
constexpr int kFirstBoostFunction = static_cast<int>(ItemFunction::kBoostFirst);
// What a boost adds to room functions 1 to 7, in the units of their values. The breaker's comes
// from the breaker.
constexpr int kBoostValues[] = {1000, -1000, -1000, 1000, 10, 0, 5};

bool AreNeighbours(const RoomPosition& a, const RoomPosition& b) {
  const int apart = std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
  return apart == 1;
}

// The first effect that boosts a room function, as the client reads the item.
const MstItemEffect* BoostEffect(Game game, const MstItem& item) {
  for (const MstItemEffect& effect : game.master.item_effects) {
    if (effect.group_id == item.effect_group && effect.function >= ItemFunction::kBoostFirst &&
        effect.function <= ItemFunction::kBoostLast) {
      return &effect;
    }
  }
  return nullptr;
}

// What the placed breakers lend the house while activated: the strongest one's capacity.
int BreakerPower(Game game) {
  const MstFurniture* breaker = nullptr;
  for (const Furniture& piece : game.world.items.furniture) {
    const auto* kind = Find(game.master.furniture, &MstFurniture::id, piece.mst_furniture_item_id);
    if (piece.placement.room_id != 0 && kind && kind->subcategory == kBreakerKind) breaker = kind;
  }
  Require(breaker, "ブレーカーが設置されていません。");
  const RoomFunction capacity = RoomFunctions(game)[kExtensionCapacity - 1];
  Require(capacity.furniture_value >= 1,
          fmt::format("{}には使用できません。", breaker->name).c_str());
  return capacity.furniture_value;
}

}  // namespace

const Room& ExtendHouse(Game game, int mst_item_id, RoomPosition at) {
  std::vector<Room>& rooms = game.world.rooms;
  Require(mst_item_id == kExtensionPermit, "そのアイテムはここでは使えません。");
  Require(std::ssize(rooms) < kMaxRooms, "これ以上拡張できません。");
  Require(std::ranges::none_of(rooms,
                               [&](const Room& room) {
                                 return room.position.x == at.x && room.position.y == at.y &&
                                        room.position.z == at.z;
                               }),
          "その場所にはすでに部屋があります。");
  Require(std::ranges::any_of(rooms,
                              [&](const Room& room) { return AreNeighbours(room.position, at); }),
          "既存の部屋に隣接した場所にしか増築できません。");
  TakeItem(game, mst_item_id, 1);
  ++game.world.player.max_map;
  // A new room is bare, so that it uses none of the wallpapers, floors and backdrops held.
  rooms.push_back({.id = game.world.NewId(), .position = at});
  return rooms.back();
}

void RenameRoom(Game game, int room_id, const std::string& name) {
  Room& room = OwnRoom(game, room_id);
  Require(IsFitName(name), "その名前は使えません。");
  room.name = name;
}

void SetRoomMaster(Game game, int room_id, int monster_id) {
  Room& room = OwnRoom(game, room_id);
  if (monster_id != 0) OwnMonster(game, monster_id);
  room.user_monster_id = monster_id;
}

void BoostRoom(Game game, int mst_item_id) {
  const MstItem* item = Find(game.master.items, &MstItem::id, mst_item_id);
  const MstItemEffect* effect = item ? BoostEffect(game, *item) : nullptr;
  Require(effect, "そのアイテムはここでは使えません。");
  const int function = static_cast<int>(effect->function) - kFirstBoostFunction + 1;
  const int value = effect->function == ItemFunction::kActivateBreaker ? BreakerPower(game)
                                                                       : kBoostValues[function - 1];
  TakeItem(game, mst_item_id, 1);
  // A second boost of a function moves its end.
  std::vector<Boost>& boosts = game.world.boosts;
  std::erase_if(boosts, [&](const Boost& boost) { return boost.mst_room_function_id == function; });
  boosts.push_back({function, value, game.now + effect->value * Date::kMinute});
}

void EndBoost(Game game, int mst_room_function_id) {
  Require(mst_room_function_id >= 1 && mst_room_function_id <= std::ssize(kBoostValues),
          kMalformed);
  std::vector<Boost>& boosts = game.world.boosts;
  const Boost* boost = Find(boosts, &Boost::mst_room_function_id, mst_room_function_id);
  if (!boost) return;
  // The client's countdown may run a second ahead.
  Require(game.now + 1 >= boost->add_limit_date, "まだ効果が続いています。");
  std::erase_if(
      boosts, [&](const Boost& held) { return held.mst_room_function_id == mst_room_function_id; });
}

}  // namespace sandbox
