/*
 * Builds the gacha screen's widgets and ties them to the fields that the rest of the component
 * works with. On the left stand the category tabs over a clipped carousel of three banners, on the
 * right a panel for money, deadline, line-up, refill and play. Presses go to the component's own
 * handlers, apart from the charge button, which runs the shell's action directly. The draw
 * effect's node lies outside the group that holds all the rest.
 */
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "shop/gacha/gacha_panels.h"
#include "shop/gacha/gacha_views.h"
#include "shop/gacha/shop_gacha.h"
#include "skin/kit.h"
#include "util/easy_cacher.h"
#include "util/simple_buttons.h"

namespace dovra {

using namespace skin;

// The pieces are built as locals and then moved into the tree, so each can be placed only once.
Widget ShopGacha::Layout() {
  using Self = ShopGacha;
  struct Category {
    GachaMode mode;
    const char* title;
    const char* name;
  };
  // The order here is the order on the screen; the slot in categoryButtons_ comes from the mode's
  // own value instead. That array has three slots, so a mode listed here must have a value from 0
  // to 2.
  constexpr Category kCategories[] = {{GachaMode::All, "すべて", "categoryAll"},
                                      {GachaMode::Limit, "期間限定", "categoryLimit"},
                                      {GachaMode::Nomal, "常設", "categoryNomal"}};
  std::vector<Widget> categories;
  for (const Category& category : kCategories) {
    // The handler keeps its own copy of the mode, because the array that `category` refers to is
    // gone by the time the button is pressed.
    categories.push_back(
        SmallButton(category.title,
                    Bind(this, [this, mode = category.mode] { OnClick_Category(mode); }),
                    Cue::Select)
            .Width(150)
            .With<SimpleSelectedButton>(FrameSprite("tab_selected"))
            .Into(categoryButtons_[static_cast<int>(category.mode)], category.name));
  }

  std::vector<Widget> banners;
  // The banners stand at -430, 0 and 430 from the centre. At 400 wide, that leaves a gap of 30
  // between neighbours.
  for (int i = 0; i < 3; ++i) {
    Banner& banner = bunnerImages_[i];
    // The picture covers a ground of its own, so that the shop does not show through where it
    // has not come; the gacha's name stands on a plate over its foot.
    banners.push_back(Area(Wash(kNight).Fill({6, 6, 6, 6}),
                           Icon("gacha", 104).At(kTop, 0, -40).Into(banner.icon),
                           Picture(400, 290).Fill().Into(banner.picture),
                           Plate(Column(Label("", kBanner, Align::Center).Into(banner.title),
                                        Label("", kGoldSmall, Align::Center).Into(banner.note))
                                     .Spacing(0)
                                     .Across(Placing::Center))
                               .At(kBottom, 0, 12)
                               .FillWidth(18))
                          .Size(400, 290)
                          .At(kCenter, BunnerImageWidth * static_cast<float>(i - 1), 0)
                          .Into(banner.root, i == 1 ? "gachaBanner" : ""));
  }
  // The strip is a node apart from the arrows, so moving it carries all three banners and leaves
  // the arrows in place. The clip cuts at 365 either side of the centre: a neighbour starts at 430
  // - 200 = 230, so 135 of its width shows.
  Widget carousel = Area(Area(std::move(banners[0]), std::move(banners[1]), std::move(banners[2]))
                             .Fill()
                             .Into(FIELD(bunnerStrip_)),
                         IconButton("arrow_left", Bind(this, &Self::OnClick_PrevArrow))
                             .At(kLeft, 16, 0)
                             .Into(FIELD(prevArrowButton_)),
                         IconButton("arrow_right", Bind(this, &Self::OnClick_NextArrow))
                             .At(kRight, -16, 0)
                             .Into(FIELD(nextArrowButton_)))
                        .Size(730, 310)
                        .With<ui::Clip>();
  Widget browse = Column(Row(std::move(categories)).Spacing(8), std::move(carousel),
                         CenteredLabel("", kGoldSmall).Into(FIELD(gachaNumIcons_)))
                      .Spacing(10)
                      .At(kTopLeft, 14, -84);

  // The whole row has a reference, so its text and button can be switched together.
  Widget refill =
      Row(Label("", kSmallStrong).Grow().Into(FIELD(refillButtunText_)),
          SmallButton("補充する", Bind(this, &Self::OnClick_RefillGacha)).Named("refillButton"))
          .Spacing(8)
          .Into(FIELD(refillFrame_));
  // Both buttons share one handler, which tells them apart by the button passed in. The lambdas
  // read the references at the press, when the layout has long filled them.
  Widget plays =
      Row(Make<GachaStartButton>(Bind(this, [this] { OnClick_PlayGacha(*onePlayButtun_); }))
              .Into(FIELD(onePlayButtun_)),
          Make<GachaStartButton>(Bind(this, [this] { OnClick_PlayGacha(*secondPlayButtun_); }))
              .Into(FIELD(secondPlayButtun_)))
          .Spacing(8);
  // The spacer takes up the height left over in the panel, which keeps the play buttons at its
  // foot.
  Widget info =
      Panel(Column(Label("所持金", kHeading), Make<GachaMoneyFrame>().Into(FIELD(gachaMoneyFrame_)),
                   Button("VELをチャージ", shell_.OnClick_OpenProductPanel).Named("chargeButton"),
                   Rule(),
                   Row(Label("期限", kCaption),
                       Paragraph("", kSmallStrong, Align::End).Grow().Into(FIELD(limitText_)))
                       .Spacing(8),
                   Button("ラインナップ", Bind(this, &Self::OnClick_ViewLineUp))
                       .Into(FIELD(lineUpButton_)),
                   std::move(refill), Spacer(), std::move(plays))
                .Spacing(8))
          .Size(392, 548)
          .At(kBottomRight, -14, 12);

  // The draw effect lies behind the screen, which it hides while it plays; it is not in the
  // screen's group, which is off meanwhile. The hall fades with the screen, over the shop's
  // background as that goes.
  return Area(Area().Fill().Into(FIELD(gachaEffectTransform_)),
              Area(Area(Backdrop("art/gacha"), std::move(browse), std::move(info))
                       .Fill()
                       .Into(FIELD(gachaBaseFrame_)),
                   Make<GachaLineUpPanel>().Into(FIELD(gachaLineUpPanel_)),
                   Make<GachaContinuousResultPanel>().Into(FIELD(gachaContinuousResultPanel_)))
                  .Fill()
                  .With<ui::Group>()
                  .Into(FIELD(canvasGroup_)))
      .Fill()
      .With<EasyCacher>()
      .Into(ezCacher_);
}

}  // namespace dovra
