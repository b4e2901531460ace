#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skin/surfaces.h"

// Bases of rows and tabs. Each goes on the node of a ui::Button, and works before it has woken:
//
//   Pressable(Card(Label()), on_click).With<SimpleTextButton>()
//   SmallButton("全て", on_click).With<SimpleTextButton>(FrameSprite("tab_selected"))
namespace dovra {

class SimpleIdButton : public Component {
 public:
  int targetID() const { return targetID_; }
  // The second id is for buttons that show an icon.
  virtual void SetID(int id, int /*icon_id*/ = 0) { targetID_ = id; }
  virtual void SetButtonEnable(bool enable);
  // Null when the node has none.
  Ref<ui::Button> targetButton() const { return node().Get<ui::Button>(); }

 private:
  int targetID_ = 0;
};

// Shows another sprite, in place of the one that its layout gave it, while it is selected.
class SimpleSelectedButton : public SimpleIdButton {
 public:
  explicit SimpleSelectedButton(Sprite selected_sprite = skin::FrameSprite("card_selected"))
      : selectedSprite_(std::move(selected_sprite)) {}

  bool Selected() const { return selected_; }
  virtual void SetSelect(bool selected);
  // For tabs: the selected one cannot be pressed.
  virtual void SetSelectEnable(bool selected);

 protected:
  Ref<ui::Image> targetImage_;  // unless the layout binds it, the image on the button's own node

 private:
  Sprite defaultSprite_;
  Sprite selectedSprite_;
  bool selected_ = false;
};

class SimpleTextButton : public SimpleSelectedButton {
 public:
  using SimpleSelectedButton::SimpleSelectedButton;

  virtual void SetButtonText(const std::string& title);

 protected:
  Ref<ui::Text> titleText_;  // unless the layout binds it, the first text in the button
};

}  // namespace dovra
