/*
 * Polls the portrait cache for a row's icon and gives up quietly at the time limit.
 */
#include "home/friend/player_face_icon.h"

#include "content/cache_manager.h"
#include "engine/ui/image.h"
#include "skin/theme.h"

namespace dovra {

Task ViewFaceIcon(Ref<ui::Image> icon, int mst_style_id) {
  constexpr float kPollSeconds = 0.1f, kLimitSeconds = 10;
  // The first look comes before any wait, so a cached portrait shows at once.
  for (float waited = 0; waited < kLimitSeconds; waited += kPollSeconds) {
    const Ref<CacheManager> cache = CacheManager::instance();
    if (cache && cache->CheckPlayerFaceIcon(mst_style_id)) {
      icon->SetSprite(cache->GetPlayerFaceIcon(mst_style_id));
      // Rows set the icon to kClear beforehand, so the sprite alone would stay invisible.
      icon->SetColor(kWhite);
      co_return;
    }
    co_await Seconds(kPollSeconds);
  }
}

}  // namespace dovra
