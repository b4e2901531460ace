/*
 * Builds the skin's controls by composing art, frames and labels into a widget and then putting
 * one engine control on its root. The buttons all end in Pressable, which adds the ui::Button.
 * Checkboxes, sliders and fields first collect Refs to their inner parts with Into and then hand
 * those Refs to the control, so the parts have to be built before the control is added. Padding is
 * given as left, top, right, bottom.
 */
#include "skin/controls.h"

#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "skin/labels.h"
#include "skin/pictures.h"
#include "skin/surfaces.h"

namespace dovra::skin {
namespace {

// The frames have a lip along the bottom, so captions sit a little above the middle.
Widget Face(const std::string& frame, Widget row) {
  // The 7 at the bottom leaves 55 of the 62 for the row, which puts its centre 3.5 above the
  // middle of the frame.
  return Framed(frame, std::move(row).Padding({22, 0, 22, 7})).MinSize(180, 0).Height(62);
}

Widget CaptionButton(const std::string& frame, std::string caption, Action on_click, Cue cue) {
  return Pressable(Face(frame, Row(CenteredLabel(std::move(caption), kOutlined))),
                   std::move(on_click), cue);
}

Widget Field(int lines, std::string placeholder) {
  // Only a field of several lines wraps. The placeholder below follows the same test, so that it
  // breaks like the typed text.
  const TextStyle style{.size = kBody.size, .wrap = lines > 1};
  Ref<ui::EditedText> view;
  Ref<Node> hint, read_only;
  Widget text = Widget().With<ui::EditedText>(style).Tinted(kBody.color).Into(view);
  Widget empty = lines > 1 ? Paragraph(std::move(placeholder)) : Label(std::move(placeholder));
  // Starts hidden and comes first in the Area, so that the text lies over it once the input field
  // shows it.
  Widget face = Framed("field_read_only", Area()).Fill().Hidden().Into(read_only);
  // The 26 covers the text's insets of 12 above and 12 below with 2 to spare; each line then adds
  // its own height.
  return Framed("field", Area(std::move(face),
                              Stack(std::move(text),
                                    std::move(empty).Tinted(kInk.WithAlpha(0.45f)).Into(hint))
                                  .Fill({16, 12, 16, 12})))
      .MinSize(280, 0)
      .Height(26 + lines * style.size * style.line_spacing)
      .Blocking()
      .With<ui::InputField>(view, hint, read_only);
}

// The groove and the knob of a slider. With steps it keeps half a step clear at either end, so that
// each stop lies over the middle of its caption in an even row below.
Widget Track(int steps, Ref<ui::Image>& fill, Ref<Node>& handle) {
  Widget track = Gauge(kEmber, 18)
                     .Into(fill)
                     .Holding(Art("skin/knob").At(kCenter).Into(handle))
                     .At(kCenter)
                     .FillWidth(18);
  // With 4 steps the margin is 0.125, so the groove runs from 0.125 to 0.875 of the width and its
  // stops lie 0.25 apart: 0.125, 0.375, 0.625 and 0.875, the middles of four even captions. A
  // plain slider passes 0 and keeps the fixed margin of 18.
  if (steps > 1) {
    const float margin = 0.5f / static_cast<float>(steps);
    track.node().SetAnchors({margin, 0.5f}, {1 - margin, 0.5f});
    // A width delta of 0 drops the 18 from FillWidth, so that the anchors alone set the ends. The
    // height is written back unchanged.
    track.node().SetSizeDelta({0, track.node().size_delta().y});
  }
  return Area(std::move(track)).MinSize(200, 0).Height(44);
}

}  // namespace

// The button goes on the root of the widget passed in, so size, place and name can still be
// chained on the result.
Widget Pressable(Widget looks, Action on_click, Cue cue) {
  return std::move(looks).Blocking().With<ui::Button>(std::move(on_click), cue);
}

// It has no graphic of its own, so the button's pressed look is turned off.
Widget TapArea(Action on_click, Cue cue) {
  return Pressable(Widget().Fill(), std::move(on_click), cue)
      .Configure<ui::Button>([](ui::Button& button) { button.SetShowsPress(false); });
}

// Inside this namespace a bare Button or Slider means these functions, so the engine's types need
// their ui:: prefix.
Widget Button(std::string caption, Action on_click, Cue cue) {
  return CaptionButton("button", std::move(caption), std::move(on_click), cue);
}

Widget PrimaryButton(std::string caption, Action on_click) {
  return CaptionButton("button_primary", std::move(caption), std::move(on_click), Cue::Ok);
}

Widget CancelButton(std::string caption, Action on_click) {
  return Button(std::move(caption), std::move(on_click), Cue::Cancel);
}

// Does not use Face, which would fix the larger width and height. The lip of 7 is the same.
Widget SmallButton(std::string caption, Action on_click, Cue cue) {
  return Pressable(Framed("button", Row(CenteredLabel(std::move(caption), kOutlinedSmall)))
                       .Padding({16, 0, 16, 7})
                       .MinSize(96, 0)
                       .Height(46),
                   std::move(on_click), cue);
}

// The caption grows into what the icon leaves, so it is centred in that space and not in the whole
// button.
Widget MenuButton(const std::string& icon, std::string caption, Action on_click) {
  return Pressable(
      Face("button", Row(Icon(icon, 38), CenteredLabel(std::move(caption), kOutlined).Grow())),
      std::move(on_click));
}

// The padding leaves 75 of the 96 in height: 50 for the icon and 25 for the caption, hence no
// spacing.
Widget TileButton(const std::string& icon, std::string caption, Action on_click) {
  return Pressable(
      Framed("button", Column(Icon(icon, 50), CenteredLabel(std::move(caption), kOutlinedSmall)))
          .Spacing(0)
          .Padding({7, 9, 7, 12})
          .Size(96, 96),
      std::move(on_click));
}

// Icon and offset scale with the disc: at 52 the icon is 31.2 wide and sits about 2 above the
// centre.
Widget IconButton(const std::string& icon, Action on_click, Cue cue, float size) {
  return Pressable(Art("skin/button_round")
                       .Size(size, size)
                       .Holding(Icon(icon, size * 0.6f).At(kCenter, 0, size * 0.04f)),
                   std::move(on_click), cue);
}

Widget MedalButton(const std::string& icon, std::string caption, Action on_click, float size) {
  // The default size of 68 takes the small caption; discs of 90 and up take the larger one.
  const TextLook& look = size < 90 ? kOutlinedSmall : kOutlined;
  return Pressable(Art("skin/medal")
                       .Size(size, size)
                       .Holding(Icon(icon, size * 0.6f).At(kCenter, 0, size * 0.07f),
                                CenteredLabel(std::move(caption), look).At(kBottom, 0, -4)),
                   std::move(on_click));
}

// The offsets push it 14 to the right and 16 up, past the corner of its parent.
Widget CloseButton(Action on_click) {
  return IconButton("close", std::move(on_click), Cue::Cancel, 56).At(kTopRight, 14, 16);
}

// The toggle sits on the whole row, which blocks the pointer, so the caption belongs to the
// control as much as the box does. The toggle is given the tick's node to show and hide.
Widget Checkbox(std::string caption, Callback<void(bool)> on_change) {
  Ref<Node> mark;
  Widget box = Framed("field", Area(Icon("check", 36).At(kCenter, 2, 2).Into(mark))).Size(40, 40);
  Widget row = Row(std::move(box), Label(std::move(caption))).Along(Placing::Start).Blocking();
  row.node().Add<ui::Toggle>(mark).on_value_changed.Add(std::move(on_change));
  return row;
}

Widget Slider(Callback<void(float)> on_change) {
  Ref<ui::Image> fill;
  Ref<Node> handle;
  // Track fills both Refs through its reference parameters, so it has to run before the ui::Slider
  // is added.
  Widget slider = Track(0, fill, handle).Blocking();
  slider.node().Add<ui::Slider>(fill, handle).on_value_changed.Add(std::move(on_change));
  return slider;
}

Widget SteppedSlider(std::vector<std::string> steps, Callback<void(float)> on_change) {
  // At least two stops, even with fewer captions, so that the last stop's number, count - 1, is
  // never 0.
  const int count = std::max(static_cast<int>(steps.size()), 2);
  Ref<ui::Image> fill;
  Ref<Node> handle;
  std::vector<Widget> captions;
  for (std::string& step : steps) {
    captions.push_back(CenteredLabel(std::move(step), kSmallStrong).Grow());
  }
  Widget slider = Column(Track(count, fill, handle), Row(std::move(captions)).Spacing(4))
                      .Spacing(0)
                      .MinSize(60.f * static_cast<float>(count), 0)
                      .Blocking();
  // Stops count from 0, so three captions pass 2 and the callback gets 0, 1 or 2.
  slider.node().Add<ui::Slider>(fill, handle, count - 1).on_value_changed.Add(std::move(on_change));
  return slider;
}

Widget TextField(std::string placeholder) { return Field(1, std::move(placeholder)); }

// With one line this is the same widget as TextField.
Widget TextArea(int lines, std::string placeholder) { return Field(lines, std::move(placeholder)); }

}  // namespace dovra::skin
