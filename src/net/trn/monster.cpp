/*
 * Decides whether a monster is seen at home and keeps its parsed times in step with their text.
 */
#include "net/trn/monster.h"

#include "core/game_clock.h"

namespace dovra::trn {

bool MonsterData::ViewFlg() const {
  // A summoned monster is hidden only when it has duty and the encroachment hours are on.
  return summon && !(encroachment && GameClock::isEncroachment());
}

void MonsterData::UpdateData(const MonsterData& other) {
  *this = other;
  // Must follow the assignment: it parses the texts just copied, even if the other record's times
  // were never parsed.
  AfterRead();
}

void MonsterData::AfterRead() {
  staminaUpdateTime_ = DateTime::ParseOrMin(stamina_update_time);
  moodUpdateTime_ = DateTime::ParseOrMin(mood_update_time);
  satietyUpdateTime_ = DateTime::ParseOrMin(satiety_update_time);
}

}  // namespace dovra::trn
