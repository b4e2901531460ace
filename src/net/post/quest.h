/*
 * Pairs `quest_id` with `mst_quest_id` in one body that serves both accepting and cancelling.
 */
#pragma once

namespace dovra::post {

struct QuestAccept {
  int quest_id = 0;
  int mst_quest_id = 0;

  void Fields(auto& field) {
    field("quest_id", quest_id);
    field("mst_quest_id", mst_quest_id);
  }
};

using QuestCancel = QuestAccept;

}  // namespace dovra::post
