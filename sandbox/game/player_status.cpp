/*
 * Lets a player spend items on the character: a new name, more life or soul, or a shifted norm.
 * Each method makes its own checks before it takes the item, so a refusal there costs nothing.
 */
#include <algorithm>
#include <array>

#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

constexpr int kRenameItem = 20000;
constexpr int kLifeItem = 10000;
constexpr int kSoulItem = 10100;
// This count and the next last for one life: Reincarnate sets both back to 0.
constexpr int kLifeRecoveries = 5;
constexpr int kSoulRecoveries = 25;
constexpr int kMaxNorm = 100;
constexpr int kTilt = 10;

// Sketchy, careful, safety, punctual, reckless, adventure: norm i faces norm i + 3.
constexpr std::array kNormItems = {20700, 20500, 20300, 20600, 20400, 20200};

// Returns a reference into the player, so writing to it changes the norm itself. An index outside
// 0 to 5 throws.
int& Norm(Player& player, int index) {
  std::array norms = {&player.behave_sketchy,  &player.behave_careful,  &player.behave_safety,
                      &player.behave_punctual, &player.behave_reckless, &player.behave_adventure};
  return *norms.at(index);
}

void Spend(Game game, int mst_item_id, int wanted) {
  Require(mst_item_id == wanted, "そのアイテムはここでは使えません。");
  TakeItem(game, mst_item_id, 1);
}

}  // namespace

void RenamePlayer(Game game, const std::string& name) {
  Require(IsFitName(name), "その名前は使えません。");
  TakeItem(game, kRenameItem, 1);
  game.world.player.name = name;
}

void RecoverLife(Game game, int mst_item_id) {
  Player& player = game.world.player;
  Require(player.knighthood > 0, "この称号では、寿命を回復できません。");
  Require(player.recovery_life_count < kLifeRecoveries, "これ以上、寿命を回復できません。");
  Spend(game, mst_item_id, kLifeItem);
  // Raises the life that OfferForReincarnation demands, and so puts reincarnation off by one.
  ++player.recovery_life;
  ++player.recovery_life_count;
}

void RecoverSoul(Game game, int mst_item_id) {
  Player& player = game.world.player;
  Require(player.knighthood > 0, "この称号では、魂器を補充できません。");
  Require(player.recovery_soul_count < kSoulRecoveries, "これ以上、魂を回復できません。");
  Require(player.soul < player.soul_container, "魂器はもう満たされています。");
  Spend(game, mst_item_id, kSoulItem);
  ++player.soul;
  ++player.recovery_soul_count;
}

// Norm 2 is index 1, careful, and takes item 20500. From 95 it stops at 100, while its opposite,
// reckless at index 4, falls from 5 to 0.
void TiltNorm(Game game, int norm, int mst_item_id) {
  Require(norm >= 1 && norm <= std::ssize(kNormItems), kMalformed);
  const int index = norm - 1;
  Player& player = game.world.player;
  Require(Norm(player, index) < kMaxNorm, "これ以上、パラメーターを操作できません。");
  Spend(game, mst_item_id, kNormItems[index]);
  int& tilted = Norm(player, index);
  int& opposite = Norm(player, (index + 3) % 6);
  tilted = std::min(kMaxNorm, tilted + kTilt);
  opposite = std::max(0, opposite - kTilt);
}

}  // namespace sandbox
