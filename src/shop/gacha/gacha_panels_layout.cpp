/*
 * Builds the prize row and the two list panels, and ties their widgets to the fields that the
 * panels' code writes to later. The paged lists are given their handlers here for filling a row
 * and for a tap, so a layout has to be built before its panel's SetView can show a page. Both
 * panels start hidden and are opened by their SetView.
 */
#include "core/common_sprite_manager.h"
#include "shop/gacha/gacha_panels.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget GachaPrizeRow::Layout() {
  // The item's icon and the monster's portrait share one square of 52 by 52; ShowPicture clears
  // both and fills one.
  Widget picture =
      Area(Picture(52, 52).Into(FIELD(itemIconImage_)), Area().Fill().Into(FIELD(monsterIconRect_)))
          .Size(52, 52);
  Widget texts = Column(Label("", kSmallStrong).Into(FIELD(nameText_)),
                        Row(Label("", kFine).Grow().Into(FIELD(idOrNumText_)),
                            Label("", kFine, Align::End).Into(FIELD(stockText_)))
                            .Spacing(6))
                     .Spacing(2);
  // The row has no action of its own: what a tap does depends on the list that holds it, which
  // passes its own on_tap.
  return Pressable(Card(Row(std::move(picture), std::move(texts).Grow(),
                            Picture(88, 20).Into(FIELD(ratityImage_)))
                            .Spacing(8))
                       .Padding({8, 5, 10, 6}),
                   {}, Cue::Select)
      .Height(66)
      .Named("gachaPrizeRow");
}

Widget GachaLineUpPanel::Layout() {
  using Self = GachaLineUpPanel;
  std::vector<Widget> rates;
  // Pill i gets sprite RateRows - 1 - i, so the first has sprite 4, the badge of rarity 5. SetView
  // writes the rate of rarity RateRows - i into the same pill, and the two formulas have to agree.
  for (int i = 0; i < RateRows; ++i) {
    rates.push_back(Pill(Row(Picture(88, 20).Configure<ui::Image>([i](ui::Image& badge) {
                           badge.SetSprite(CommonSpriteManager::GetRaritySprite(RateRows - 1 - i));
                         }),
                             Label("", kLightSmall).Into(rateTexts_[i]))
                             .Spacing(4))
                        .Into(rateTextViews_[i]));
  }
  Widget rows = list_.Rows({.columns = 2,
                            .empty_note = "ラインナップはありません",
                            .fill = Bind(this, &Self::ViewRow),
                            .on_tap = Bind(this, &Self::OnClick_ListItem)});
  Widget description =
      Inset(Paragraph("", kSmall).Into(FIELD(descriptionText_))).Padding({12, 6, 12, 6});
  // The caption and the pills lie in one row under rateView_, so that a box gacha, which shows no
  // rates, hides both with one switch.
  return Modal(
             Window("ラインナップ",
                    Column(Row(Label("排出率", kCaption), Row(std::move(rates)).Spacing(6))
                               .Spacing(10)
                               .Into(FIELD(rateView_)),
                           std::move(rows).Height(290), list_.Pager(),
                           std::move(description).Into(FIELD(descriptionView_)))
                        .Spacing(8)
                        .Width(900))
                 .Holding(
                     CloseButton(Bind(this, &Self::OnClick_ClosePanel)).Named("closeGachaLineUp")))
      .InLayer(Layer::Panels, -1)
      .Hidden();
}

Widget GachaContinuousResultPanel::Layout() {
  using Self = GachaContinuousResultPanel;
  Widget rows = list_.Rows({.columns = 2,
                            .empty_note = "召喚結果はありません",
                            .fill = Bind(this, &Self::ViewRow),
                            .on_tap = Bind(this, &Self::OnClick_ListItem)});
  // The picture has an area of its own, so that it can be hidden for monsters and stack items
  // while the text beside it stays. The fixed height keeps the detail the same size whatever it
  // shows.
  Widget detail = Inset(Row(Area(Picture(140, 120).Into(FIELD(furnitureIcon_)))
                                .Size(140, 120)
                                .Into(FIELD(furnitureView_)),
                            Paragraph("", kSmall).Grow().Into(FIELD(descriptionText_)))
                            .Spacing(10))
                      .Padding({12, 6, 12, 6})
                      .Height(124);
  return Modal(
             Window("召喚結果",
                    Column(std::move(rows).Height(250), list_.Pager(), std::move(detail))
                        .Spacing(8)
                        .Width(900))
                 .Holding(
                     CloseButton(Bind(this, &Self::OnClick_ClosePanel)).Named("closeGachaResult")))
      .InLayer(Layer::Panels, -1)
      .Hidden();
}

}  // namespace dovra
