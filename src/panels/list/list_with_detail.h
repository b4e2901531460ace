#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "panels/list/paged_list.h"
#include "panels/list/tab_strip.h"

namespace dovra {

// A paged list of records with one selected and shown in detail, under tabs, with a filter and an
// order: the shape of a list screen. The screen says where the records come from and how one looks
// in a row and in the detail; this keeps the tab, the page and the selection.
//
// The selection is kept by id. When the records are read again, the selected one is looked up
// among them and the detail shown anew, or, when it is gone, nothing is selected any more.
//
//   ListWithDetail<std::shared_ptr<Mail>, MailRow> mails_{12};
//
//   Column(mails_.Tabs({{0, "受信"}, {1, "送信"}}),
//          mails_.Rows({.empty_note = "メールはありません",
//                       .load = Bind(this, &MailPanel::MailsOfTab),   // reads mails_.tab()
//                       .id = [](const std::shared_ptr<Mail>& mail) { return mail->id; },
//                       .fill = Bind(this, &MailPanel::ShowRow),
//                       .detail = Bind(this, &MailPanel::ShowMail),
//                       .on_tap = Bind(this, &MailPanel::OnClick_SelectMail)}),
//          mails_.Pager())
//
//   mails_.SelectTab(0);   // and mails_.Refresh() whenever the store has changed the mails
template <class Entry, class Row, class Key = int>
class ListWithDetail : public Object {
 public:
  using Entries = std::vector<Entry>;

  struct Options {
    int columns = 1;
    std::string empty_note;
    // The records of the current tab as the store has them now, and what tells them apart.
    Callback<Entries()> load;
    Callback<Key(const Entry&)> id;
    // Keeps the records that it passes; then `sort` puts them in order. Either may be left out.
    Callback<bool(const Entry&)> filter;
    Callback<void(Entries&)> sort;
    // Shows a record in a row, which the list then draws selected or not.
    Callback<void(Row&, const Entry&)> fill;
    // Shows the selected record, or with null that there is none.
    Callback<void(const Entry*)> detail;
    // The row's record is a copy, since the handler may read the list anew.
    Callback<void(Row&, Entry)> on_tap;
    // Each page is drawn with no row selected and an empty detail, though the selection stays.
    bool unselected_pages = false;
  };

  explicit ListWithDetail(int page_size) : page_size_(page_size), list_(page_size) {}

  // The rows in a hollow that scrolls; give it a height, or let it grow.
  Widget Rows(Options options) {
    options_ = std::move(options);
    list_.page_built.Add(Bind(this, &ListWithDetail::OnPageBuilt));
    return list_.Rows({.columns = options_.columns,
                       .empty_note = options_.empty_note,
                       .fill = Bind(this, &ListWithDetail::FillRow),
                       .on_tap = Bind(this, &ListWithDetail::TapRow)});
  }
  Widget Pager() { return list_.Pager(); }
  void SetEmptyNote(std::string note) { list_.SetEmptyNote(std::move(note)); }
  // Selecting a tab tells `on_tab` after its first page is shown.
  Widget Tabs(TabStrip::Tabs tabs, Callback<void(int)> on_tab = {},
              RowPool::Template tab_template = {}) {
    on_tab_ = std::move(on_tab);
    if (!tabs.empty()) tab_ = tabs.front().id;
    return Make<TabStrip>(Bind(this, &ListWithDetail::SelectTab), std::move(tabs),
                          std::move(tab_template))
        .Into(tabs_);
  }

  // Shows that tab's records from their first page, with none selected.
  void SelectTab(int id) {
    tab_ = id;
    if (tabs_) tabs_->Select(id);
    selected_.reset();
    Read();
    options_.detail(nullptr);
    list_.ShowFirstPage(std::ssize(entries_));
    on_tab_(id);
  }
  // Reads the records again and shows their first page; the selection stays as it is.
  void Reload() {
    Read();
    list_.ShowFirstPage(std::ssize(entries_));
  }
  // Reads the records again on the same page, or the last one that is left, and finds the
  // selected one again.
  void Refresh() {
    Read();
    if (selected_) {
      const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) {
        return options_.id(entry) == options_.id(*selected_);
      });
      if (found != entries_.end()) {
        selected_ = *found;
      } else {
        selected_.reset();
      }
    }
    list_.ShowSamePage(std::ssize(entries_));
    if (!options_.unselected_pages) options_.detail(selected());
  }
  // Shows no rows, not even the note for an empty list, and nothing selected, until the next read.
  void Clear() {
    entries_.clear();
    selected_.reset();
    list_.Clear();
    options_.detail(nullptr);
  }
  // Both show the first page, and keep the selection.
  void SetFilter(Callback<bool(const Entry&)> filter) {
    options_.filter = std::move(filter);
    Reload();
  }
  void SetSort(Callback<void(Entries&)> sort) {
    options_.sort = std::move(sort);
    Reload();
  }

  void Select(Entry entry) {
    selected_ = std::move(entry);
    Highlight();
    options_.detail(selected());
  }
  void Deselect() {
    selected_.reset();
    Highlight();
    options_.detail(nullptr);
  }

  // Null when none is selected.
  const Entry* selected() const { return selected_ ? &*selected_ : nullptr; }
  bool IsSelected(const Entry& entry) const {
    return selected_ && options_.id(entry) == options_.id(*selected_);
  }
  int tab() const { return tab_; }
  // Those of every page, in their order.
  const Entries& entries() const { return entries_; }
  std::vector<Ref<Row>> rows() const { return list_.rows(); }
  Ref<Node> FirstRow() const { return list_.FirstRow(); }

  // After each page is built, and the detail emptied if `unselected_pages`, with its first row.
  Signal<Ref<Node>> page_built;

 private:
  void Read() {
    entries_ = options_.load();
    if (options_.filter)
      std::erase_if(entries_, [&](const Entry& e) { return !options_.filter(e); });
    options_.sort(entries_);
  }

  void FillRow(Row& row, int index) {
    options_.fill(row, entries_[index]);
    row.SetSelect(!options_.unselected_pages && IsSelected(entries_[index]));
  }

  // The record of a row on the current page.
  const Entry* EntryOf(const Row& row) const {
    const auto shown = rows();
    const auto at = std::ranges::find_if(shown, [&](const Ref<Row>& r) { return r.get() == &row; });
    const auto index = list_.page() * page_size_ + (at - shown.begin());
    if (at == shown.end() || index >= std::ssize(entries_)) return nullptr;
    return &entries_[index];
  }

  void TapRow(Row& row) {
    if (const Entry* entry = EntryOf(row)) options_.on_tap(row, *entry);
  }

  void Highlight() const {
    for (const Ref<Row>& row : rows()) {
      const Entry* entry = EntryOf(*row);
      row->SetSelect(entry && IsSelected(*entry));
    }
  }

  void OnPageBuilt(const Ref<Node>& first_row) {
    if (options_.unselected_pages) options_.detail(nullptr);
    page_built.Fire(first_row);
  }

  int page_size_;
  PagedList<Row> list_;
  Ref<TabStrip> tabs_;
  Options options_;
  Callback<void(int)> on_tab_;
  Entries entries_;
  std::optional<Entry> selected_;
  int tab_ = 0;
};

}  // namespace dovra
