/*
 * Arranges the caller's widgets into a card, with the framed portrait beside a growing column of
 * details.
 */
#include "skin/record_card.h"

#include "skin/surfaces.h"

namespace dovra::skin {

Widget RecordCard(Widget portrait, Widget name, Widget facts, std::optional<Widget> notes,
                  float portrait_size) {
  // The inset of 6 leaves the portrait 100 of the default 112.
  Widget frame = Framed("inset", Area(std::move(portrait).Fill(Insets::All(6))))
                     .Size(portrait_size, portrait_size);
  Widget details = Column(std::move(name), std::move(facts)).Spacing(4);
  // Without notes the rule is left out too.
  if (notes) details = std::move(details).Holding(Rule(), std::move(*notes));
  return Card(Row(std::move(frame), std::move(details).Grow())
                  .Across(Placing::Start)
                  .Padding({4, 6, 6, 6}));
}

}  // namespace dovra::skin
