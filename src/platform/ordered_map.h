#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <memory_resource>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace dovra {

// A map that is walked in the order of insertion. References to its values stay valid until their
// own entry is erased.
//
// Each entry is one node of a search tree that also links the entries in their order, so that an
// entry costs one allocation: the master data makes tens of thousands of them in one load, all from
// one arena. A map made with a memory resource takes its nodes from there, and hands the resource
// on to the maps among its values; the plain one takes them from the default resource.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<const Key, Value>;
  using allocator_type = std::pmr::polymorphic_allocator<>;

 private:
  struct Link {
    mutable const Link* prev = this;
    mutable const Link* next = this;
  };
  struct Node : Link {
    using allocator_type = OrderedMap::allocator_type;
    template <class... V>
    Node(std::allocator_arg_t, const allocator_type& allocator, const Key& key, V&&... value)
        : entry(std::make_obj_using_allocator<value_type>(
              allocator, std::piecewise_construct, std::forward_as_tuple(key),
              std::forward_as_tuple(std::forward<V>(value)...))) {}
    mutable value_type entry;  // the tree orders by the key, which stays const
  };
  // Only finding needs the tree's order, so texts go by their length first: that is cheaper to
  // compare, and keys made from rising numbers then come in rising order as well.
  static bool Before(const Key& a, const Key& b) {
    if constexpr (std::is_same_v<Key, std::string>) {
      if (a.size() != b.size()) return a.size() < b.size();
    }
    return a < b;
  }
  struct Less {
    using is_transparent = void;
    bool operator()(const Node& a, const Node& b) const {
      return Before(a.entry.first, b.entry.first);
    }
    bool operator()(const Key& a, const Node& b) const { return Before(a, b.entry.first); }
    bool operator()(const Node& a, const Key& b) const { return Before(a.entry.first, b); }
  };

  template <bool kConst>
  class Iterator {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = OrderedMap::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<kConst, const value_type&, value_type&>;
    using pointer = std::conditional_t<kConst, const value_type*, value_type*>;

    Iterator() = default;
    explicit Iterator(const Link* at) : at_(at) {}
    operator Iterator<true>() const { return Iterator<true>(at_); }

    reference operator*() const { return static_cast<const Node*>(at_)->entry; }
    pointer operator->() const { return &**this; }
    Iterator& operator++() {
      at_ = at_->next;
      return *this;
    }
    Iterator operator++(int) { return Iterator(std::exchange(at_, at_->next)); }
    Iterator& operator--() {
      at_ = at_->prev;
      return *this;
    }
    Iterator operator--(int) { return Iterator(std::exchange(at_, at_->prev)); }
    bool operator==(const Iterator&) const = default;

   private:
    const Link* at_ = nullptr;
  };

 public:
  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;

  OrderedMap() = default;
  explicit OrderedMap(const allocator_type& allocator) : index_(allocator) {}
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
  }
  // A copy takes the default resource, unless it is told another.
  OrderedMap(const OrderedMap& other, const allocator_type& allocator = {}) : index_(allocator) {
    for (const auto& [key, value] : other) Add(key, value);
  }
  // The tree hands its nodes over whole, so only the ends of the order need mending.
  OrderedMap(OrderedMap&& other) noexcept : index_(std::move(other.index_)) { TakeOrder(other); }
  // Into another resource the entries move one by one.
  OrderedMap(OrderedMap&& other, const allocator_type& allocator) : index_(allocator) {
    TakeAll(other);
  }
  // The map keeps its resource.
  OrderedMap& operator=(OrderedMap other) {
    clear();
    TakeAll(other);
    return *this;
  }
  ~OrderedMap() = default;

  // False, and nothing changes, when the key is taken.
  bool Add(const Key& key, Value value) {
    const std::size_t before = size();
    Emplace(key, std::move(value));
    return size() > before;
  }

  // Null when the key is absent.
  Value* Find(const Key& key) {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->entry.second;
  }
  const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

  // A copy of the value, or the fallback when the key is absent.
  Value Get(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  Value& operator[](const Key& key) { return Emplace(key); }

  bool erase(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return false;
    found->prev->next = found->next;
    found->next->prev = found->prev;
    index_.erase(found);
    return true;
  }
  void clear() {
    index_.clear();
    order_.prev = order_.next = &order_;
  }

  allocator_type get_allocator() const { return index_.get_allocator(); }
  bool contains(const Key& key) const { return index_.contains(key); }
  bool empty() const { return index_.empty(); }
  std::size_t size() const { return index_.size(); }
  iterator begin() { return iterator(order_.next); }
  iterator end() { return iterator(&order_); }
  const_iterator begin() const { return const_iterator(order_.next); }
  const_iterator end() const { return const_iterator(&order_); }

 private:
  // The key's value, made from `value` when the key is new. Keys mostly come in rising order, and
  // then the end of the tree is the place, without a search.
  template <class... V>
  Value& Emplace(const Key& key, V&&... value) {
    auto place = index_.end();
    if (!index_.empty() && !Before(std::prev(place)->entry.first, key)) {
      place = index_.lower_bound(key);
      if (place != index_.end() && !Before(key, place->entry.first)) return place->entry.second;
    }
    const Node& node = *index_.emplace_hint(place, key, std::forward<V>(value)...);
    node.prev = order_.prev;
    node.next = &order_;
    order_.prev->next = &node;
    order_.prev = &node;
    return node.entry.second;
  }

  // Moves the entries of `other` into this empty map, whole when they share a resource.
  void TakeAll(OrderedMap& other) {
    if (get_allocator() == other.get_allocator()) {
      index_.swap(other.index_);  // this one is empty, so `other` is left empty
      TakeOrder(other);
      return;
    }
    for (auto& [key, value] : other) Emplace(key, std::move(value));
    other.clear();
  }

  // Moves the order of `other`, whose tree this one has taken, onto this one's ends.
  void TakeOrder(OrderedMap& other) {
    other.index_.clear();
    if (other.order_.next == &other.order_) return;
    order_.next = other.order_.next;
    order_.prev = other.order_.prev;
    order_.next->prev = order_.prev->next = &order_;
    other.order_.prev = other.order_.next = &other.order_;
  }

  std::set<Node, Less, std::pmr::polymorphic_allocator<Node>> index_;
  Link order_;  // the ends of the order; its own neighbour when the map is empty
};

}  // namespace dovra
