/*
 * Lets the player edit one comment in place. A single button first unlocks the field and then
 * submits it, and the field's read-only state is what tells the two steps apart. A submitted text
 * is checked, confirmed and sent, and a failed send puts the stored comment back.
 */
#include "home/option/option_comment_input_item.h"

#include "core/checked_text.h"
#include "core/dialog/ask.h"
#include "data/dovra_data_manager.h"
#include "data/requests/option_data_manager.h"
#include "data/requests/request.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "platform/format.h"

namespace dovra {

void OptionCommentInputItem::Awake() {
  commentInputField_->on_end_edit.Add(Bind(this, &OptionCommentInputItem::OnEndEdit_InputText));
  commentInputField_->on_value_changed.Add(
      Bind(this, &OptionCommentInputItem::OnValueChange_InputText));
}

void OptionCommentInputItem::Start() {
  currentComment_ = DovraDataManager::instance()->GetCommentData(commentTypeID_, false);
  commentInputField_->SetText(currentComment_ ? currentComment_->comment : "");
  // Comes before the error label below, since SetEditing writes the same label.
  SetEditing(false);
  editButton_->SetInteractable(currentComment_ != nullptr);
  if (!currentComment_) editButtonText_->SetText("エラー");
}

void OptionCommentInputItem::SetEditing(bool editing) {
  commentInputField_->SetReadOnly(!editing);
  editButtonText_->SetText(editing ? "決定する" : "編集する");
}

void OptionCommentInputItem::OnClick_EditComment() {
  if (!currentComment_) return;
  if (commentInputField_->read_only()) {
    SetEditing(true);
    return commentInputField_->Focus();
  }
  // A text that fails the check is not sent, and the field stays open for editing.
  if (CheckText()) StartAction(Edit(commentInputField_->text()));
}

Task OptionCommentInputItem::Edit(std::string text) {
  // Tags typed by the player are escaped, so the dialog shows them as text. Declining leaves the
  // field unlocked with the text as typed.
  if (!co_await AskOkNg(
          Format("コメントを\n\n{0}\n\nに設定します。\n\nよろしいですか？", EscapeTags(text)))) {
    co_return;
  }
  SetEditing(false);
  const auto comment = currentComment_;
  const Reply reply = co_await Request([text, comment](ViewStep step) {
    return OptionDataManager::instance()->Send_OptionSetComment(text, comment, step);
  });
  if (reply.ok) co_return co_await Tell("コメントを変更しました。");
  // The field shows what the server has.
  commentInputField_->SetText(comment->comment);
  // This message is only for an answer that refused the change; with no answer, nothing more is
  // told from here.
  if (reply.answered()) co_await Tell("コメントの変更に失敗しました。");
}

// Leaving the field only checks the text; saving takes the button.
void OptionCommentInputItem::OnEndEdit_InputText(const std::string& /*text*/) { CheckText(); }

bool OptionCommentInputItem::CheckText() {
  return CheckFieldText(*commentInputField_, {.max_length = inputMaxLength_});
}

void OptionCommentInputItem::OnValueChange_InputText(const std::string& text) {
  const std::string limited = LimitLines(text, inputMaxLine_ == 1 ? 0 : inputMaxLine_);
  // Written back only if lines were cut, so a text within the limit is not set again from its own
  // change handler.
  if (limited != text) commentInputField_->SetText(limited);
}

}  // namespace dovra
