#pragma once

#include <string>
#include <vector>

#include "data/requests/request_manager.h"
#include "net/records.h"
#include "net/trn/gacha.h"

namespace dovra {

// One row of a play's result.
struct GachaResultData {
  ConstSetting::GachaLineUpType type{};
  std::string name;
  int target_id = 0;  // the player's monster, or the master item
  int icon_id = 0;    // the species, the stack item or the furniture's shape
  int id_or_num = 0;  // a monster's collection id, or the number of items
  int level = 0;      // of furniture
  int rarity = 1;
};

// The gachas on offer, the calls on them, and what the last play gave.
class GachaDataManager : public RequestManager<GachaDataManager> {
 public:
  // Limit: those with an end time. Nomal: those without.
  enum class GachaMode { All, Limit, Nomal };

  CommunicationBiginStatus Send_GachaGetData(int mst_gacha_group_id, ViewStep view_callback);
  CommunicationBiginStatus Send_GachaPlay(int mst_gacha_group_id,
                                          trn::GachaPlayData gacha_play_data,
                                          ViewStep view_callback);
  // The view step reads the line-up from the reply.
  CommunicationBiginStatus Send_GachaGetLineUp(int mst_gacha_group_id, ViewStep view_callback);
  CommunicationBiginStatus Send_GachaBoxSupplementation(int mst_gacha_group_id,
                                                        ViewStep view_callback);

  // Those without an end first, then the latest end first.
  Records<trn::GachaData> GetGachaData(GachaMode mode) const;
  // False, with both numbers 0, for anything but a box gacha with a line-up.
  bool GetStockNums(int mst_gacha_group_id, int& stock, int& max) const;
  // Whoever has shown the rows empties the list.
  std::vector<GachaResultData>& GachaResultList() { return gachaResultList_; }

 private:
  // A draw whose parts have been checked.
  void TakeDraw(const trn::GachaResultData& draw);

  RecordMap<trn::GachaData> gachaData_;  // by group
  std::vector<GachaResultData> gachaResultList_;
};

}  // namespace dovra
