/*
 * Fills, selects and empties one mail row, which holds on to its mail so that it can later be
 * matched by id.
 */
#include "home/post/post_list_item.h"

#include <algorithm>

#include "net/trn/mail.h"
#include "platform/format.h"
#include "platform/unicode.h"

namespace dovra {

// The limit counts UTF-16 units, so a character outside the basic plane counts as two. A message
// of 16 units is shown whole; one of 17 is cut to 16 and gets the dots.
std::string ShortMessage(const std::string& mes) {
  // A row has one line for the message; its line break shows as a space.
  std::string line = mes;
  std::ranges::replace(line, '\n', ' ');
  if (Utf16Length(line) <= PostListItem::DEF_MAX_MES_LENGTH) return line;
  return CutToUtf16Length(line, PostListItem::DEF_MAX_MES_LENGTH) + "...";
}

void PostListItem::SetView(std::shared_ptr<trn::PostData> p_data, bool log_mode) {
  nameText_->SetText(p_data->name);
  SetButtonText(ShortMessage(p_data->mes));
  dateText_->SetText(log_mode ? p_data->SendDateStr() : p_data->LimitDateStr());
  // Moved last, because the lines above still read p_data, which must not be null.
  currentPostData_ = std::move(p_data);
}

void PostListItem::SetSelectView(int post_data_id) {
  // An empty row matches no id.
  SetSelect(currentPostData_ && currentPostData_->id == post_data_id);
}

void PostListItem::SetSelect(bool selected) {
  SimpleTextButton::SetSelect(selected);
  SetButtonEnable(!selected);
}

void PostListItem::ResetItem() {
  for (const auto& text : {nameText_, titleText_, dateText_}) text->SetText("");
  currentPostData_ = nullptr;
  // Also makes the button tappable again, for the next mail the row shows.
  SetSelect(false);
}

}  // namespace dovra
