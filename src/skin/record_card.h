#pragma once

#include <optional>

#include "skin/boxes.h"

namespace dovra::skin {

// A card that records one being: its portrait in a frame on the left, its name along the top, its
// facts under the name and its notes under those, below a rule. The parts are the caller's, mostly
// labels, which are set smaller when they are long. Give the card a width.
Widget RecordCard(Widget portrait, Widget name, Widget facts, std::optional<Widget> notes = {},
                  float portrait_size = 112);

// The facts of a record card, two to a line.
Widget RecordFacts(auto... facts) { return Grid(2, std::move(facts)...).Spacing(2); }
// The notes of a record card, one to a line.
Widget RecordNotes(auto... notes) { return Column(std::move(notes)...).Spacing(2); }

}  // namespace dovra::skin
