/*
 * Names the one id that each gacha request sends.
 */
#pragma once

namespace dovra::post {

// Shared with GachaGetLineUp through the alias, so a field added here goes out with both requests.
struct GachaGetData {
  int mst_gacha_group_id = 0;

  void Fields(auto& field) { field("mst_gacha_group_id", mst_gacha_group_id); }
};

using GachaGetLineUp = GachaGetData;

struct GachaPlay {
  int mst_gacha_id = 0;

  void Fields(auto& field) { field("mst_gacha_id", mst_gacha_id); }
};

using GachaBoxPlay = GachaPlay;

struct GachaBoxSupplementation {
  int mst_gacha_group_id = 0;

  void Fields(auto& field) { field("mst_gacha_group_id", mst_gacha_group_id); }
};

}  // namespace dovra::post
