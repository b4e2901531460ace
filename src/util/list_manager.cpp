/*
 * Moves rows between a queue of free ones and two sets in use, an ordered list and a dictionary by
 * key. Take serves both sets, from the queue first and from the template when it is empty, and
 * Release brings rows back. A parent must be set before the first row is taken.
 */
#include "util/list_manager.h"

#include <stdexcept>

#include "util/list_extensions.h"

namespace dovra {
namespace {

// Where every row that is handed out starts.
constexpr Vec2 DEF_SCALE{1, 1};
constexpr Vec2 DEF_POS{};

Node& ResetPlacement(Node& row) {
  row.SetScale(DEF_SCALE);
  row.SetAnchoredPosition(DEF_POS);
  row.MarkLayoutDirty();
  return row;
}

}  // namespace

bool RowPool::SetParent(const NodeRef& parent) {
  if (!parent) return false;
  parent_ = parent;
  return true;
}

bool RowPool::SetChildPrefab(Template row) {
  if (!row) return false;
  childPrefab_ = std::move(row);
  return true;
}

Node& RowPool::Take() {
  // A queued row may have been destroyed meanwhile; its empty Ref is dropped and the next one
  // tried.
  while (!emptyLink_.empty()) {
    if (const Ref<Node> row = Shift(emptyLink_)) {
      row->SetParent(*parent_);
      return ResetPlacement(*row);
    }
  }
  if (!childPrefab_) throw std::logic_error("a list has no template for its rows");
  // Hidden, so that a new row starts inactive like a reused one.
  return ResetPlacement(childPrefab_().Hidden().AddTo(*parent_));
}

Node& RowPool::Append() { return *activeLink_.emplace_back(Take()); }

Node& RowPool::Keyed(const std::string& key) {
  const Ref<Node> held = activeDictionary_.Get(key);
  // Take runs before the key is added, so when it throws no empty entry stays behind.
  if (!held) return *(activeDictionary_[key] = Take());
  if (!held->parent()) held->SetParent(*parent_);
  return ResetPlacement(*held);
}

void RowPool::Release(const Ref<Node>& row) {
  if (!row) return;
  if (IListItemBase* item = row->Find<IListItemBase>()) item->ResetItem();
  row->SetActive(false);
  row->Detach();
  emptyLink_.push_back(row);
}

void RowPool::ReleaseLink(int index) {
  if (activeLink_.empty()) return;
  // at() checks the index before the unchecked erase. The copied Ref keeps hold of the row for
  // Release.
  const Ref<Node> row = activeLink_.at(index);
  activeLink_.erase(activeLink_.begin() + index);
  Release(row);
}

void RowPool::ReleaseDictionaryLink(const std::string& key) {
  const Ref<Node> row = activeDictionary_.Get(key);
  activeDictionary_.erase(key);
  Release(row);
}

void RowPool::ReleaseAllLink() {
  // The list is emptied before the loop, so a ResetItem that calls back into the pool cannot
  // disturb it.
  for (const Ref<Node>& row : std::exchange(activeLink_, {})) Release(row);
  for (const auto& [key, row] : std::exchange(activeDictionary_, {})) Release(row);
}

void RowPool::DestroyAllLink() {
  // Brings the rows in use into the free queue first, so that they are reset and then destroyed
  // with the rest.
  ReleaseAllLink();
  for (const Ref<Node>& row : std::exchange(emptyLink_, {})) {
    if (row) row->Destroy();
  }
}

}  // namespace dovra
