#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

namespace dovra::ui {

// The part of a text field that draws the text and the caret, and scrolls to keep the caret in
// view.
class EditedText : public Graphic {
 public:
  explicit EditedText(const TextStyle& style) : style_(style) { style_.rich = false; }

  bool multiline() const { return style_.wrap; }
  // The input method's unfinished text stands underlined at the caret.
  void Show(const std::string& text, size_t caret, const std::string& composition, bool editing);
  // In the node's units.
  Rect CaretRect();
  size_t OffsetAt(Vec2 point);

  float PreferredHeight(float) override { return style_.size * style_.line_spacing; }
  void Draw(const Painter& painter, const Rect& rect) override;
  std::vector<ShownText> ShownTexts() override;

 private:
  // Lays the text out when needed, and gives its top left corner.
  Vec2 Origin();

  TextStyle style_;
  std::string shown_;
  size_t composition_start_ = 0;
  size_t caret_ = 0;
  bool editing_ = false;
  double changed_at_ = 0;
  TextLayout layout_;
  float laid_out_width_ = -1;
};

class InputField : public Control, public TextHandler {
 public:
  // `read_only_face`, when given, shows while the field is read-only.
  InputField(Ref<EditedText> view, Ref<Node> placeholder, Ref<Node> read_only_face = {});

  // Only on a real change. A listener may set another text.
  Signal<std::string> on_value_changed;
  // When the focus goes, and before the click that took it.
  Signal<std::string> on_end_edit;

  const std::string& text() const { return text_; }
  void SetText(const std::string& text);
  // In UTF-16 units; 0 is no limit.
  int character_limit() const { return character_limit_; }
  void SetCharacterLimit(int limit) { character_limit_ = limit; }
  // In Shift_JIS bytes; 0 is no limit. Both limits hold when both are set.
  int byte_limit() const { return byte_limit_; }
  void SetByteLimit(int limit) { byte_limit_ = limit; }

  // A read-only field shows its text and takes no focus; SetText still changes it.
  bool read_only() const { return read_only_; }
  void SetReadOnly(bool read_only);
  // Takes the focus, with the caret at the end, as a tap would; not while it cannot be used.
  void Focus();

  void OnPointerDown(const PointerEvent& event) override;
  void OnTextEvent(const platform::InputEvent& event) override;
  void OnFocusLost() override;
  Rect CaretRect() const override;

 private:
  void Update() override;
  void OnDisable() override { DropFocus(); }
  bool focused() const;
  void DropFocus();
  void Insert(std::string_view typed);
  void OnKey(platform::Key key);
  void Change(std::string text, size_t caret);
  void Show();

  Ref<EditedText> view_;
  Ref<Node> placeholder_;
  Ref<Node> read_only_face_;
  std::string text_;
  std::string composition_;
  size_t caret_ = 0;
  int character_limit_ = 0;
  int byte_limit_ = 0;
  bool read_only_ = false;
};

}  // namespace dovra::ui
