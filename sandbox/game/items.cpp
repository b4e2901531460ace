#include "sandbox/game/find.h"
#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

void AddToStack(Items& items, int mst_item_id, int num, Date now) {
  if (StackItem* stack = Find(items.stacks, &StackItem::mst_item_id, mst_item_id)) {
    stack->num += num;
  } else {
    items.stacks.push_back({mst_item_id, num, now});
  }
}

}  // namespace

void GainItem(Game game, int mst_item_id, int num, Items& gains) {
  AddToStack(game.world.items, mst_item_id, num, game.now);
  AddToStack(gains, mst_item_id, num, game.now);
}

void GainFurniture(Game game, int mst_furniture_id, Items& gains) {
  const Furniture piece{
      .id = game.world.NewId(), .mst_furniture_item_id = mst_furniture_id, .get_date = game.now};
  game.world.items.furniture.push_back(piece);
  gains.furniture.push_back(piece);
}

const MstItem& UseUp(Game game, int mst_item_id, int subcategory) {
  const MstItem* item = Find(game.master.items, &MstItem::id, mst_item_id);
  Require(item && item->subcategory == subcategory, "そのアイテムはここでは使えません。");
  auto& stacks = game.world.items.stacks;
  StackItem* stack = Find(stacks, &StackItem::mst_item_id, mst_item_id);
  Require(stack, "アイテムが足りません。");
  --stack->num;
  std::erase_if(stacks, [](const StackItem& held) { return held.num == 0; });
  return *item;
}

}  // namespace sandbox
