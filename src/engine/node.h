#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"

namespace dovra {

namespace ui {
class DrawCache;
}

// What a node asks of the layout.
struct LayoutHints {
  Vec2 size{-1, -1};        // 0 or more fixes an axis; otherwise the content decides
  Vec2 min_size;            // for an axis that the content decides
  float grow = 0;           // its share of the room left over in a row or column
  bool floating = false;    // placed by its own anchors, even inside a row or column
  bool fit_width = false;   // where no parent sizes it, it takes its preferred width
  bool fit_height = false;  // and height
};

// An object of the scene tree: a rectangle in its parent, with children and components.
// Its own units have their origin at the pivot, with y up.
class Node final : public Object {
 public:
  explicit Node(std::string name = "") : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Tree

  Ref<Node> parent() const;
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  Node& AddChild(std::unique_ptr<Node> child);
  Node& AddChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }
  // Becomes the last child of `parent`, whose scene then owns it.
  void SetParent(Node& parent, bool keep_world_position = false);
  // Leaves the tree but stays with its scene, inactive, until SetParent brings it back.
  void Detach();
  // Every Ref to it and to what is under it reads null from now on.
  void Destroy();
  void DestroyChildren();
  int sibling_index() const;
  void SetSiblingIndex(int index);  // clamped
  bool IsWithin(const Node& ancestor) const;
  // This node or the first one under it with that name.
  Ref<Node> Find(std::string_view name);

  bool active() const { return active_; }
  bool active_in_hierarchy() const { return live_; }
  void SetActive(bool active);

  // Components

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  void Add(std::unique_ptr<Component> component);
  template <class T, class... A>
  T& Add(A&&... args) {
    T* const component = new T(std::forward<A>(args)...);
    Add(std::unique_ptr<Component>(component));
    return *component;
  }
  // T may be any base of the component. Gives null when there is none.
  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> Get() const {
    return Find<T>();
  }
  template <class T>
  T& GetOrAdd() {
    T* const found = Find<T>();
    return found ? *found : Add<T>();
  }
  // Both begin with this node, and take inactive ones too.
  template <class T>
  Ref<T> GetInChildren() const {
    if (T* found = Find<T>()) return found;
    for (const auto& child : children_) {
      if (Ref<T> found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> GetInParents() const {
    if (T* found = Find<T>()) return found;
    return parent_ ? parent_->GetInParents<T>() : nullptr;
  }

  // Placement. Anchors are fractions of the parent's rectangle, the pivot a fraction of its own.

  Vec2 anchor_min() const { return anchor_min_; }
  Vec2 anchor_max() const { return anchor_max_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchored_position() const { return anchored_position_; }
  Vec2 size_delta() const { return size_delta_; }
  Vec2 scale() const { return scale_; }
  // Degrees. z turns counter-clockwise; x and y foreshorten, like a card that is turned over.
  Vec3 rotation() const { return rotation_; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position) {
    if (std::exchange(anchored_position_, position) != position) MarkDrawChanged();
  }
  void SetSizeDelta(Vec2 size);
  void SetScale(Vec2 scale) {
    if (std::exchange(scale_, scale) != scale) MarkDrawChanged();
  }
  void SetRotation(Vec3 degrees) {
    if (std::exchange(rotation_, degrees) != degrees) MarkDrawChanged();
  }
  // Covers the parent but for the margins.
  void Stretch(const Insets& margins = {});

  Vec2 size() const;
  Rect rect() const { return RectOfSize(size()); }
  Vec2 local_position() const;
  void SetLocalPosition(Vec2 position);
  // World space is canvas space, but for what a camera shows.
  Vec2 world_position() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 position);
  Affine WorldTransform() const;

  // For walks of the tree, which know the parent's rectangle already.
  Rect RectIn(const Rect& parent_rect) const;
  Affine TransformIn(const Rect& parent_rect) const;

  // Layout

  const LayoutHints& hints() const { return hints_; }
  LayoutHints& EditHints();
  void MarkLayoutDirty();

  // Drawing. Whatever may change how the node or one under it looks marks it and its parents, so
  // that a DrawCache above knows when what it keeps is out of date.

  bool draw_changed() const { return draw_changed_; }
  void MarkDrawChanged();
  // Clears the mark of the node and of all under it, active or not.
  void ForgetDrawChanges();
  // The enabled cache that keeps what the node and all under it draw, if there is one.
  ui::DrawCache* draw_cache() const { return draw_cache_; }
  void SetDrawCache(ui::DrawCache* cache) { draw_cache_ = cache; }

 private:
  friend class Component;
  friend class World;
  friend class LayoutPass;

  enum class Role { Plain, SceneRoot, Shelf };

  Rect ParentRect() const { return parent_ ? parent_->rect() : Rect{}; }
  Rect RectOfSize(Vec2 size) const { return {-pivot_ * size, size - pivot_ * size}; }
  Vec2 PositionIn(const Rect& parent_rect) const;
  std::unique_ptr<Node> Release();
  void Remove(Component& component);
  void RefreshActivation();
  void CollectChanged(std::vector<Ref<Component>>& changed);
  void CollectComponents(std::vector<Ref<Component>>& found) const;
  void MarkTreeDestroyed();

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Role role_ = Role::Plain;
  bool active_ = true;
  bool live_ = false;
  bool destroying_ = false;

  Vec2 anchor_min_{0.5f, 0.5f};
  Vec2 anchor_max_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchored_position_;
  Vec2 size_delta_;
  Vec2 scale_{1, 1};
  Vec3 rotation_;

  LayoutHints hints_;
  bool layout_dirty_ = true;
  Rect laid_out_rect_;
  // A marked node's parents are all marked too.
  bool draw_changed_ = true;
  ui::DrawCache* draw_cache_ = nullptr;
};

}  // namespace dovra
