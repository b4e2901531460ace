#pragma once

#include "engine/animation/animator.h"
#include "engine/node.h"

// Listens to the frame events of an animation. A node without one is ignored.
namespace dovra::ClipEventUtility {

using Handler = decltype(Animator::on_frame_event)::Listener;

inline void SetDispatchEvent(const Node& object, Handler handler) {
  if (Animator* clip = object.Find<Animator>()) clip->on_frame_event.Add(std::move(handler));
}

inline void ClearDispatchEvent(const Node& object) {
  if (Animator* clip = object.Find<Animator>()) clip->on_frame_event.Clear();
}

}  // namespace dovra::ClipEventUtility
