/*
 * Answers the calls that arrange, extend, boost and rename rooms. Requests are first turned into
 * game records, then given to one game function. Layout and boost calls reply with the room
 * functions worked out afresh, the others with the one room concerned.
 */
#include "sandbox/calls/call.h"
#include "sandbox/game/json.h"

namespace sandbox {
namespace {

Json Functions(const Call& call) { return {{"room_function_data", RoomFunctions(call.game)}}; }

// Wrapped in a vector, so room_data is a list even for one room.
Json Rooms(const Room& room) { return {{"room_data", std::vector<Room>{room}}}; }

Furniture PieceOf(const Arguments& arguments) {
  const Arguments placement = arguments.Object("placement");
  // The position is read with Whole because the client keeps cells as floats: x of 3.0 is cell 3,
  // and 2.5 is refused.
  const Arguments position = placement.Object("position");
  return {.id = arguments.Int("id"),
          .placement = {.room_id = placement.Int("room_id"),
                        .position = {position.Whole("x"), position.Whole("y")},
                        .direction = placement.Int("direction")}};
}

// Sets the id and the three looks. Other fields keep their defaults, so the result must not be
// taken for the full room.
Room LookOf(const Arguments& arguments) {
  return {.id = arguments.Int("id"),
          .floor_mst_item_id = arguments.Int("floor_mst_item_id"),
          .wall_mst_item_id = arguments.Int("wall_mst_item_id"),
          .background_mst_item_id = arguments.Int("background_mst_item_id")};
}

}  // namespace

Json RoomChangeLayout(const Call& call) {
  std::vector<Furniture> pieces;
  // The temporary from Object need not last through the loop, since the pieces refer to the
  // request's JSON and not to it.
  for (const Arguments& piece : call.arguments.Object("item_data").Objects("furnitureItemData")) {
    pieces.push_back(PieceOf(piece));
  }
  std::vector<Room> rooms;
  for (const Arguments& room : call.arguments.Objects("room_data")) rooms.push_back(LookOf(room));
  // Both lists are read in full before this, so one malformed piece refuses the request before the
  // layout changes. Either list may be empty.
  ChangeLayout(call.game, pieces, rooms);
  return Functions(call);
}

Json RoomEnhances(const Call& call) {
  const Arguments& arguments = call.arguments;
  return Rooms(ExtendHouse(call.game, arguments.Int("mst_item_id"),
                           {arguments.Int("x"), arguments.Int("y"), arguments.Int("z")}));
}

Json RoomBoost(const Call& call) {
  BoostRoom(call.game, call.arguments.Int("mst_item_id"));
  return Functions(call);
}

Json RoomBoostEnd(const Call& call) {
  EndBoost(call.game, call.arguments.Int("fid"));
  return Functions(call);
}

Json RoomChangeName(const Call& call) {
  const int room_id = call.arguments.Int("room_id");
  RenameRoom(call.game, room_id, call.arguments.Text("name"));
  // Looked up again by id after the change, so the reply has the new name.
  return Rooms(OwnRoom(call.game, room_id));
}

Json RoomChangeRoomMaster(const Call& call) {
  const int room_id = call.arguments.Int("room_id");
  SetRoomMaster(call.game, room_id, call.arguments.Int("monster_id"));
  return Rooms(OwnRoom(call.game, room_id));
}

}  // namespace sandbox
