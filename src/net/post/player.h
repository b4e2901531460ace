/*
 * Defines request bodies for creating, renaming and changing the player, with the keys listed in
 * each Fields method.
 */
#pragma once

#include <string>

namespace dovra::post {

struct PlayerMake {
  std::string name;
  int style_id = 0;

  void Fields(auto& field) {
    field("name", name);
    field("style_id", style_id);
  }
};

struct PlayerRename {
  std::string name;

  void Fields(auto& field) { field("name", name); }
};

struct PlayerRecoverySoul {
  int mst_item_id = 0;

  void Fields(auto& field) { field("mst_item_id", mst_item_id); }
};

// Has the same single key as PlayerRecoverySoul but stays a type of its own, so the two bodies can
// change separately.
struct PlayerRecoveryLife {
  int mst_item_id = 0;

  void Fields(auto& field) { field("mst_item_id", mst_item_id); }
};

// `id` counts the behaviour parameters from 1.
struct PlayerChangeRehave {
  // The starting 0 is below the first valid number, so this has to be set before sending.
  int id = 0;
  int mst_item_id = 0;

  void Fields(auto& field) {
    field("id", id);
    field("mst_item_id", mst_item_id);
  }
};

struct PlayerChangeStyle {
  int style_id = 0;

  void Fields(auto& field) { field("style_id", style_id); }
};

struct PlayerTrans {
  int support_mst_item_id = 0;
  int user_monster_id = 0;
  int trans_mst_item_id = 0;

  void Fields(auto& field) {
    field("support_mst_item_id", support_mst_item_id);
    field("user_monster_id", user_monster_id);
    field("trans_mst_item_id", trans_mst_item_id);
  }
};

}  // namespace dovra::post
