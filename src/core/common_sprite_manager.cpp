/*
 * Loads the numbered rarity and symbol icons once, on construction, and hands them out by a
 * checked index.
 */
#include "core/common_sprite_manager.h"

#include "skin/pictures.h"

namespace dovra {
namespace {

std::vector<Sprite> NumberedIcons(const std::string& prefix, int count) {
  std::vector<Sprite> sprites;
  for (int number = 1; number <= count; ++number) {
    // File numbers start at 1 and indices at 0, so "rarity_1" lands at index 0.
    sprites.push_back(skin::IconSprite(prefix + std::to_string(number)));
  }
  return sprites;
}

Sprite At(const std::vector<Sprite>& sprites, int64_t index) {
  return index >= 0 && index < std::ssize(sprites) ? sprites[index] : Sprite();
}

}  // namespace

CommonSpriteManager::CommonSpriteManager()
    : raritySprites_(NumberedIcons("rarity_", 5)), symbolSprites_(NumberedIcons("symbol_", 3)) {}

Sprite CommonSpriteManager::GetRaritySprite(int ind) { return At(instance()->raritySprites_, ind); }

Sprite CommonSpriteManager::GetMagicColorSprite(int symbol) {
  // Widened before the subtraction, as the lowest int minus 1 would overflow.
  return At(instance()->symbolSprites_, int64_t{symbol} - 1);
}

}  // namespace dovra
