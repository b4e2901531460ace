/*
 * Makes the texts that tell how a workshop job, an exploration or a room boost ended, and finds
 * what a recipe gives. ItemLines lists the items for the first two, and the closing phrase is
 * added after it.
 */
#include "activities/progress/progress_texts.h"

#include "content/master/master_data.h"
#include "data/item_possession_data.h"
#include "engine/text/rich_text.h"
#include "net/trn/item.h"
#include "platform/format.h"

namespace dovra {

namespace {

// A line for each item that the master data knows.
std::string ItemLines(const trn::ItemData& items, bool with_level) {
  // Each entry ends in a line break, so the phrase that follows starts a new line. Three of a
  // stack item named A give "A x3"; with no known item the result is empty.
  std::string lines;
  for (const auto& stack : items.stackItemData) {
    if (const auto master = MasterData::GetStackItemData(stack->mst_item_id)) {
      lines += Format("{0} x{1}\n", master->name, stack->num);
    }
  }
  for (const auto& piece : items.furnitureItemData) {
    if (const auto master = MasterData::GetFurnitureItemData(piece->mst_furniture_item_id)) {
      lines += with_level ? ItemPossessionData::MakeFurnitureName(master->name, piece->level)
                          : master->name;
      lines += "\n";
    }
  }
  return lines;
}

}  // namespace

EndMessage MakeItemEndMessage(ConstSetting::RecipeType type, bool success,
                              const trn::ItemData& items) {
  const std::string kind = ConstSetting::RecipeTypeStrings[type];
  return {
      kind + (success ? "成功！" : "失敗・・・"),
      ItemLines(items, /*with_level=*/true) + (success ? "を入手しました。" : "が残りました。")};
}

EndMessage ExplorationEndMessage(const std::string& monster_name, const trn::ItemData& found) {
  const std::string lines = ItemLines(found, /*with_level=*/false);
  // Escaped because the message is rich text, where a name holding a tag would be read as markup.
  const std::string name = EscapeTags(monster_name);
  std::string text = Format("{0}がおでかけから帰りました！\n\n", name) + lines;
  // Items that the master data lacks leave no line, so a find of only such items also reads as
  // nothing found.
  text += lines.empty() ? "しかし、何も手に入れられませんでした・・・" : "を入手しました！";
  return {name, std::move(text)};
}

std::optional<Product> ProducedItem(const MstRecipeData& recipe) {
  // The target type decides which table mst_target_id is looked up in.
  if (recipe.target_type == ConstSetting::ItemType::Furniture) {
    const auto piece = MasterData::GetFurnitureItemData(recipe.mst_target_id);
    if (!piece) return std::nullopt;
    return Product{piece->name, true, piece->mst_furniture_shape_id};
  }
  const auto item = MasterData::GetStackItemData(recipe.mst_target_id);
  if (!item) return std::nullopt;
  return Product{item->name, false, item->id};
}

std::string RoomBoostEndText(const std::string& function_name) {
  return Format("{0}\nの効果が終了しました。", function_name);
}

}  // namespace dovra
