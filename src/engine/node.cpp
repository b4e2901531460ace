/*
 * Keeps the scene tree, in which a parent's list owns each child and parent_ points back. Moving a
 * node is Release and then AddChild, which brings live_ in line with the new place; components are
 * synced only where that flag changes, so a move between two live parents syncs none. Hooks may
 * destroy or move nodes, which is why lists of Refs are made before they run and each Ref is
 * checked.
 */
#include "engine/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/world.h"

namespace dovra {

// A detached node looks parentless from outside, though parent_ still leads to its shelf.
Ref<Node> Node::parent() const {
  return parent_ && parent_->role_ != Role::Shelf ? parent_ : nullptr;
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
  Node& added = *children_.emplace_back(std::move(child));
  // Set first, since RefreshActivation reads the parent's live_.
  added.parent_ = this;
  added.MarkLayoutDirty();
  added.RefreshActivation();
  // A hook that is still running on a destroyed node must not leave live children behind.
  if (!alive()) added.Destroy();
  return added;
}

// Leaves live_ as it was; AddChild settles it at the new place.
std::unique_ptr<Node> Node::Release() {
  if (!parent_) throw std::logic_error("the node '" + name_ + "' is in no tree");
  MarkLayoutDirty();
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + sibling_index();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

void Node::SetParent(Node& parent, bool keep_world_position) {
  // Code that still runs on a destroyed node must not carry it back into a live tree.
  if (!alive()) return;
  // Also refuses the node itself. A loop would own itself, cut off from every root.
  if (parent.IsWithin(*this)) throw std::logic_error("a node cannot be put under itself");
  const Vec2 position = world_position();
  parent.AddChild(Release());
  if (keep_world_position) SetWorldPosition(position);
}

void Node::Detach() {
  if (!alive()) return;
  // Climbs by parent_, which passes through a shelf too, so a node that is already detached finds
  // the same shelf again.
  Node* root = this;
  while (root->parent_) root = root->parent_;
  for (const auto& child : root->children_) {
    if (child->role_ == Role::Shelf) return SetParent(*child);
  }
  auto shelf = std::make_unique<Node>("Detached");
  shelf->role_ = Role::Shelf;
  shelf->active_ = false;
  SetParent(root->AddChild(std::move(shelf)));
}

void Node::Destroy() {
  // A hook that calls Destroy on the same node again returns here.
  if (std::exchange(destroying_, true)) return;
  // With destroying_ set nothing in the subtree is live, so its components are synced as inactive
  // before the first NotifyDestroy. The tree is marked destroyed only after these hooks, so that
  // they can still use and rescue what is in it.
  RefreshActivation();
  std::vector<Ref<Component>> components;
  CollectComponents(components);
  for (const Ref<Component>& component : components) {
    // An earlier hook may have moved it to safety.
    if (component && component->node_->IsWithin(*this)) component->NotifyDestroy();
  }
  MarkTreeDestroyed();
  if (parent_) World::Bury(Release());
}

void Node::DestroyChildren() {
  std::vector<Ref<Node>> doomed;
  // Destroy takes each child out of children_, so the loop needs a list of its own.
  for (const auto& child : children_) doomed.emplace_back(*child);
  for (const Ref<Node>& child : doomed) {
    if (child) child->Destroy();
  }
}

void Node::MarkTreeDestroyed() {
  destroying_ = true;
  MarkDestroyed();
  for (const auto& component : components_) {
    component->destroying_ = true;
    component->MarkDestroyed();
  }
  for (const auto& child : children_) child->MarkTreeDestroyed();
}

void Node::CollectComponents(std::vector<Ref<Component>>& found) const {
  for (const auto& component : components_) found.emplace_back(*component);
  for (const auto& child : children_) child->CollectComponents(found);
}

int Node::sibling_index() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin();
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  // Puts parent_ back by hand instead of calling AddChild, so no activation runs. The index counts
  // without the node: in A, B, C, moving A to 1 gives B, A, C.
  Node& parent = *parent_;
  std::unique_ptr<Node> self = Release();
  parent_ = &parent;
  auto& siblings = parent.children_;
  siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), std::move(self));
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Ref<Node> Node::Find(std::string_view name) {
  if (name_ == name) return this;
  // Depth first: a match deep under the first child comes before the second child itself.
  for (const auto& child : children_) {
    if (Ref<Node> found = child->Find(name)) return found;
  }
  return nullptr;
}

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  MarkLayoutDirty();
  RefreshActivation();
}

// The whole subtree changes before any hook runs, so hooks see one consistent state.
void Node::RefreshActivation() {
  std::vector<Ref<Component>> changed;
  CollectChanged(changed);
  for (const Ref<Component>& component : changed) {
    if (component) component->Sync();
  }
}

void Node::CollectChanged(std::vector<Ref<Component>>& changed) {
  const bool in_scene = parent_ ? parent_->live_ : role_ == Role::SceneRoot;
  const bool live = in_scene && active_ && !destroying_;
  // Nodes below depend on this one through live_ alone, so an unchanged flag ends the walk.
  if (live_ == live) return;
  live_ = live;
  for (const auto& component : components_) {
    // Tasks stop here, in the whole subtree, before RefreshActivation syncs the first component.
    if (!live) component->StopAllTasks();
    changed.emplace_back(*component);
  }
  for (const auto& child : children_) child->CollectChanged(changed);
}

void Node::Add(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  // Sync comes last, when the component already knows its node.
  added.node_ = this;
  MarkLayoutDirty();
  added.Sync();
}

void Node::Remove(Component& component) {
  // The component has to be one of this node's.
  const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
  std::unique_ptr<Component> removed = std::move(*place);
  components_.erase(place);
  MarkLayoutDirty();
  World::Bury(std::move(removed));
}

}  // namespace dovra
