/*
 * One dialog serves messages, questions, pictures with text, text input and number choice. A Show
 * method first claims the dialog through Begin, then picks the visible set, fills it, stores its
 * callback, chooses the buttons and opens. The buttons record an answer and close; CloseComplete
 * hands that answer to the callback. A Show call made while the dialog is open is dropped together
 * with its callback.
 */
#include "core/dialog/generic_dialog.h"

#include "core/dialog/dialog_num_selector.h"
#include "core/ng_word.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "platform/format.h"
#include "platform/unicode.h"
#include "skin/pictures.h"
#include "skin/surfaces.h"
#include "util/component_utility.h"

namespace dovra {

using NgWord::ErrorWord;

bool GenericDialog::Begin(std::string title) {
  EnsureInit();
  if (isOpend()) return false;
  frame().title->SetText(std::move(title));
  return true;
}

void GenericDialog::SetMode(DialogMode mode) {
  dMode_ = mode;
  const Ref<Node> sets[] = {nomalModeSet_, infoModeSet_, inputModeSet_, numSelector_->node()};
  const Ref<Node> shown = sets[static_cast<int>(mode)];
  for (const Ref<Node>& set : sets) SetActiveSafe(set, set == shown);
  // Relies on each set holding a scroll view, so a new set needs one too. Going back to 0 keeps
  // the place reached in an earlier text from carrying over.
  shown->GetInChildren<ui::ScrollView>()->SetPosition(0);
  // A message ends with its main button and a question has its own cancel button, so only the
  // other modes need this one.
  SetActiveSafe(closeButton_, mode != DialogMode::Nomal);
  // Hidden for every mode; SetCosts can show it again and therefore has to run after SetMode.
  SetActiveSafe(costSet_, false);
}

// Scripts know the main button by one name in every mode.
void GenericDialog::SetConfurmMode() {
  SetActiveSafe(confurmButton_, true);
  // An input dialog may have left the button disabled, and it is shared with messages and the
  // number choice.
  confurmButton_->SetInteractable(true);
  SetActiveSafe(okButton_, false);
  SetActiveSafe(offButton_, false);
  closeButton_->node().SetName("dialogCancel");
}

void GenericDialog::SetOkNgMode() {
  SetActiveSafe(confurmButton_, false);
  SetActiveSafe(okButton_, true);
  SetActiveSafe(offButton_, true);
  closeButton_->node().SetName("dialogCancel");
}

void GenericDialog::SetOnlyCloseMode() {
  SetActiveSafe(confurmButton_, false);
  SetActiveSafe(okButton_, false);
  SetActiveSafe(offButton_, false);
  // The close button stands alone here, so it takes the name that the main button has elsewhere.
  closeButton_->node().SetName("dialogOk");
}

void GenericDialog::ShowTitleMessage(std::string title, std::string mes, Action call_back) {
  if (!Begin(std::move(title))) return;
  SetNomalMode();
  SetMessage(std::move(mes));
  nomalCallBack_ = std::move(call_back);
  SetConfurmMode();
  OpenDialog();
}

void GenericDialog::ShowMessage(std::string mes, Action call_back) {
  ShowTitleMessage("確認", std::move(mes), std::move(call_back));
}

void GenericDialog::ShowError(std::string mes, Action call_back) {
  ShowTitleMessage("エラー", std::move(mes), std::move(call_back));
}

void GenericDialog::ShowOkNgDialog(std::string title, std::string mes,
                                   Callback<void(bool)> call_back) {
  ShowOkNgDialog(std::move(title), std::move(mes), {}, std::move(call_back));
}

void GenericDialog::ShowOkNgDialog(std::string mes, Callback<void(bool)> call_back) {
  ShowOkNgDialog("確認", std::move(mes), std::move(call_back));
}

void GenericDialog::ShowOkNgDialog(std::string title, std::string mes, std::vector<Cost> costs,
                                   Callback<void(bool)> call_back) {
  if (!Begin(std::move(title))) return;
  SetNomalMode();
  SetMessage(std::move(mes));
  SetCosts(costs);
  callBack_ = std::move(call_back);
  SetOkNgMode();
  OpenDialog();
}

void GenericDialog::SetCosts(const std::vector<Cost>& costs) {
  SetActiveSafe(costSet_, !costs.empty());
  // Goes through the rows and not the costs, so that rows left over from a longer list are hidden.
  // Two costs hide the third row; of five costs the last two are not shown.
  for (size_t i = 0; i < costRows_.size(); ++i) {
    const CostRow& row = costRows_[i];
    SetActiveSafe(row.row, i < costs.size());
    if (i >= costs.size()) continue;
    const Cost& cost = costs[i];
    SetActiveSafe(row.icon, !cost.icon.empty());
    row.icon->SetSprite(cost.icon.empty() ? Sprite() : skin::IconSprite(cost.icon));
    // What is short shows red.
    const std::string after =
        Format(cost.after < 0 ? "<color=red>{0:#,0}</color>" : "{0:#,0}", cost.after);
    // A cost with 1500 before and -200 after reads 1,500 → -200, with the -200 in red.
    row.text->SetText(Format("{0}  {1:#,0} → {2}", cost.name, cost.before, after));
  }
}

void GenericDialog::ShowInfoDialog(std::string title, Sprite info_image, std::string name,
                                   std::string info) {
  if (!Begin(std::move(title))) return;
  SetInfoMode();
  // The test has to come before the next line, which moves the sprite away.
  SetActiveSafe(infoImage_, static_cast<bool>(info_image));
  infoImage_->SetSprite(std::move(info_image));
  infoNameText_->SetText(std::move(name));
  infoInfoText_->SetText(std::move(info));
  SetOnlyCloseMode();
  OpenDialog();
}

void GenericDialog::ShowInputDialog(std::string title, std::string info, std::string placeholder,
                                    int max_num, Callback<void(std::string)> call_back) {
  if (!Begin(std::move(title))) return;
  SetInputMode();
  inputMaxLength_ = max_num;
  inputInfoText_->SetText(std::move(info));
  inputField_->SetText("");
  inputField_->SetCharacterLimit(max_num);
  inputMaxNumText_->SetText(Format("(最大{0}文字)", max_num));
  inputPlaceholderText_->SetText(std::move(placeholder));
  inputCallBack_ = std::move(call_back);
  SetConfurmMode();
  // Judging the empty text sets the first alert and button state. It must follow SetConfurmMode,
  // which would enable the button again.
  OnEndEdit_InputText("");
  OpenDialog();
}

void GenericDialog::ShowNumSelectorDialog(std::string title, std::string info, std::string result,
                                          int max_num, int count, int rate,
                                          Callback<void(int)> call_back) {
  if (!Begin(std::move(title))) return;
  SetNumSelectorMode();
  numSelector_->SetView(max_num, count, rate, std::move(info), std::move(result));
  numSelectorCallBack_ = std::move(call_back);
  SetConfurmMode();
  OpenDialog();
}

void GenericDialog::OnClick_Confirm() {
  if (dMode_ == DialogMode::NumSelect) resultInt_ = numSelector_->SelectNum();
  if (dMode_ == DialogMode::Input) resultString_ = inputField_->text();
  CloseDialog();
}

void GenericDialog::OnClick_OK() {
  resultFlg_ = true;
  CloseDialog();
}

// Leaves resultString_ and resultInt_ alone, so the input and number callbacks still run on a
// cancel, with the empty text or 0 that Reset put there. For a number that is the same as
// confirming 0.
void GenericDialog::OnClick_Cancel() {
  resultFlg_ = false;
  CloseDialog();
}

void GenericDialog::OnClick_Close() { OnClick_Cancel(); }

void GenericDialog::OnEndEdit_InputText(std::string check_str) {
  const ErrorWord error = NgWord::CheckWords(check_str, inputMaxLength_, false);
  // Blank or forbidden text is dropped whole, while text that is merely too long is cut to the
  // limit.
  if (error == ErrorWord::isSpaceOnly || error == ErrorWord::isNGWord) inputField_->SetText("");
  if (error == ErrorWord::isOverLength) {
    inputField_->SetText(CutToUtf16Length(check_str, inputMaxLength_));
  }
  inputAlartText_->SetText(NgWord::Message(error));
  confurmButton_->SetInteractable(error == ErrorWord::OKWord);
}

void GenericDialog::OnValueChange_InputText(std::string check_str) {
  // Line breaks, for example from a paste, are taken out first. If the field still holds something
  // else, the cleaned text is written back and this call judges nothing.
  std::erase(check_str, '\n');
  if (check_str != inputField_->text()) return inputField_->SetText(check_str);
  // With a real keyboard nothing prompts the player to end the edit, so a good text counts at once.
  const bool good = NgWord::CheckWords(check_str, inputMaxLength_, false) == ErrorWord::OKWord;
  confurmButton_->SetInteractable(good);
  // Bad text only disables the button here; a new alert waits for OnEndEdit_InputText, so none
  // appears in the middle of typing.
  if (good) inputAlartText_->SetText("");
}

void GenericDialog::Reset() {
  for (const Ref<ui::Text>& text : {frame().title, infoNameText_, infoInfoText_, inputInfoText_,
                                    inputPlaceholderText_, inputMaxNumText_}) {
    text->SetText("");
  }
  SetMessage("");
  infoImage_->SetSprite({});
  inputField_->SetText("");
  // SetView keeps digits that fit the limit, so a limit of 0 is what forces both back to 0.
  numSelector_->SetView(0, 1, 1, "", "{0}");
  nomalCallBack_ = {};
  callBack_ = {};
  inputCallBack_ = {};
  numSelectorCallBack_ = {};
  resultFlg_ = false;
  resultString_.clear();
  resultInt_ = 0;
  inputMaxLength_ = 0;
  SetActiveSafe(costSet_, false);
  DialogBase::Reset();
}

// Answers and callbacks are copied before the base class finishes the close, so a Reset on the way
// cannot empty them. The copies also matter once the callbacks run: one that shows this dialog
// again sets new members, which must not be called in the same round. All four are called, so an
// unset one has to do nothing.
void GenericDialog::CloseComplete() {
  const bool accepted = resultFlg_;
  const std::string text = resultString_;
  const int number = resultInt_;
  const auto on_answer = callBack_;
  const auto on_text = inputCallBack_;
  const auto on_close = nomalCallBack_;
  const auto on_number = numSelectorCallBack_;
  DialogBase::CloseComplete();
  on_answer(accepted);
  on_text(text);
  on_close();
  on_number(number);
}

}  // namespace dovra
