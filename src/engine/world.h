#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace dovra {

namespace platform {
struct DrawList;
struct InputEvent;
}  // namespace platform

class Input;
class Scheduler;

// The loaded scenes and the frame loop over them. There is one at a time.
class World {
 public:
  using SceneBuilder = Callback<std::unique_ptr<Node>()>;

  World();
  ~World();

  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(const std::string& name) const;
  // Builds a registered scene over the loaded ones and wakes it. Throws for an unknown name.
  Node& LoadScene(const std::string& name);
  // The same for content that is built already. Gives the scene's root, as large as the canvas.
  Node& LoadScene(std::string name, std::unique_ptr<Node> content);
  void UnloadScene(const std::string& name);
  bool IsSceneLoaded(const std::string& name) const;
  // The roots, each named after its scene, in the order of loading.
  const std::vector<std::unique_ptr<Node>>& scenes() const { return scenes_; }

  // The first such component of any loaded scene.
  template <class T>
  Ref<T> Find() const {
    for (const auto& scene : scenes_) {
      if (Ref<T> found = scene->GetInChildren<T>()) return found;
    }
    return nullptr;
  }

  // Pointer and text events take effect in the next Step, application events at once.
  void Post(const platform::InputEvent& event);
  // One frame: input, start hooks, updates, tasks, late updates, layout, destruction.
  void Step();
  void Draw(platform::DrawList& list, float pixels_per_unit) const;

  Input& input() { return *input_; }
  Scheduler& scheduler() { return *scheduler_; }
  long frame_count() const { return frame_count_; }

 private:
  friend class Component;
  friend class Node;

  void Register(Component& component) { components_.push_back(&component); }
  // Keeps a destroyed object's memory until the end of the frame: its code may still be running.
  static void Bury(std::unique_ptr<Object> object);
  void ForEachComponent(auto&& call);
  void FreeDestroyed();

  std::vector<std::pair<std::string, SceneBuilder>> builders_;
  std::vector<std::unique_ptr<Node>> scenes_;
  std::vector<Component*> components_;  // in the order of waking
  std::vector<std::unique_ptr<Object>> destroyed_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Input> input_;
  long frame_count_ = 0;
};

// Throws when there is none.
World& world();

}  // namespace dovra
