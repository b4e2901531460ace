#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sandbox/server.h"

namespace sandbox {

// The failures that a test has ordered for calls or for downloads, and what has been asked for.
template <class Kind>
class FaultPlan {
 public:
  // An empty name stands for any.
  void Add(const std::string& name, Kind kind, int times, int after) {
    orders_.push_back({name, kind, times, after});
  }
  void Clear() { orders_.clear(); }

  // Notes a request, and tells how it is to fail. The oldest order that applies is used.
  std::optional<Kind> Arrive(const std::string& name) {
    history_.push_back(name);
    for (Order& order : orders_) {
      if (order.times == 0 || (!order.name.empty() && order.name != name)) continue;
      if (order.after > 0) {
        --order.after;
        continue;
      }
      if (order.times != kAlways) --order.times;
      return order.kind;
    }
    return std::nullopt;
  }

  const std::vector<std::string>& history() const { return history_; }

 private:
  struct Order {
    std::string name;
    Kind kind;
    int times;
    int after;
  };

  std::vector<Order> orders_;
  std::vector<std::string> history_;
};

}  // namespace sandbox
