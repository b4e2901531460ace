/*
 * Builds quest keys and passes the three quest dates through ClearEmptyDate after a read or a
 * whole-record update.
 */
#include "net/trn/quest.h"

#include "net/empty_date.h"

namespace dovra::trn {

std::string QuestData::MakeQuestKey(int q_id, int mst_id) {
  // The dash keeps pairs apart: 1 and 23 give 1-23, while 12 and 3 give 12-3.
  return std::to_string(q_id) + "-" + std::to_string(mst_id);
}

void QuestData::UpdateData(const QuestData& other) {
  *this = other;
  AfterRead();
}

void QuestData::AfterRead() {
  ClearEmptyDate(accept_date);
  ClearEmptyDate(achievement_date);
  ClearEmptyDate(limit_date);
}

}  // namespace dovra::trn
