#pragma once

#include <deque>

#include "engine/ui/widget.h"

namespace dovra {

// Hidden room objects, reused in the order in which they came back.
template <class T>
class ObjectPool {
 public:
  // A shown object; a new one under `parent` when none is in stock.
  Ref<T> Take(Node& parent) {
    if (stock_.empty()) return Make<T>().AddTo(parent).template Get<T>();
    const Ref<T> object = stock_.front();
    stock_.pop_front();
    object->node().SetActive(true);
    return object;
  }

  void Return(Ref<T> object) {
    object->node().SetActive(false);
    stock_.push_back(object);
  }

 private:
  std::deque<Ref<T>> stock_;
};

}  // namespace dovra
