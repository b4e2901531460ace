#pragma once

#include <optional>
#include <string>

#include "core/const_setting.h"

namespace dovra {

struct MstRecipeData;
namespace trn {
struct ItemData;
}

inline constexpr char kTimerFailed[] = "タイマー処理に失敗しました。";

struct EndMessage {
  std::string title;
  std::string text;
};

// What a finished workshop job gave, or on a failure what is left of it. Items that the master
// data lacks are not listed.
EndMessage MakeItemEndMessage(ConstSetting::RecipeType type, bool success,
                              const trn::ItemData& items);
// The monster's name is the title; furniture is named without its level.
EndMessage ExplorationEndMessage(const std::string& monster_name, const trn::ItemData& found);
std::string RoomBoostEndText(const std::string& function_name);

// What a recipe gives, with the id of its icon: a stack item's own id, or a furniture item's shape.
struct Product {
  std::string name;
  bool furniture = false;
  int icon_id = 0;
};
// Nothing when the master data lacks the item.
std::optional<Product> ProducedItem(const MstRecipeData& recipe);

}  // namespace dovra
