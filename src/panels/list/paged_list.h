#pragma once

#include <string>
#include <vector>

#include "engine/signal.h"
#include "util/list_manager.h"

namespace dovra {

class PagingSetScript;
namespace ui {
class ScrollView;
class Text;
}  // namespace ui

// The half of PagedList that does not depend on the kind of row.
class PagedListBase : public Object {
 public:
  // The page control. Put it anywhere in the layout that holds the rows.
  Widget Pager();

  // Both show a page of a list of `count` entries.
  void ShowFirstPage(int count);
  // Stays on the current page, or goes to the last one that is left.
  void ShowSamePage(int count);
  // Shows nothing, not even the note for an empty list.
  void Clear();
  // What the list says while it is empty.
  void SetEmptyNote(std::string note);
  // Rows that come first on every page, before the page's entries, filled by `fill_leading`. They
  // count for no page. Takes effect at the next page that is shown.
  void SetLeadingRows(int count) { leading_ = count; }

  int page() const;
  // The first row on screen, null while the page is empty.
  Ref<Node> FirstRow() const;
  // Scrolls the page until the row is in view.
  void ScrollToRow(const Node& row) const;

  // After each page is built, with its first row.
  Signal<Ref<Node>> page_built;

 protected:
  explicit PagedListBase(int page_size) : page_size_(page_size) {}

  Widget Frame(int columns, std::string empty_note);
  virtual RowPool& pool() = 0;
  virtual void AddRow(int index) = 0;
  virtual void AddLeadingRow(int index) = 0;

 private:
  void ShowPage(int page);

  int page_size_;
  int count_ = 0;
  int leading_ = 0;
  Ref<ui::ScrollView> scroll_;
  Ref<Node> emptyNote_;
  Ref<ui::Text> emptyText_;
  Ref<PagingSetScript> pagingSet_;
};

// A list that shows its entries a page at a time, in pooled rows. The panel keeps the entries; the
// list knows only how many there are.
//
//   PagedList<MailRow> list_{12};
//
//   Column(list_.Rows({.columns = 2,
//                      .empty_note = "メールはありません",
//                      .fill = Bind(this, &MailPanel::ShowMail),
//                      .on_tap = Bind(this, &MailPanel::OnClick_SelectMail)}).Height(360),
//          list_.Pager())
//
//   list_.ShowFirstPage(std::ssize(mails_));
template <class Row>
class PagedList : public PagedListBase {
 public:
  struct Options {
    int columns = 1;
    std::string empty_note;
    // Shows the entry with that index in a row.
    Callback<void(Row&, int)> fill;
    // Shows the leading row with that index; see SetLeadingRows.
    Callback<void(Row&, int)> fill_leading;
    // For rows that are a SimpleIdButton. It may show another page, or clear the list.
    Callback<void(Row&)> on_tap;
  };

  explicit PagedList(int page_size) : PagedListBase(page_size) {}

  // The rows in a hollow, which scrolls when they do not fit. Give it a height, or let it grow.
  Widget Rows(Options options) {
    fill_ = std::move(options.fill);
    fill_leading_ = std::move(options.fill_leading);
    rows_.SetChildPrefab(Bind(this, [on_tap = options.on_tap] { return MakeRow(on_tap); }));
    return Frame(options.columns, std::move(options.empty_note));
  }

  // Those of the current page.
  std::vector<Ref<Row>> rows() const { return rows_.GetActiveList(); }
  // Draws this row selected, and no other.
  void Highlight(const Row* chosen) const {
    for (const Ref<Row>& row : rows()) row->SetSelect(row.get() == chosen);
  }

 private:
  static Widget MakeRow(Callback<void(Row&)> on_tap) {
    Widget widget = Make<Row>();
    if constexpr (requires(Row& row) { row.targetButton(); }) {
      Row* const row = widget.node().template Find<Row>();
      if (on_tap) row->targetButton()->on_click.Add(Bind(row, [=] { on_tap(*row); }));
    }
    return widget;
  }

  RowPool& pool() override { return rows_; }
  void AddRow(int index) override { Fill(fill_, index); }
  void AddLeadingRow(int index) override { Fill(fill_leading_, index); }
  void Fill(const Callback<void(Row&, int)>& fill, int index) {
    Row& row = *rows_.GetEmptyChildTail();
    row.node().SetActive(true);
    fill(row, index);
  }

  ListManager<Row> rows_;
  Callback<void(Row&, int)> fill_;
  Callback<void(Row&, int)> fill_leading_;
};

}  // namespace dovra
