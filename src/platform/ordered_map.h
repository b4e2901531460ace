#pragma once

#include <list>
#include <map>
#include <utility>

namespace dovra {

// A map that is walked in the order of insertion. References to its values stay valid until their
// own entry is erased.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<const Key, Value>;
  using iterator = std::list<value_type>::iterator;
  using const_iterator = std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
  }
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) Add(key, value);
  }
  OrderedMap(OrderedMap&&) = default;
  OrderedMap& operator=(OrderedMap other) {
    entries_.swap(other.entries_);
    index_.swap(other.index_);
    return *this;
  }

  // False, and nothing changes, when the key is taken.
  bool Add(const Key& key, Value value) {
    const std::size_t before = size();
    Emplace(key, std::move(value));
    return size() > before;
  }

  // Null when the key is absent.
  Value* Find(const Key& key) {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->second;
  }
  const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

  // A copy of the value, or the fallback when the key is absent.
  Value Get(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  Value& operator[](const Key& key) { return Emplace(key); }

  bool erase(const Key& key) {
    const auto node = index_.extract(key);
    if (node) entries_.erase(node.mapped());
    return !node.empty();
  }
  void clear() {
    index_.clear();
    entries_.clear();
  }

  bool contains(const Key& key) const { return index_.contains(key); }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  // The key's value, made from `value` when the key is new. Keys mostly come in rising order, and
  // then the hint spares the search.
  template <class... V>
  Value& Emplace(const Key& key, V&&... value) {
    iterator& entry = index_.try_emplace(index_.end(), key)->second;
    if (index_.size() > entries_.size()) {
      entry = entries_.emplace(entries_.end(), key, Value(std::forward<V>(value)...));
    }
    return entry->second;
  }

  std::list<value_type> entries_;
  std::map<Key, iterator> index_;
};

}  // namespace dovra
