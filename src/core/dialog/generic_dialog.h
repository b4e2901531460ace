#pragma once

#include <string>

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
  Widget Layout();

  void ShowTitleMessage(std::string title, std::string mes, Action call_back);
  void ShowOkNgDialog(std::string title, std::string mes, Callback<void(bool)> call_back);
  void ShowInfoDialog(std::string title, Sprite info_image, std::string name, std::string info);
  void ShowInputDialog(std::string title, std::string info, std::string placeholder, int max_num,
                       Callback<void(std::string)> call_back);
  void ShowNumSelectorDialog(std::string title, std::string info, std::string result, int max_num,
                             int count, int rate, Callback<void(int)> call_back);

 private:
  enum class DialogMode { Nomal, Info, Input, NumSelect };
  enum class Buttons { Confurm, OkNg, OnlyClose };

  Widget MessageSet();
  Widget InfoSet();
  Widget InputSet();
  Widget ButtonRow();
  void SetMessage(std::string mes);

  // False when the dialog is taken.
  bool Begin(DialogMode mode, Buttons buttons, std::string title);
  void Reset() override;
  void CloseComplete() override;

  void Answer(bool accepted);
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
  Ref<ui::Text> nomalInfoText_;
  Ref<ui::Text> infoNameText_;
  Ref<ui::Image> infoImage_;
  Ref<ui::Text> infoInfoText_;
  Ref<ui::Text> inputInfoText_;
  Ref<ui::InputField> inputField_;
  Ref<ui::Text> inputPlaceholderText_;
  Ref<ui::Text> inputMaxNumText_;
  Ref<ui::Text> inputAlartText_;

  // At most one of these is set.
  Action nomalCallBack_;
  Callback<void(bool)> callBack_;
  Callback<void(std::string)> inputCallBack_;
  Callback<void(int)> numSelectorCallBack_;
  bool resultFlg_ = false;
  int inputMaxLength_ = 0;
};

}  // namespace dovra
