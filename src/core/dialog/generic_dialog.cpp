#include "core/dialog/generic_dialog.h"

#include "core/dialog/dialog_num_selector.h"
#include "core/ng_word.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "platform/format.h"
#include "platform/unicode.h"
#include "skin/surfaces.h"
#include "util/component_utility.h"

namespace dovra {

using NgWord::ErrorWord;

bool GenericDialog::Begin(DialogMode mode, Buttons buttons, std::string title) {
  EnsureInit();
  if (isOpend()) return false;
  frame().title->SetText(std::move(title));

  const Ref<Node> sets[] = {nomalModeSet_, infoModeSet_, inputModeSet_, numSelector_->node()};
  const Ref<Node> shown = sets[static_cast<int>(mode)];
  for (const Ref<Node>& set : sets) SetActiveSafe(set, set == shown);
  shown->GetInChildren<ui::ScrollView>()->SetPosition(0);

  SetActiveSafe(closeButton_, mode != DialogMode::Nomal);
  SetActiveSafe(confurmButton_, buttons == Buttons::Confurm);
  SetActiveSafe(okButton_, buttons == Buttons::OkNg);
  SetActiveSafe(offButton_, buttons == Buttons::OkNg);
  confurmButton_->SetInteractable(true);
  // Scripts know the main button by one name in every mode.
  closeButton_->node().SetName(buttons == Buttons::OnlyClose ? "dialogOk" : "dialogCancel");
  return true;
}

void GenericDialog::ShowTitleMessage(std::string title, std::string mes, Action call_back) {
  if (!Begin(DialogMode::Nomal, Buttons::Confurm, std::move(title))) return;
  SetMessage(std::move(mes));
  nomalCallBack_ = std::move(call_back);
  OpenDialog();
}

void GenericDialog::ShowOkNgDialog(std::string title, std::string mes,
                                   Callback<void(bool)> call_back) {
  if (!Begin(DialogMode::Nomal, Buttons::OkNg, std::move(title))) return;
  SetMessage(std::move(mes));
  callBack_ = std::move(call_back);
  OpenDialog();
}

void GenericDialog::ShowInfoDialog(std::string title, Sprite info_image, std::string name,
                                   std::string info) {
  if (!Begin(DialogMode::Info, Buttons::OnlyClose, std::move(title))) return;
  SetActiveSafe(infoImage_, static_cast<bool>(info_image));
  infoImage_->SetSprite(std::move(info_image));
  infoNameText_->SetText(std::move(name));
  infoInfoText_->SetText(std::move(info));
  OpenDialog();
}

void GenericDialog::ShowInputDialog(std::string title, std::string info, std::string placeholder,
                                    int max_num, Callback<void(std::string)> call_back) {
  if (!Begin(DialogMode::Input, Buttons::Confurm, std::move(title))) return;
  inputMaxLength_ = max_num;
  inputInfoText_->SetText(std::move(info));
  inputField_->SetCharacterLimit(max_num);
  inputMaxNumText_->SetText(Format("(最大{0}文字)", max_num));
  inputPlaceholderText_->SetText(std::move(placeholder));
  inputCallBack_ = std::move(call_back);
  OnEndEdit_InputText("");
  OpenDialog();
}

void GenericDialog::ShowNumSelectorDialog(std::string title, std::string info, std::string result,
                                          int max_num, int count, int rate,
                                          Callback<void(int)> call_back) {
  if (!Begin(DialogMode::NumSelect, Buttons::Confurm, std::move(title))) return;
  numSelector_->SetView(max_num, count, rate, std::move(info), std::move(result));
  numSelectorCallBack_ = std::move(call_back);
  OpenDialog();
}

void GenericDialog::Answer(bool accepted) {
  resultFlg_ = accepted;
  CloseDialog();
}

void GenericDialog::OnEndEdit_InputText(std::string check_str) {
  const ErrorWord error = NgWord::CheckWords(check_str, inputMaxLength_, false);
  if (error == ErrorWord::isSpaceOnly || error == ErrorWord::isNGWord) inputField_->SetText("");
  if (error == ErrorWord::isOverLength) {
    inputField_->SetText(CutToUtf16Length(check_str, inputMaxLength_));
  }
  inputAlartText_->SetText(NgWord::Message(error));
  confurmButton_->SetInteractable(error == ErrorWord::OKWord);
}

void GenericDialog::OnValueChange_InputText(std::string check_str) {
  std::erase(check_str, '\n');
  if (check_str != inputField_->text()) return inputField_->SetText(check_str);
  // With a real keyboard nothing prompts the player to end the edit, so a good text counts at once.
  const bool good = NgWord::CheckWords(check_str, inputMaxLength_, false) == ErrorWord::OKWord;
  confurmButton_->SetInteractable(good);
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
  numSelector_->SetView(0, 1, 1, "", "{0}");
  nomalCallBack_ = {};
  callBack_ = {};
  inputCallBack_ = {};
  numSelectorCallBack_ = {};
  resultFlg_ = false;
  DialogBase::Reset();
}

void GenericDialog::CloseComplete() {
  const bool accepted = resultFlg_;
  const std::string text = accepted ? inputField_->text() : "";
  const int number = accepted ? numSelector_->SelectNum() : 0;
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
