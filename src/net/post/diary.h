/*
 * Gives each diary request body a Fields method that passes its members, by name, to whatever
 * visitor is handed in, so the struct knows nothing of the wire format.
 */
#pragma once

namespace dovra::post {

// `diary_date` is the number of days ago.
struct DiaryGetData {
  int diary_date = 0;

  void Fields(auto& field) { field("diary_date", diary_date); }
};

struct DiaryBattleMischief {
  int battle_id = 0;

  void Fields(auto& field) { field("battle_id", battle_id); }
};

struct DiaryBattleEncroachment {
  int battle_id = 0;

  void Fields(auto& field) { field("battle_id", battle_id); }
};

struct DiaryBattleExploration {
  int battle_id = 0;

  void Fields(auto& field) { field("battle_id", battle_id); }
};

}  // namespace dovra::post
