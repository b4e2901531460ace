/*
 * Fetches the gachas on offer, plays them, and turns what a play gives into stored goods and rows
 * for display. Fetching replaces the whole table, while a play or a box refill updates just the
 * entries already in it, so the fetch has to come first. A play's reply is checked, then its money
 * is stored, and then TakeDraw books each draw and appends its rows to the result list. The
 * getters work on the table alone and send nothing.
 */
#include "data/requests/gacha_data_manager.h"

#include <algorithm>

#include "content/master/master_data.h"
#include "data/requests/call.h"
#include "data/saturate.h"
#include "net/post/gacha.h"
#include "net/response/gacha.h"

namespace dovra {
namespace {

using ConstSetting::GachaLineUpType;

// The monster record carries its own name, species and rarity, so no master lookup is needed. Here
// id_or_num is no count, so a reader must look at the type first.
GachaResultData MonsterRow(const trn::MonsterData& monster) {
  return {.type = GachaLineUpType::Monster,
          .name = monster.name,
          .target_id = monster.user_monster_id,
          .icon_id = monster.species_id,
          .id_or_num = monster.collection_id,
          .rarity = monster.rarity};
}

GachaResultData FurnitureRow(const trn::FurnitureItemData& piece) {
  GachaResultData row{.type = GachaLineUpType::FurnitureItem,
                      .target_id = piece.mst_furniture_item_id,
                      .id_or_num = 1,
                      .level = piece.level};
  // Without a master entry the row is still returned, with an empty name, icon 0 and the default
  // rarity of 1.
  if (const auto master = MasterData::GetFurnitureItemData(piece.mst_furniture_item_id)) {
    row.name = ItemPossessionData::MakeFurnitureName(master->name, piece.level);
    row.icon_id = master->mst_furniture_shape_id;
    row.rarity = master->rarity;
  }
  return row;
}

GachaResultData StackRow(const trn::StackItemData& stack) {
  GachaResultData row{
      .type = GachaLineUpType::StackItem, .target_id = stack.mst_item_id, .id_or_num = stack.num};
  if (const auto master = MasterData::GetStackItemData(stack.mst_item_id)) {
    row.name = master->name;
    row.icon_id = master->id;
    row.rarity = master->rarity;
  }
  return row;
}

// One row for each item and level, in the order of their first pieces.
std::vector<GachaResultData> FurnitureRows(const Records<trn::FurnitureItemData>& pieces) {
  // Pieces of item 5 at levels 1, 2 and 1 give two rows: level 1 with a count of 2, then level 2
  // with a count of 1.
  std::vector<GachaResultData> rows;
  for (const auto& piece : pieces) {
    const auto same = std::ranges::find_if(rows, [&](const GachaResultData& row) {
      return row.target_id == piece->mst_furniture_item_id && row.level == piece->level;
    });
    if (same == rows.end()) {
      rows.push_back(FurnitureRow(*piece));
    } else {
      ++same->id_or_num;
    }
  }
  return rows;
}

// A gacha whose group is not in the table is passed over, so an update cannot add one.
void UpdateIfHeld(const RecordMap<trn::GachaData>& table, const trn::GachaData& gacha) {
  if (const auto held = table.Get(gacha.mst_gacha_group_id)) held->UpdateData(gacha);
}

}  // namespace

CommunicationBiginStatus GachaDataManager::Send_GachaGetData(int mst_gacha_group_id,
                                                             ViewStep view_callback) {
  return Call(this, API::GachaGetData, post::GachaGetData{mst_gacha_group_id})
      .Send(view_callback, [this](const response::GachaGetData& reply) {
        // Built aside and moved in at the end, so the old table stays in place until the whole
        // list has been checked for duplicates.
        RecordMap<trn::GachaData> gachas;
        for (const auto& gacha : Required(reply.gacha_data)) {
          Expect(gachas.Add(gacha->mst_gacha_group_id, gacha), "it lists a gacha twice");
        }
        gachaData_ = std::move(gachas);
      });
}

CommunicationBiginStatus GachaDataManager::Send_GachaPlay(int mst_gacha_group_id,
                                                          trn::GachaPlayData gacha_play_data,
                                                          ViewStep view_callback) {
  return Call(this, API::GachaPlay, post::GachaPlay{gacha_play_data.mst_gacha_id})
      .Send(view_callback, [=, this](const response::GachaPlay& reply) {
        const trn::Money& money = Required(reply.money);
        const auto& draws = Required(reply.gacha_result_data);
        // TakeDraw dereferences both parts without a check, so they are checked here for all draws
        // before the first change to the store.
        for (const auto& draw : draws) {
          Required(draw->monster_data);
          Required(draw->item_data);
        }
        Store().SetMoneyData(money);
        gachaResultList_.clear();
        for (const auto& draw : draws) TakeDraw(*draw);
        // The new money balance came with the reply, but the item spent on a play did not, so it
        // is taken off here.
        if (gacha_play_data.type == ConstSetting::GachaPlayType::Item) {
          UseUp(gacha_play_data.mst_item_id, gacha_play_data.use_value);
        }
        // A reply that lists no gacha means that the played one is over.
        if (!reply.gacha_data || reply.gacha_data->empty()) {
          gachaData_.erase(mst_gacha_group_id);
        } else {
          for (const auto& gacha : *reply.gacha_data) UpdateIfHeld(gachaData_, *gacha);
        }
      });
}

void GachaDataManager::TakeDraw(const trn::GachaResultData& draw) {
  Store().UpdateMonstersData(*draw.monster_data);
  for (const auto& monster : *draw.monster_data) gachaResultList_.push_back(MonsterRow(*monster));

  const trn::ItemData& items = *draw.item_data;
  Store().AddItemData(items);
  // Merging stops at the draw: two draws with the same piece give two rows of 1, not one row of 2.
  for (const auto& row : FurnitureRows(items.furnitureItemData)) gachaResultList_.push_back(row);
  for (const auto& stack : items.stackItemData) gachaResultList_.push_back(StackRow(*stack));
}

CommunicationBiginStatus GachaDataManager::Send_GachaGetLineUp(int mst_gacha_group_id,
                                                               ViewStep view_callback) {
  return Call(this, API::GachaGetLineUp, post::GachaGetData{mst_gacha_group_id})
      .SendAndRead<response::GachaGetLineUp>(view_callback);
}

CommunicationBiginStatus GachaDataManager::Send_GachaBoxSupplementation(int mst_gacha_group_id,
                                                                        ViewStep view_callback) {
  return Call(this, API::GachaBoxSupplementation, post::GachaBoxSupplementation{mst_gacha_group_id})
      .Send(view_callback, [=, this](const response::GachaGetData& reply) {
        // The reply has the shape of a full list, but just the refilled gacha is taken from it and
        // the table is not replaced.
        for (const auto& gacha : Required(reply.gacha_data)) {
          if (gacha->mst_gacha_group_id == mst_gacha_group_id) UpdateIfHeld(gachaData_, *gacha);
        }
      });
}

Records<trn::GachaData> GachaDataManager::GetGachaData(GachaMode mode) const {
  Records<trn::GachaData> list;
  for (const auto& [group, gacha] : gachaData_) {
    const GachaMode kind = gacha->end_time.empty() ? GachaMode::Nomal : GachaMode::Limit;
    if (mode == GachaMode::All || mode == kind) list.push_back(gacha);
  }
  // The group id settles equal ends, so the order is the same on each call. A gacha without an end
  // comes before one that ends tomorrow, and that one before one that ends today.
  std::ranges::sort(list, [](const auto& a, const auto& b) {
    if (a->end_time.empty() != b->end_time.empty()) return a->end_time.empty();
    if (a->EndTime() != b->EndTime()) return a->EndTime() > b->EndTime();
    return a->mst_gacha_group_id < b->mst_gacha_group_id;
  });
  return list;
}

bool GachaDataManager::GetStockNums(int mst_gacha_group_id, int& stock, int& max) const {
  stock = max = 0;
  const auto gacha = gachaData_.Get(mst_gacha_group_id);
  if (!gacha || gacha->type != ConstSetting::GachaType::Box) return false;
  for (const auto& prize : gacha->box_gacha_line_up) {
    // Added as double, which holds the sum of two ints exactly, and then brought back into int
    // range: 2147483000 + 1000 would overflow an int.
    stock = SaturateToInt(static_cast<double>(stock) + prize->stock_num);
    max = SaturateToInt(static_cast<double>(max) + prize->max_num);
  }
  return !gacha->box_gacha_line_up.empty();
}

}  // namespace dovra
