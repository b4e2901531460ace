#pragma once

#include <vector>

#include "util/list_manager.h"

namespace dovra {

namespace ui {
class ScrollView;
}

// The lines of a conversation in pooled rows, oldest at the top. A new line goes at the bottom, and
// the log follows it: once laid out it shows the newest line, however tall the rows turn out, until
// the player scrolls back. When the log is full, the oldest line gives its row to the new one.
//
//   Make<ChatLog>(Bind(this, &ChatView::MakeLine)).Into(FIELD(log_))
//   log_->Append<ChatLogItem>()->SetView(line);
class ChatLog : public Component {
 public:
  static constexpr int kMaxLines = 100;

  explicit ChatLog(RowPool::Template row, int max_lines = kMaxLines);
  Widget Layout();

  // A row for a new line, shown and last.
  template <class Row = Node>
  Ref<Row> Append() {
    Node& row = AppendRow();
    if constexpr (std::is_same_v<Row, Node>) {
      return row;
    } else {
      return row.GetInChildren<Row>();
    }
  }
  void Clear();
  // Oldest first.
  std::vector<Ref<Node>> lines() const { return rows_.GetActiveList(); }
  ui::ScrollView& scroll() const { return *scroll_; }

 private:
  Node& AppendRow();

  int max_lines_;
  ListManager<> rows_;
  Ref<ui::ScrollView> scroll_;
};

}  // namespace dovra
