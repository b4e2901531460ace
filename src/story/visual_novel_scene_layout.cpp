#include "skin/kit.h"
#include "story/visual_novel_manager.h"
#include "story/visual_novel_scene.h"
#include "story/vn_back_ground_view.h"
#include "util/easy_cacher.h"
#include "util/quaker.h"

namespace dovra {

using namespace skin;

namespace {

// The background reaches this far past the screen, so that a quake shows no edge.
constexpr float kBleed = 24;
// Portraits are cut off at the waist, and the message box hides that edge.
constexpr float kPortraitLine = 112;

Widget ImageBoard() {
  return Widget("imageBoard").With<ui::Image>(Sprite(), ui::Image::Mode::Stretched).Size(0, 0);
}

}  // namespace

Widget VisualNovelScene::Layout() {
  constexpr float kSideBleed = kBleed * platform::kCanvasSize.x / platform::kCanvasSize.y;
  Widget background = Make<VNBackGroundView>()
                          .Fill({-kSideBleed, -kBleed, -kSideBleed, -kBleed})
                          .With<Quaker>()
                          .Into(FIELD(bgSr_));
  Widget stage = Area(Area().At(kBottom, 0, kPortraitLine).Into(FIELD(charRootRt_)),
                      Area().At(kCenter).Into(FIELD(imageRootRt_)))
                     .Fill()
                     .With<Quaker>();
  imageListManager_.SetParent(imageRootRt_);
  imageListManager_.SetChildPrefab(ImageBoard);

  // The name rides on the box, so that it never shows on a frame without it.
  Widget name = Plate(CenteredLabel("", kTitle).Into(FIELD(nameText_)))
                    .Padding({30, 5, 30, 8})
                    .MinSize(190, 0)
                    .At(kBottomLeft, 32, 150);
  Widget message =
      Panel(Paragraph("", kSpeech).Into(FIELD(mesText_)))
          .Padding({52, 29, 52, 18})
          .Holding(Icon("arrow_down", 38).At(kBottomRight, -26, 20).Into(FIELD(msgAllow_)),
                   std::move(name).Into(FIELD(nameGo_)))
          .Size(1060, 172)
          .At(kBottom, 0, 10);

  // The button covers the screen, and swallows the pointer even while no tap is awaited.
  return Screen(Layer::Story, Area(std::move(background)).Fill().Into(FIELD(bgCanvas_)),
                Area(std::move(stage), std::move(message).Into(FIELD(mesGo_)),
                     Wash(kClear).Into(FIELD(effectImage_)),
                     TapArea(Bind(this, &VisualNovelScene::OnClick_Next)).Into(FIELD(mesButton_)))
                    .Fill()
                    .Into(FIELD(uiCanvas_)),
                Widget().With<VisualNovelManager>().Into(FIELD(mgrVN_)))
      .With<EasyCacher>()
      .Into(ezCacher_);
}

}  // namespace dovra
