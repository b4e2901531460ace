/*
 * Keeps a scrolling column of pooled rows, in which a new line takes an empty row at the end.
 */
#include "panels/list/chat_log.h"

#include "engine/ui/scroll_view.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

ChatLog::ChatLog(RowPool::Template row, int max_lines)
    : max_lines_(max_lines), rows_({}, std::move(row)) {}

Widget ChatLog::Layout() {
  Widget column = Column().Along(Placing::Start).Spacing(8).Padding(8, 8);
  rows_.SetParent(column.node());
  return Scroll(std::move(column)).Into(scroll_);
}

Node& ChatLog::AppendRow() {
  // Frees the top row before one is taken, so the count stays within the limit: with 100 lines
  // shown, the next leaves 100.
  if (rows_.activeCount() >= max_lines_) rows_.ReleaseLink(0);
  Node& row = *rows_.GetEmptyChildTail();
  row.SetActive(true);
  scroll_->KeepAtEnd();
  return row;
}

void ChatLog::Clear() {
  rows_.ReleaseAllLink();
  scroll_->SetPosition(0);
}

}  // namespace dovra
