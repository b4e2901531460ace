/*
 * Makes the skin's text widgets, all of them through Styled. The TextLook gives size, weight,
 * colour and ground, while each function adds its own wrapping, alignment and tag handling as a
 * TextStyle. The ground then picks a mesh effect: paper deepens bright colours, art gets an
 * outline, and any other ground gets neither.
 */
#include "skin/labels.h"

#include <algorithm>

#include "engine/ui/rich_outline.h"

namespace dovra::skin {
namespace {

// The game's texts and tables name bright colours such as gold, which parchment would hide. This
// deepens them and leaves dark ones alone.
class DeepenOnPaper : public ui::MeshEffect {
 public:
  bool reports_changes() const override { return true; }  // it never changes

  // Recolours the vertices in place and neither adds nor removes any.
  void ModifyMesh(std::vector<MeshVertex>& vertices) const override {
    constexpr float kBrightest = 0.42f;
    for (MeshVertex& vertex : vertices) {
      const Color color = vertex.color;
      const float luma = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
      if (luma <= kBrightest) continue;
      // Scaling all three channels alike keeps the hue and brings the luma down to 0.42. A gold of
      // {1, 0.8, 0} has luma 0.772, so the factor is about 0.544 and the result about {0.54, 0.44,
      // 0}. The check above also keeps the divisor above 0.
      const float factor = kBrightest / luma;
      // Scaling would turn white into a middling grey, so near-white becomes ink and keeps only
      // its alpha.
      const bool white = std::min({color.r, color.g, color.b}) > 0.9f;
      vertex.color = white ? kInk.WithAlpha(color.a) : color * Color{factor, factor, factor};
    }
  }
};

Widget Styled(std::string text, const TextLook& look, TextStyle style) {
  // The look wins over whatever size and weight the caller's style holds.
  style.size = look.size;
  style.bold = look.bold;
  Widget widget = Widget().With<ui::Text>(std::move(text), style).Tinted(look.color);
  if (look.ground == TextLook::Ground::Paper) widget.node().Add<DeepenOnPaper>();
  if (look.ground == TextLook::Ground::Art) {
    // The outline grows with the text: a size of 22 gets a width of 2.
    const float width = look.size / 11;
    widget.node().Add<ui::RichOutline>(kInk, Vec2{width, width});
  }
  return widget;
}

}  // namespace

Widget Label(std::string text, const TextLook& look, Align align) {
  return Styled(std::move(text), look, {.align = align});
}

Widget CenteredLabel(std::string text, const TextLook& look) {
  return Label(std::move(text), look, Align::Center);
}

Widget NameLabel(const TextLook& look, Align align) {
  return Styled("", look, {.rich = false, .align = align});
}

Widget Paragraph(std::string text, const TextLook& look, Align align) {
  // The vertical alignment is set on the finished ui::Text, apart from the style.
  return Styled(std::move(text), look, {.line_spacing = 1.45f, .wrap = true, .align = align})
      .Configure<ui::Text>([](ui::Text& paragraph) { paragraph.SetVerticalAlign(Align::Start); });
}

Widget PlayerParagraph(const TextLook& look, Align align) {
  // Same settings as Paragraph except for the tags, so a change to one usually belongs in both.
  // The designators have to keep the order in which TextStyle declares its fields.
  return Styled("", look, {.line_spacing = 1.45f, .rich = false, .wrap = true, .align = align})
      .Configure<ui::Text>([](ui::Text& paragraph) { paragraph.SetVerticalAlign(Align::Start); });
}

Widget CountdownLabel(ui::Countdown::Clock clock, ui::Countdown::Format format,
                      const TextLook& look, Align align) {
  return Label("", look, align).With<ui::Countdown>(std::move(clock), std::move(format));
}

}  // namespace dovra::skin
