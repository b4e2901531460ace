/*
 * Builds the two canvases of the character making, the choice and the result, with the effect that
 * plays between them. The start canvas is shown at first and the result canvas is hidden until
 * ResultPlayerMake() swaps them. Texts, pictures and select buttons are left empty here and filled
 * by the scene once the styles are loaded.
 */
#include "home/make_player/make_player_scene.h"
#include "home/make_player/style_carousel.h"
#include "home/shared/trance_effect.h"
#include "home/shared/trance_result.h"
#include "platform/format.h"
#include "skin/kit.h"
#include "util/simple_buttons.h"

namespace dovra {

using namespace skin;

namespace {

// Tells how far to the right the pointer went while it was down.
class SwipeArea : public Component, public PressHandler {
 public:
  explicit SwipeArea(Callback<void(float)> on_swipe) : on_swipe_(std::move(on_swipe)) {}
  // Reports once, on release, and reports taps too: a press at x = 200 released at 150 gives -50,
  // a still tap gives 0. OnSwipe() decides what is far enough.
  void OnPointerUp(const PointerEvent& event) override {
    on_swipe_(event.position.x - event.press_position.x);
  }

 private:
  Callback<void(float)> on_swipe_;
};

}  // namespace

Widget MakePlayerScene::Layout() {
  // The plate is an empty holder; ResultPlayerMake() adds the picture when it knows the style.
  Widget result = Row(Plate(Widget()).Padding({12, 16, 12, 7}).Into(FIELD(resultPlayerImageRect_)),
                      Make<TranceResult>(Bind(this, &MakePlayerScene::OnClick_ConfirmTranceResult))
                          .Into(FIELD(tranceResult_)))
                      .Spacing(28)
                      .At(kCenter, 0, -6);
  return Screen(
      Layer::Screen, StartCanvas().Fill().Into(FIELD(startCanvas_)),
      Area(Backdrop("art/trance"), std::move(result)).Fill().Hidden().Into(FIELD(resultCanvas_)),
      Make<TranceEffect>(TranceEffect::Outcome::Success).Into(FIELD(tranceSucsess_)));
}

Widget MakePlayerScene::StartCanvas() {
  Widget carousel = Make<StyleCarousel>().At(kCenter, 0, -178).Into(FIELD(carousel_));
  // Needs carousel_, which Into() has just filled, and must precede the first turn, or the first
  // style would have no texts.
  carousel_->on_turn.Add(Bind(this, &MakePlayerScene::ShowStyle));

  // The swipe area fills the whole group and blocks, so it comes first: the arrows and select
  // buttons are later siblings, lie above it and keep their own presses. ConfirmStyle() hides the
  // group as one when a name is given.
  Widget choice = Area(
      Widget("flickArea").Fill().Blocking().With<SwipeArea>(Bind(this, &MakePlayerScene::OnSwipe)),
      IconButton("arrow_left", Bind(this, &MakePlayerScene::OnClick_PrevStyle), Cue::Paging, 84)
          .At(kLeft, 40, -10)
          .Named("prevButton"),
      IconButton("arrow_right", Bind(this, &MakePlayerScene::OnClick_NextStyle), Cue::Paging, 84)
          .At(kRight, -40, -10)
          .Named("nextButton"),
      Row().At(kBottom, 0, 12).Into(FIELD(selectButtonRect_)));

  Widget about = Panel(Row(CenteredLabel("", kHeading).Width(200).Into(FIELD(styleName_)),
                           Paragraph("", kSmall).Grow().Into(FIELD(styleDiscription_))))
                     .Padding({30, 20, 34, 24})
                     .Size(760, 104);
  // This label is also where the chosen name is kept; Trance() reads it back.
  Widget name = Plate(Row(Label("名前", kGoldSmall).Named("playerNameTitle"),
                          NameLabel(kTitle, Align::Center).Grow().Into(FIELD(playerNameText_))))
                    .Size(340, 66);

  // The name, the return button and the confirm button's empty text get their proper state from
  // ResetSelectStyle(), which Prepare() calls first.
  return Area(Backdrop("art/make_player"), std::move(carousel), std::move(about).At(kTop, 0, -8),
              std::move(choice).Fill().Into(FIELD(choiceControls_)),
              std::move(name).At(kBottom, 0, 16).Into(FIELD(playerNameArea_)),
              CancelButton("戻る", Bind(this, &MakePlayerScene::ResetSelectStyle))
                  .At(kBottomLeft, 28, 18)
                  .Into(FIELD(returnButton_)),
              PrimaryButton("", Bind(this, &MakePlayerScene::OnClick_ConfirmStyle))
                  .With<SimpleTextButton>(FrameSprite("tab_selected"))
                  .Size(220, 70)
                  .At(kBottomRight, -28, 14)
                  .Into(FIELD(confirmButton_)));
}

// LoadStyles() places the button and keeps its SimpleSelectedButton, which ShowStyle() lights. A
// press during a turn is dropped by TurnTo().
Widget MakePlayerScene::SelectButton(int index, Sprite face) {
  return Pressable(
             Card(Widget().With<ui::Image>(std::move(face)).Size(58, 58)).Padding({6, 5, 6, 7}),
             Bind(this, [this, index] { carousel_->TurnTo(index); }), Cue::Select)
      .With<SimpleSelectedButton>()
      .Named(Format("selectButton{0}", index));
}

}  // namespace dovra
