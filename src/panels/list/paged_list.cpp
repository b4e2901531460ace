/*
 * Draws one page at a time of a list whose entries the owner keeps, in rows taken from a pool.
 * ShowFirstPage and ShowSamePage end in ShowPage, which is also what the page control is given to
 * call; it lets the old rows go and fills new ones up to the stored count. Frame and Pager set the
 * references that these calls use, so both must have run before a page is shown.
 */
#include "panels/list/paged_list.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "skin/kit.h"
#include "util/paging_set_script.h"

namespace dovra {

Widget PagedListBase::Frame(int columns, std::string empty_note) {
  using namespace skin;
  Widget grid = Grid(columns).Named("rows");
  pool().SetParent(grid.node());
  return Inset(Stack(Scroll(std::move(grid)).Into(FIELD(scroll_)),
                     Column(Art("art/mascot"),
                            CenteredLabel(std::move(empty_note), kCaption).Into(FIELD(emptyText_)))
                         .Spacing(4)
                         .At(kCenter)
                         .Hidden()
                         .Into(FIELD(emptyNote_))));
}

Widget PagedListBase::Pager() {
  Widget pager = Make<PagingSetScript>().Into(FIELD(pagingSet_));
  pagingSet_->PagingInit(page_size_, Bind(this, &PagedListBase::ShowPage));
  return pager;
}

int PagedListBase::page() const { return pagingSet_->NowPageInd(); }

Ref<Node> PagedListBase::FirstRow() const {
  const auto& rows = scroll_->content().children();
  return rows.empty() ? nullptr : Ref<Node>(*rows.front());
}

void PagedListBase::ScrollToRow(const Node& row) const { scroll_->ShowChild(row); }

void PagedListBase::ShowFirstPage(int count) {
  pagingSet_->ResetPage();
  ShowSamePage(count);
}

void PagedListBase::ShowSamePage(int count) {
  count_ = count;
  pagingSet_->PagingSetting(count);
  // The page is asked for only once the control has the new count: at 12 a page, page 2 of 25
  // entries is gone when 24 are left.
  ShowPage(page());
}

void PagedListBase::Clear() {
  count_ = 0;
  pool().ReleaseAllLink();
  pagingSet_->PagingSetting(0);
  emptyNote_->SetActive(false);
}

void PagedListBase::SetEmptyNote(std::string note) { emptyText_->SetText(std::move(note)); }

void PagedListBase::ShowPage(int page) {
  pool().ReleaseAllLink();
  for (int index = 0; index < leading_; ++index) AddLeadingRow(index);
  // Indexes run through the whole list, so page 2 of 30 entries at 12 a page fills 24 to 29.
  // Leading rows take no place from them.
  const int first = page * page_size_;
  for (int index = first; index < std::min(first + page_size_, count_); ++index) AddRow(index);
  emptyNote_->SetActive(count_ == 0 && leading_ == 0);
  scroll_->SetPosition(0);
  page_built.Fire(FirstRow());
}

}  // namespace dovra
