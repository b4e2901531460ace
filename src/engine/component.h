#pragma once

#include <vector>

#include "engine/callback.h"
#include "engine/frame_clock.h"
#include "engine/task.h"
#include "platform/geometry.h"

namespace dovra {

class Node;
class Widget;
struct ViewState;

// A piece of behaviour or looks on a node.
class Component : public Object {
 public:
  // Throws in the constructor and in Layout(), which run before the component has its node.
  Node& node() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return running_; }
  // Takes only this component off its node.
  void Destroy();

  // Runs the task's first step now. It ends with the node's deactivation, not with SetEnabled.
  // On an inactive node nothing is started.
  TaskHandle StartTask(Task task);
  void StopAllTasks();

  // True for what shapes the picture (graphics, groups, layout), so that a pause can spare it.
  virtual bool is_visual() const { return false; }
  // True for a visual component that marks its node whenever it would draw or affect the view
  // differently, so that a DrawCache above may keep what it drew.
  virtual bool reports_changes() const { return false; }
  // Changes how the node and all under it are drawn and hit.
  virtual void Affect(ViewState&) {}
  // May refuse a pointer, given in the node's own units, that hit the node or one under it.
  virtual bool IsRaycastLocationValid(Vec2) const { return true; }

  // The size that the content asks of the layout, and the placing of the children.
  virtual float PreferredWidth() { return 0; }
  virtual float PreferredHeight(float /*width*/) { return 0; }
  virtual bool arranges_children() const { return false; }
  virtual void ArrangeChildren() {}

 protected:
  // For components that report their changes; it may be called before there is a node.
  void DrawChanged() const;

  // Once, when the node is first active in a loaded scene.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, at the start of a frame after the first OnEnable and before the first Update.
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // Only after an Awake. The nodes that go with this one can still be used here.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class World;

  // Calls the hooks that are due after a change of activation.
  void Sync();
  void NotifyDestroy();

  Node* node_ = nullptr;
  std::vector<TaskHandle> tasks_;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool running_ = false;
  bool destroying_ = false;
};

}  // namespace dovra
