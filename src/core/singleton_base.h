#pragma once

#include <memory>

#include "engine/type_name.h"
#include "platform/log.h"

namespace dovra {

// A plain object that is made when it is first asked for.
template <class T>
class SingletonBase {
 public:
  virtual ~SingletonBase() = default;

  static std::shared_ptr<T> instance() {
    if (instance_) return instance_;
    Log("Create SingletonBase Instance : {0}", TypeName(typeid(T)));
    const auto made = instance_ = std::make_shared<T>();
    static_cast<SingletonBase&>(*made).Initialize();
    return made;
  }

  // The next use makes a new one.
  virtual void finalize() { instance_.reset(); }

 protected:
  virtual void Initialize() {}

 private:
  static inline std::shared_ptr<T> instance_;
};

}  // namespace dovra
