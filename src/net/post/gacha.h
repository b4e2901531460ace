#pragma once

namespace dovra::post {

// For the gachas on offer and for a line-up.
struct GachaGetData {
  int mst_gacha_group_id = 0;

  void Fields(auto& field) { field("mst_gacha_group_id", mst_gacha_group_id); }
};

struct GachaPlay {
  int mst_gacha_id = 0;

  void Fields(auto& field) { field("mst_gacha_id", mst_gacha_id); }
};

struct GachaBoxSupplementation {
  int mst_gacha_group_id = 0;

  void Fields(auto& field) { field("mst_gacha_group_id", mst_gacha_group_id); }
};

}  // namespace dovra::post
