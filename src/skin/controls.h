#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/widget.h"

// Each of these has its control on its root. The first text in a button is its caption.
namespace dovra::skin {

using ui::Cue;

// Makes any widget a button.
Widget Pressable(Widget looks, Action on_click = {}, Cue cue = Cue::Normal);
// An unseen button that covers its parent.
Widget TapArea(Action on_click, Cue cue = Cue::None);

Widget Button(std::string caption, Action on_click = {}, Cue cue = Cue::Normal);
// The one main action of a window.
Widget PrimaryButton(std::string caption, Action on_click = {});
Widget CancelButton(std::string caption, Action on_click = {});
Widget SmallButton(std::string caption, Action on_click = {}, Cue cue = Cue::Normal);
// A button with an icon before its caption.
Widget MenuButton(const std::string& icon, std::string caption, Action on_click = {});
// A square with an icon over a small caption, for bars of commands.
Widget TileButton(const std::string& icon, std::string caption, Action on_click = {});
Widget IconButton(const std::string& icon, Action on_click = {}, Cue cue = Cue::Normal,
                  float size = 52);
// A gold-rimmed disc with its caption across the foot, for what stands over the room.
// FrameSprite("medal_selected") is its chosen look.
Widget MedalButton(const std::string& icon, std::string caption, Action on_click = {},
                   float size = 68);
// Sits on the top right corner of the window that holds it.
Widget CloseButton(Action on_click = {});

// A ui::Toggle.
Widget Checkbox(std::string caption, Callback<void(bool)> on_change = {});
// A ui::Slider.
Widget Slider(Callback<void(float)> on_change = {});
// A ui::Slider that stops at each step, 0 for the first, with each step's caption under it: two
// steps make a switch.
Widget SteppedSlider(std::vector<std::string> steps, Callback<void(float)> on_change = {});
// A ui::InputField. Its one ui::Text is the placeholder. It turns a paler face while read-only.
Widget TextField(std::string placeholder = "");
Widget TextArea(int lines, std::string placeholder = "");

}  // namespace dovra::skin
