/*
 * Edits a UTF-8 text by caret and byte offset. Typed text passes through Insert, which filters and
 * cuts it, and keys through OnKey; both, like SetText, end in Change, which applies the limits,
 * stores text and caret, shows them and then tells the listeners. The input method's unfinished
 * text is kept apart in composition_ until it is committed or the focus goes. The world's input
 * holds the focus, so the field keeps no flag of its own for it.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/view.h"
#include "engine/world.h"
#include "platform/unicode.h"

namespace dovra::ui {
namespace {

using platform::Key;
using Type = platform::InputEvent::Type;

// Keeps a huge paste into a field without a limit from stalling the game.
constexpr int kLongestText = 4096;

// Steps back over continuation bytes (10xxxxxx) to the lead byte, so the caret passes a character
// of three bytes in one move. At offset 0 it stays.
size_t OffsetBefore(const std::string& text, size_t offset) {
  while (offset > 0 && (text[--offset] & 0xC0) == 0x80) continue;
  return offset;
}

size_t OffsetAfter(const std::string& text, size_t offset) {
  if (offset < text.size()) NextCharacter(text, offset);
  return offset;
}

}  // namespace

InputField::InputField(Ref<EditedText> view, Ref<Node> placeholder, Ref<Node> read_only_face)
    : view_(std::move(view)),
      placeholder_(std::move(placeholder)),
      read_only_face_(std::move(read_only_face)) {}

bool InputField::focused() const { return world().input().focus().get() == this; }

void InputField::DropFocus() {
  if (focused()) world().input().Focus(nullptr);
}

void InputField::SetText(const std::string& text) {
  std::string clean = RepairUtf8(text);
  // A listener that rewrites what was just typed must not throw the caret to the end.
  const std::string tail = focused() ? text_.substr(caret_) : "";
  // With "abcd" and the caret after "ab" the tail is "cd", so "ABBcd" puts the caret at 3. A text
  // that does not end with the tail, or a field without focus, gets the caret at its end.
  const size_t caret = clean.size() - (clean.ends_with(tail) ? tail.size() : 0);
  Change(std::move(clean), caret);
}

void InputField::SetReadOnly(bool read_only) {
  read_only_ = read_only;
  if (read_only_face_) read_only_face_->SetActive(read_only);
  if (read_only) DropFocus();
}

void InputField::Focus() {
  if (!CanPress() || read_only_ || focused()) return;
  caret_ = text_.size();
  world().input().Focus(this);
  Show();
}

void InputField::Update() {
  if (!CanPress()) DropFocus();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  // While a composition is open a press must not move the caret, since that is where the
  // composition will be inserted.
  if (!CanPress() || read_only_ || !composition_.empty()) return;
  const Vec2 point = CanvasTransform(view_->node()).Inverse().Apply(event.position);
  caret_ = std::min(view_->OffsetAt(point), text_.size());
  world().input().Focus(this);
  Show();
}

// The composition is emptied before Insert runs, because Change shows the field and would
// otherwise draw the same text twice. The end is reported even when the text did not change.
void InputField::OnFocusLost() {
  // What the player sees in the field is what they meant to enter.
  Insert(std::exchange(composition_, {}));
  on_end_edit.Fire(text_);
}

Rect InputField::CaretRect() const {
  return CanvasTransform(view_->node()).Bounds(view_->CaretRect());
}

void InputField::OnTextEvent(const platform::InputEvent& event) {
  if (event.type == Type::Text) {
    composition_.clear();
    Insert(event.text);
  } else if (event.type == Type::Composition) {
    composition_ = RepairUtf8(event.text);
  } else if (composition_.empty()) {  // otherwise the keys belong to the input method
    OnKey(event.key);
  }
  Show();
}

void InputField::Insert(std::string_view typed) {
  std::string clean = RepairUtf8(typed);
  // The byte must be unsigned: as a negative char, the bytes of characters beyond ASCII would
  // count as below a space and be erased.
  std::erase_if(clean, [this](unsigned char byte) {
    return byte == '\n' ? !view_->multiline() : byte < ' ' || byte == 0x7F;
  });
  const int limit = character_limit_ > 0 ? character_limit_ : kLongestText;
  // Cuts the new text to the room that is left. Left to Change, the cut would fall on the end of
  // the old text: with a limit of 5, "xyz" typed at the start of "abcd" gives "xabcd", not
  // "xyzab".
  clean = CutToUtf16Length(clean, std::max(limit - Utf16Length(text_), 0));
  if (byte_limit_ > 0) {
    clean = CutToShiftJisLength(clean, std::max(byte_limit_ - ShiftJisLength(text_), 0));
  }
  Change(std::string(text_).insert(caret_, clean), caret_ + clean.size());
}

void InputField::OnKey(Key key) {
  const size_t before = OffsetBefore(text_, caret_);
  const size_t after = OffsetAfter(text_, caret_);
  switch (key) {
    case Key::Backspace:
      return Change(std::string(text_).erase(before, caret_ - before), before);
    case Key::Delete:
      return Change(std::string(text_).erase(caret_, after - caret_), caret_);
    case Key::Left:
      return Change(text_, before);
    case Key::Right:
      return Change(text_, after);
    case Key::Home:
      return Change(text_, 0);
    case Key::End:
      return Change(text_, text_.size());
    case Key::Up:
    case Key::Down: {
      const Rect caret = view_->CaretRect();
      const float lines = key == Key::Up ? 1 : -1;
      // Looks up the text one caret height above or below the caret's centre; y grows upwards, so
      // Up adds.
      return Change(text_, view_->OffsetAt(caret.center() + Vec2{0, caret.size().y * lines}));
    }
    case Key::Enter:
      return view_->multiline() ? Insert("\n") : DropFocus();
    case Key::Escape:
      return DropFocus();
    case Key::None:
      return;
  }
}

void InputField::Change(std::string text, size_t caret) {
  if (character_limit_ > 0) text = CutToUtf16Length(text, character_limit_);
  if (byte_limit_ > 0) text = CutToShiftJisLength(text, byte_limit_);
  const bool changed = text != text_;
  text_ = std::move(text);
  caret_ = std::min(caret, text_.size());
  Show();
  // Fires last, when text, caret and view agree, because a listener may call SetText and so enter
  // Change again.
  if (changed) on_value_changed.Fire(text_);
}

void InputField::Show() {
  view_->Show(text_, caret_, composition_, focused());
  placeholder_->SetActive(text_.empty() && composition_.empty());
}

}  // namespace dovra::ui
