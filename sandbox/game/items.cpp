/*
 * Moves items into and out of the player's holdings. What is gained is written twice, to the world
 * and to the caller's `gains`, which collects what one action brought in. Taking checks the stack
 * first, and UseUp builds on it for items that are spent one at a time.
 */
#include "sandbox/game/find.h"
#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

// An item has one stack: a further gain raises its count and leaves the date of the first.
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

void GainFurniture(Game game, int mst_furniture_id, Items& gains, int level) {
  ReturnFurniture(game,
                  {.id = game.world.NewId(),
                   .mst_furniture_item_id = mst_furniture_id,
                   .level = level,
                   .get_date = game.now},
                  gains);
}

void ReturnFurniture(Game game, Furniture piece, Items& gains) {
  // Whatever room the piece stood in, it comes back to storage, which is room 0.
  piece.placement = {};
  game.world.items.furniture.push_back(piece);
  gains.furniture.push_back(piece);
}

int HeldCount(const World& world, int mst_item_id) {
  const StackItem* stack = Find(world.items.stacks, &StackItem::mst_item_id, mst_item_id);
  return stack ? stack->num : 0;
}

void TakeItem(Game game, int mst_item_id, int num) {
  auto& stacks = game.world.items.stacks;
  StackItem* stack = Find(stacks, &StackItem::mst_item_id, mst_item_id);
  Require(stack && stack->num >= num, "アイテムが足りません。");
  stack->num -= num;
  // An empty stack is dropped, so `stack` must not be used after this.
  std::erase_if(stacks, [](const StackItem& held) { return held.num == 0; });
}

const MstItem& UseUp(Game game, int mst_item_id, int subcategory) {
  const MstItem* item = Find(game.master.items, &MstItem::id, mst_item_id);
  // The kind is checked before anything is taken, so an item of the wrong kind is not spent.
  Require(item && item->subcategory == subcategory, "そのアイテムはここでは使えません。");
  TakeItem(game, mst_item_id, 1);
  // The row belongs to the master table, so it outlives the stack that may just have gone.
  return *item;
}

}  // namespace sandbox
