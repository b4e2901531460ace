#pragma once

#include <memory>
#include <string>

#include "core/const_setting.h"
#include "engine/component.h"

namespace dovra {

namespace trn {
struct CommentData;
}
namespace ui {
class Button;
class InputField;
class Text;
}  // namespace ui

// One of the player's comments: shown, and edited in place once its button is pressed.
class OptionCommentInputItem : public Component {
 public:
  OptionCommentInputItem(ConstSetting::CommentType type, std::string caption,
                         int input_max_length = 30, int input_max_line = 1)
      : commentTypeID_(type),
        caption_(std::move(caption)),
        inputMaxLength_(input_max_length),
        inputMaxLine_(input_max_line) {}

  Widget Layout();

 private:
  void Awake() override;
  void Start() override;
  void OnClick_EditComment();
  Task Edit(std::string text);
  void OnEndEdit_InputText(const std::string& text);
  void OnValueChange_InputText(const std::string& text);
  // Runs the text check, puts right what it can and says what was wrong. True for a fit text.
  bool CheckText();
  void SetEditing(bool editing);

  ConstSetting::CommentType commentTypeID_;
  std::string caption_;
  int inputMaxLength_;
  int inputMaxLine_;
  Ref<ui::InputField> commentInputField_;
  Ref<ui::Button> editButton_;
  Ref<ui::Text> editButtonText_;
  std::shared_ptr<trn::CommentData> currentComment_;
};

}  // namespace dovra
