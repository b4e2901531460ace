#pragma once

#include <string>
#include <vector>

#include "content/master/mst_named_record.h"
#include "net/records.h"
#include "platform/date_time.h"

namespace dovra {

// A stack item, or the common part of a furniture item.
struct MstItemData : MstNamedRecord {
  int rarity = 0;
  int mst_item_subcategory_id = 0;
  int mst_item_effect_group_id = 0;
  int zec_sale = 0;  // 0 or less: it cannot be sold
  bool send_flg = false;
  std::string description;
  std::string reg_date;
  std::string period_date;

  // Whether this is a MstFurnitureItemData. The two kinds have ids of their own, which may clash.
  bool FurnitureType() const { return furnitureType_; }
  DateTime RegDate() const { return DateTime::ParseOrMin(reg_date); }
  DateTime PeriodDate() const { return DateTime::ParseOrMin(period_date); }

  void Fields(auto& field) {
    MstNamedRecord::Fields(field);
    field("rarity", rarity);
    field("mst_item_subcategory_id", mst_item_subcategory_id);
    field("mst_item_effect_group_id", mst_item_effect_group_id);
    field("zec_sale", zec_sale);
    field("send_flg", send_flg);
    field("description", description);
    field("reg_date", reg_date);
    field("period_date", period_date);
  }

 protected:
  bool furnitureType_ = false;
};

// A sub-category of stack items, or the common part of the furniture (sub-)categories.
struct MstItemSubCategory : MstNamedRecord {
  int mst_item_category_id = 0;

  const Records<const MstItemData>& Items() const { return items_; }

  void Fields(auto& field) {
    MstNamedRecord::Fields(field);
    field("mst_item_category_id", mst_item_category_id);
  }

 private:
  friend class MasterIndexBuilder;
  Records<const MstItemData> items_;
};

struct MstItemCategory : MstNamedRecord {
  // The furniture category lists the MstFurnitureItemCategory records here.
  const Records<const MstItemSubCategory>& SubCategorys() const { return subCategorys_; }

 private:
  friend class MasterIndexBuilder;
  Records<const MstItemSubCategory> subCategorys_;
};

struct MstItemEffectData {
  int id = 0;
  int group_id = 0;
  int value = 0;  // an amount, or for the recipe functions a recipe's id
  int mst_item_function_id = 0;

  void Fields(auto& field) {
    field("id", id);
    field("group_id", group_id);
    field("value", value);
    field("mst_item_function_id", mst_item_function_id);
  }
};

struct MstItemFunctionData : MstNamedRecord {
  std::vector<int> EffectGroups;  // every effect group that uses the function, once

  void Fields(auto& field) {
    MstNamedRecord::Fields(field);
    field("EffectGroups", EffectGroups);
  }
};

}  // namespace dovra
