/*
 * Builds the play button and the money frame, whose texts start empty and are filled by their
 * SetView. The button starts hidden, and its SetView is what shows it.
 */
#include "shop/gacha/gacha_views.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget GachaStartButton::Layout() {
  return Pressable(Framed("button_primary",
                          Column(Label("", kOutlined, Align::Center).Into(FIELD(titleText_)),
                                 Label("", kOutlinedSmall, Align::Center).Into(FIELD(itemText_)))
                              .Spacing(2)
                              .Padding({12, 8, 12, 8})),
                   onClick_)
      .Size(168, 72)
      .Hidden();
}

Widget GachaMoneyFrame::Layout() {
  // The fixed height of 28 is the measure that the amounts beside the captions are set to; change
  // both together.
  const auto caption = [](const char* icon, const char* text) {
    return Row(Icon(icon, 26), Label(text, kSmallStrong)).Spacing(6).Height(28);
  };
  // One text holds both amounts, parted by a line break. Dividing 28 by the font's size turns the
  // caption's height into a line spacing, so that each amount stands beside its caption.
  Widget amounts = Paragraph("", kSmallStrong, Align::End)
                       .Configure<ui::Text>([](ui::Text& text) {
                         // A line as tall as a caption beside it.
                         text.EditStyle().line_spacing = 28.0f / kSmallStrong.size;
                       })
                       .Grow()
                       .Into(FIELD(velNumText_));
  // Names and numbers are two texts side by side with one line for each ticket, so they match as
  // long as no name wraps.
  Widget tickets = Row(Paragraph("", kSmall).Grow().Into(FIELD(itemsNameText_)),
                       Paragraph("", kSmallStrong, Align::End).Into(FIELD(itemsNumText_)))
                       .Spacing(8);
  return Inset(Column(Row(Column(caption("vel", "VEL"), caption("vel_free", "Free VEL")).Spacing(0),
                          std::move(amounts))
                          .Spacing(10),
                      std::move(tickets))
                   .Spacing(4))
      .Padding({12, 6, 14, 6});
}

}  // namespace dovra
