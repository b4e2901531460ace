/*
 * Declares a single dialog that takes on several forms. A DialogMode picks which of four sets of
 * widgets is visible, and a separate step picks the buttons. Between the press of a button and the
 * end of the closing, the answer waits in the result members.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/dialog/ask.h"
#include "core/dialog/dialog_base.h"
#include "engine/draw/sprite.h"

namespace dovra {

class DialogNumSelector;
namespace ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace ui

// The dialog behind DialogManager, which describes its operations.
class GenericDialog : public DialogBase {
 public:
  // Fills the Ref members below, so it has to run before anything uses them.
  Widget Layout();

  void ShowTitleMessage(std::string title, std::string mes, Action call_back);
  void ShowMessage(std::string mes, Action call_back);
  void ShowError(std::string mes, Action call_back);
  void ShowOkNgDialog(std::string title, std::string mes, Callback<void(bool)> call_back);
  void ShowOkNgDialog(std::string mes, Callback<void(bool)> call_back);
  // With a row for each cost under the message; more than the dialog has rows for are left out.
  void ShowOkNgDialog(std::string title, std::string mes, std::vector<Cost> costs,
                      Callback<void(bool)> call_back);
  // Without an image the picture is hidden. There is no callback, and the close button is the only
  // one.
  void ShowInfoDialog(std::string title, Sprite info_image, std::string name, std::string info);
  void ShowInputDialog(std::string title, std::string info, std::string placeholder, int max_num,
                       Callback<void(std::string)> call_back);
  // `call_back` gets the plain count, before `count` or `rate` is applied. Two digits reach no
  // further than 99, even if `max_num` is higher.
  void ShowNumSelectorDialog(std::string title, std::string info, std::string result, int max_num,
                             int count, int rate, Callback<void(int)> call_back);

 private:
  // SetMode uses the value as an index, so the order must match its list of sets: Input is 2 and
  // finds inputModeSet_ there.
  enum class DialogMode { Nomal, Info, Input, NumSelect };

  struct CostRow {
    Ref<Node> row;
    Ref<ui::Image> icon;
    Ref<ui::Text> text;
  };
  // The layout builds this many rows once; SetCosts then only fills, shows or hides them.
  static constexpr int kCostRows = 3;

  Widget MessageSet();
  Widget CostSet();
  Widget InfoSet();
  Widget InputSet();
  Widget ButtonRow();
  void SetMessage(std::string mes);
  void SetCosts(const std::vector<Cost>& costs);

  // False when the dialog is taken; otherwise sets the title.
  bool Begin(std::string title);
  void SetMode(DialogMode mode);
  void SetNomalMode() { SetMode(DialogMode::Nomal); }
  void SetInfoMode() { SetMode(DialogMode::Info); }
  void SetInputMode() { SetMode(DialogMode::Input); }
  void SetNumSelectorMode() { SetMode(DialogMode::NumSelect); }
  void SetConfurmMode();
  void SetOkNgMode();
  void SetOnlyCloseMode();
  void Reset() override;
  void CloseComplete() override;

  void OnClick_Confirm();
  void OnClick_OK();
  void OnClick_Cancel();
  void OnClick_Close();
  void OnEndEdit_InputText(std::string check_str);
  void OnValueChange_InputText(std::string check_str);

  Ref<Node> nomalModeSet_;
  Ref<Node> infoModeSet_;
  Ref<Node> inputModeSet_;
  Ref<DialogNumSelector> numSelector_;
  Ref<ui::Button> confurmButton_;
  Ref<ui::Button> okButton_;
  Ref<ui::Button> offButton_;
  Ref<ui::Button> closeButton_;
  // Written through SetMessage, since the dialog's width depends on this text.
  Ref<ui::Text> nomalInfoText_;
  Ref<ui::Text> infoNameText_;
  Ref<ui::Image> infoImage_;
  Ref<ui::Text> infoInfoText_;
  Ref<ui::Text> inputInfoText_;
  Ref<ui::InputField> inputField_;
  Ref<ui::Text> inputPlaceholderText_;
  Ref<ui::Text> inputMaxNumText_;
  Ref<ui::Text> inputAlartText_;
  Ref<Node> costSet_;
  std::array<CostRow, kCostRows> costRows_;

  // At most one of these is set.
  Action nomalCallBack_;
  Callback<void(bool)> callBack_;
  Callback<void(std::string)> inputCallBack_;
  Callback<void(int)> numSelectorCallBack_;
  // Set by the OK and cancel handlers. OnClick_Confirm leaves it alone, as the dialogs it serves
  // do not pass it on.
  bool resultFlg_ = false;
  std::string resultString_;
  int resultInt_ = 0;
  // The limit given to ShowInputDialog, kept because both edit handlers check against it.
  int inputMaxLength_ = 0;
  DialogMode dMode_ = DialogMode::Nomal;
};

}  // namespace dovra
