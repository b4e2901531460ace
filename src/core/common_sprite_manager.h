#pragma once

#include <vector>

#include "core/local_mono_manager.h"
#include "engine/draw/sprite.h"

namespace dovra {

// The badges and symbols that many screens share. Both getters give no sprite for a number that
// has none, since the numbers come from the server.
class CommonSpriteManager : public LocalMonoManager<CommonSpriteManager> {
 public:
  CommonSpriteManager();

  // Index 0 is rarity 1.
  static Sprite GetRaritySprite(int ind);
  // Symbols count from 1.
  static Sprite GetMagicColorSprite(int symbol);

 private:
  std::vector<Sprite> raritySprites_;
  std::vector<Sprite> symbolSprites_;
};

// A picture as a bundle holds it, under the name "stand" or "face".
struct SpriteScriptableObject {
  Sprite sprite;
};

}  // namespace dovra
