#pragma once

#include "engine/animation/animator.h"
#include "engine/bundle/bundle.h"
#include "engine/node.h"

namespace dovra {

// Plays a timeline of one of the bundle's animations on the node's Animator, adding that if need
// be.
inline bool BindAnimation(Node& target, Bundle& bundle, std::shared_ptr<const AnimationAsset> asset,
                          int timeline_id) {
  return target.GetOrAdd<Animator>().SetTimeline(
      std::move(asset), timeline_id,
      [&](const std::string& name) { return bundle.Load<Sprite>(name); });
}

}  // namespace dovra
