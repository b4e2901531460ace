/*
 * Switches the pressable state, selected sprite and caption of a button, looking up the parts it
 * needs on first use or at each call.
 */
#include "util/simple_buttons.h"

namespace dovra {

void SimpleIdButton::SetButtonEnable(bool enable) {
  if (const Ref<ui::Button> button = targetButton()) button->SetInteractable(enable);
}

void SimpleSelectedButton::SetSelect(bool selected) {
  // Repeats must stop here: selecting twice would store the selected sprite as the default one,
  // and deselecting could not bring the old look back.
  if (std::exchange(selected_, selected) == selected) return;
  // The selected look already says why it may not be pressable.
  if (const Ref<ui::Button> button = targetButton()) button->SetDimsWhenOff(!selected);
  if (!targetImage_) targetImage_ = node().Get<ui::Image>();
  if (!targetImage_) return;
  // Taken at the moment of selection, so a sprite changed while unselected is the one restored.
  if (selected) defaultSprite_ = targetImage_->sprite();
  targetImage_->SetSprite(selected ? selectedSprite_ : defaultSprite_);
}

void SimpleSelectedButton::SetSelectEnable(bool selected) {
  SetButtonEnable(!selected);
  SetSelect(selected);
}

void SimpleTextButton::SetButtonText(const std::string& title) {
  if (!titleText_) titleText_ = node().GetInChildren<ui::Text>();
  titleText_->SetText(title);
}

}  // namespace dovra
