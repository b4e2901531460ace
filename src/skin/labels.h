#pragma once

#include <string>

#include "engine/ui/countdown.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "skin/theme.h"

// Each of these is a ui::Text.
namespace dovra::skin {

// Breaks only where the text does.
Widget Label(std::string text = "", const TextLook& look = kBody, Align align = Align::Start);
Widget CenteredLabel(std::string text = "", const TextLook& look = kBody);
// For words that a player chose: tags are shown as they are.
Widget NameLabel(const TextLook& look = kStrong, Align align = Align::Start);
// Wraps at its width, from the top.
Widget Paragraph(std::string text = "", const TextLook& look = kBody, Align align = Align::Start);
// A paragraph for words that a player wrote, such as a chat line: tags are shown as they are.
Widget PlayerParagraph(const TextLook& look = kBody, Align align = Align::Start);
// A label with a ui::Countdown, which shows nothing until it is given an end.
Widget CountdownLabel(ui::Countdown::Clock clock, ui::Countdown::Format format,
                      const TextLook& look = kBody, Align align = Align::Start);

}  // namespace dovra::skin
