#pragma once

#include <algorithm>

#include "content/cache_manager.h"

namespace dovra {

// Loads the face of every player style that the records name.
Task CacheFacesOf(const auto& records) {
  CacheManager::Ids style_ids;
  for (const auto& record : records) {
    if (std::ranges::count(style_ids, record->style_id) == 0) style_ids.push_back(record->style_id);
  }
  return CacheManager::instance()->CachePlayerFaceIcons(std::move(style_ids));
}

}  // namespace dovra
