/*
 * Filters the ways to play, merges a newer gacha record into a held one, and indexes rates by
 * rarity.
 */
#include "net/trn/gacha.h"

namespace dovra::trn {

std::vector<GachaPlayData> GachaData::GachaPlayData(ConstSetting::GachaPlayType play_type) const {
  std::vector<trn::GachaPlayData> plays = gacha_play_data;
  // Works on the copy, so gacha_play_data stays whole; no match gives an empty vector.
  std::erase_if(plays, [&](const auto& play) { return play.type != play_type; });
  return plays;
}

void GachaData::UpdateData(const GachaData& other) {
  // Saved first because the assignment below overwrites it.
  const bool own_line_up_flg = line_up_flg;
  *this = other;
  line_up_flg = own_line_up_flg;
}

void GachaRateData::AfterRead() {
  // The first rate of a rarity holds.
  for (const GachaRate& entry : gacha_rate) rates_.Add(entry.rarity, entry.rate);
  gacha_rate.clear();
}

}  // namespace dovra::trn
