#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/ui/widget.h"
#include "platform/ordered_map.h"
#include "util/node_ref.h"

namespace dovra {

// A row component that also derives from this is reset when its row is released.
class IListItemBase {
 public:
  virtual ~IListItemBase() = default;
  virtual void ResetItem() = 0;
};

// The half of ListManager that does not depend on the kind of row.
class RowPool {
 public:
  using Template = Callback<Widget()>;

  explicit RowPool(const NodeRef& parent = {}, Template row = {})
      : parent_(parent), childPrefab_(std::move(row)) {}

  // Both give false, and change nothing, for a missing argument.
  bool SetParent(const NodeRef& parent);
  bool SetChildPrefab(Template row);

  // Does nothing when the list is empty, and throws for any other index outside it.
  void ReleaseLink(int index);
  void ReleaseDictionaryLink(const std::string& key);
  void ReleaseAllLink();
  void DestroyAllLink();

  // The free rows and those in the list; keyed rows are not counted.
  int listCount() const { return static_cast<int>(emptyLink_.size() + activeLink_.size()); }
  // Those in the list.
  int activeCount() const { return static_cast<int>(activeLink_.size()); }

 protected:
  Node& Append();
  Node& Keyed(const std::string& key);

  Ref<Node> parent_;
  Template childPrefab_;
  std::deque<Ref<Node>> emptyLink_;
  std::vector<Ref<Node>> activeLink_;
  OrderedMap<std::string, Ref<Node>> activeDictionary_;

 private:
  Node& Take();
  void Release(const Ref<Node>& row);
};

// The rows of one list, kept for reuse. Row is the component that the caller works with, or Node.
// Without a template of its own the pool builds its rows with Make<Row>().
//
//   rows_.SetParent(content_);
//   const Ref<ItemRow> row = rows_.GetEmptyChildTail();
//   row->SetItem(item);
//   SetActiveSafe(row, true);  // rows are handed out inactive
template <class Row = Node>
class ListManager : public RowPool {
 public:
  using RowPool::RowPool;

  Ref<Row> GetEmptyChildTail() { return RowOf(Ready().Append()); }
  // First on screen, but last in the list.
  Ref<Row> GetEmptyChildHead() {
    Node& row = Ready().Append();
    row.SetSiblingIndex(0);
    return RowOf(row);
  }
  // The row that is held under `key`, or a new one.
  Ref<Row> GetEmptyChildDictionary(const std::string& key) { return RowOf(Ready().Keyed(key)); }
  // Null when the key is not held.
  Ref<Row> GetChildDictionary(const std::string& key) const {
    return RowOf(activeDictionary_.Get(key));
  }

  // These give copies, so rows may be released on the way through them.

  // The rows of the list, in the order in which they were taken.
  std::vector<Ref<Row>> GetActiveList() const {
    std::vector<Ref<Row>> rows;
    for (const Ref<Node>& row : activeLink_) Collect(row, rows);
    return rows;
  }
  OrderedMap<std::string, Ref<Row>> GetActiveDictionary() const {
    OrderedMap<std::string, Ref<Row>> rows;
    for (const auto& [key, row] : activeDictionary_) rows.Add(key, RowOf(row));
    return rows;
  }
  // The rows of the list, the free ones, then the keyed ones.
  std::vector<Ref<Row>> GetAllList() const {
    std::vector<Ref<Row>> rows = GetActiveList();
    for (const Ref<Node>& row : emptyLink_) Collect(row, rows);
    for (const auto& [key, row] : activeDictionary_) Collect(row, rows);
    return rows;
  }

 private:
  // Not in the constructor, so that a header can get by with a declaration of Row.
  ListManager& Ready() {
    if constexpr (std::is_default_constructible_v<Row> && requires(Row& row) { row.Layout(); }) {
      if (!childPrefab_) childPrefab_ = [] { return Make<Row>(); };
    }
    return *this;
  }

  static Ref<Row> RowOf(const Ref<Node>& row) {
    if constexpr (std::is_same_v<Row, Node>) {
      return row;
    } else {
      return row ? row->GetInChildren<Row>() : nullptr;
    }
  }

  static void Collect(const Ref<Node>& node, std::vector<Ref<Row>>& rows) {
    if (Ref<Row> row = RowOf(node)) rows.push_back(std::move(row));
  }
};

}  // namespace dovra
