/*
 * Builds the frames that hold other content, from sliced sprites up to whole windows. Panel,
 * Inset, Card and Plate share Surface, which pads the content and blocks the pointer. Window puts
 * a Ribbon on a Panel, and Modal looks that ribbon up by name to learn the title before it wraps
 * the body over a dimmed backdrop.
 */
#include "skin/surfaces.h"

#include "skin/controls.h"
#include "skin/labels.h"
#include "skin/pictures.h"

namespace dovra::skin {
namespace {

// Ribbon gives its node this name and Modal searches for it, so both have to use the same
// constant.
constexpr char kRibbonName[] = "ribbon";

Widget Surface(const std::string& frame, Widget content, const Insets& padding) {
  return Framed(frame, Stack(std::move(content)).Padding(padding)).Blocking();
}

}  // namespace

Sprite FrameSprite(const std::string& name) { return Sprite::Packed("skin/" + name); }

Widget Framed(const std::string& name, Widget widget) {
  return std::move(widget).With<ui::Image>(FrameSprite(name), ui::Image::Mode::Sliced);
}

Widget Panel(Widget content) { return Surface("panel", std::move(content), {30, 28, 30, 30}); }

Widget Inset(Widget content) { return Surface("inset", std::move(content), Insets::All(12)); }

Widget Card(Widget content) { return Surface("card", std::move(content), {10, 7, 10, 9}); }

Widget Plate(Widget content) { return Surface("plate", std::move(content), {18, 12, 18, 14}); }

// Not made by Surface, so it does not block the pointer.
Widget Pill(Widget content) {
  return Framed("pill", Stack(std::move(content)).Padding(12, 2)).MinSize(0, 28);
}

Widget Ribbon(std::string title) {
  return Framed("ribbon", Row(CenteredLabel(std::move(title), kTitle)).Padding({58, 0, 58, 9}))
      .MinSize(280, 0)
      .Height(60)
      .Named(kRibbonName);
}

// Its width starts at 30, equal to its height, and grows with the text that is set later.
Widget Badge() {
  return Framed("badge", Row(CenteredLabel("", kOutlinedSmall)).Padding(8, 0))
      .MinSize(30, 0)
      .Height(30);
}

Widget Rule() {
  return Widget()
      .With<ui::Image>(Sprite(), ui::Image::Mode::Solid)
      .Tinted(kDarkGold.WithAlpha(0.45f))
      .Height(2);
}

// The top padding of 50 replaces the panel's 28 to clear the ribbon, which is raised 22 above the
// top edge.
Widget Window(std::string title, Widget content) {
  return Panel(std::move(content))
      .Padding({30, 50, 30, 30})
      .Holding(Ribbon(std::move(title)).At(kTop, 0, 22));
}

Widget Modal(Widget body) {
  auto frame = std::make_unique<ModalFrame>();
  // Has to happen before the body is moved into the Stack below. A body without a ribbon leaves
  // the title unset and gets no top padding.
  if (const Ref<Node> ribbon = body.node().Find(kRibbonName)) {
    frame->title = ribbon->GetInChildren<ui::Text>();
  }
  // The top padding centres a window together with its ribbon.
  Widget modal = Area(Wash(kInk.WithAlpha(0.5f)).Blocking().Into(frame->backdrop, "backdrop"),
                      Stack(std::move(body))
                          .Padding({0, frame->title ? 18.f : 0.f, 0, 0})
                          .With<ui::Group>()
                          .At(kCenter)
                          .Into(frame->body, "body"))
                     .Fill();
  // Added last, since the calls above still write the backdrop and body into the frame, and the
  // move gives up ownership of it.
  modal.node().Add(std::move(frame));
  return modal;
}

Widget Modal(std::string title, Widget content) {
  return Modal(Window(std::move(title), std::move(content)));
}

Widget SideSheet(Vec2 edge, std::string title, Widget content, Action on_close) {
  // The whole frame shows, as far from the screen's edge as from its top.
  constexpr float kMargin = 4;
  // The margin goes only to the side that touches the screen's edge: 4 and 0 on the left, 0 and 4
  // for any other edge.
  const float left = edge == kLeft ? kMargin : 0, right = kMargin - left;
  // The close button is part of the row here, so it takes its own width and the ribbon grows into
  // the rest.
  Widget header =
      Row(Ribbon(std::move(title)).Grow(),
          IconButton("close", std::move(on_close), Cue::Cancel, 56).Named("closeButton"));
  return Area(Panel(Column(std::move(header), std::move(content).Grow()))
                  .Padding({26, 24, 26, 28})
                  .Fill({left, kMargin, right, 0}))
      .With<ui::Group>()
      .At(edge)
      .FillHeight();
}

}  // namespace dovra::skin
