#include "core/canvas_camera_setter.h"

#include "engine/world.h"

namespace dovra {
namespace {

Ref<Camera> MainCamera() {
  for (const auto& scene : world().scenes()) {
    const Ref<Node> node = scene->Find("MainCamera");
    if (node && node->active_in_hierarchy()) return node->Get<Camera>();
  }
  return nullptr;
}

}  // namespace

void CanvasCameraSetter::Start() {
  const Ref<Camera> main = MainCamera();
  if (!main) return;
  node().Get<Canvas>()->SetCamera(main);
  if (disposeCamera_ && disposeCamera_ != main) disposeCamera_->node().Destroy();
}

}  // namespace dovra
