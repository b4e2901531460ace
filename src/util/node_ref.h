#pragma once

#include "engine/node.h"

namespace dovra {

// A parameter that takes a node or any component of it, as a Ref, a pointer or a reference.
class NodeRef : public Ref<Node> {
 public:
  NodeRef() = default;
  NodeRef(std::nullptr_t) {}
  NodeRef(Node* node) : Ref(node) {}
  NodeRef(Node& node) : Ref(node) {}
  NodeRef(const Component* component) : Ref(component ? &component->node() : nullptr) {}
  NodeRef(const Component& component) : NodeRef(&component) {}
  template <class T>
  NodeRef(const Ref<T>& target) : NodeRef(target.get()) {}
};

}  // namespace dovra
