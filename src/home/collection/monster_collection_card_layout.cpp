/*
 * Builds the monster card: the pictures on the left, and on the right a header, the tab buttons
 * and two pages of facts. The labels start out empty and are stored in the fields that SetView and
 * ViewParam write to later, so those methods may run only after this one. The buttons are bound to
 * the card's own OnClick methods, which decide which page is active.
 */
#include "home/collection/monster_collection_card.h"
#include "skin/kit.h"
#include "util/simple_buttons.h"

namespace dovra {

using namespace skin;

namespace {

// A caption on the left and its value on the right.
Widget Fact(std::string caption, Widget value) {
  // The caption has a fixed width of 110 and the value takes the rest, so values under one another
  // line up.
  return Row(Label(std::move(caption), kCaption).Width(110), std::move(value).Grow()).Spacing(8);
}

Widget Value(Align align = Align::Start) { return Label("", kSmallStrong, align); }

}  // namespace

Widget MonsterCollectionCard::Layout() {
  using Self = MonsterCollectionCard;
  // Makes all three buttons alike. The SimpleSelectedButton added here is what the OnClick methods
  // use to mark a button as chosen.
  const auto tab = [this](std::string caption, void (Self::*handler)()) {
    return SmallButton(std::move(caption), Bind(this, handler))
        .Width(150)
        .With<SimpleSelectedButton>(FrameSprite("tab_selected"));
  };

  std::vector<Widget> stars;
  // By reference, so that Into fills the array's own elements; SetView lights them by index from
  // the first.
  for (auto& star : rankStarImages_) stars.push_back(Picture(28, 28).Into(star));
  Widget header = Column(Row(Picture(36, 36).Into(FIELD(symbolImage_)),
                             NameLabel(kHeading).Grow().Into(FIELD(nameText_)),
                             Picture(112, 28).Into(FIELD(rarityImage_)))
                             .Spacing(8),
                         Row(Label("", kSmallStrong).Width(90).Into(FIELD(idText_)),
                             Label("", kSmallStrong).Width(90).Into(FIELD(rankText_)),
                             Row(std::move(stars)).Spacing(2), Spacer())
                             .Spacing(10))
                      .Spacing(6);

  // In the order of the values in ViewParam, since only the index joins a caption to its number.
  static constexpr const char* kParameters[] = {"HP",       "ちから",   "たいりょく",
                                                "コミュ力", "きようさ", "けいかい",
                                                "すばやさ", "こころ",   "うん"};
  std::vector<Widget> parameters;
  // Caption i goes with paramTexts_[i], so there may be no more captions than the nine texts: at i
  // = 4, きようさ gets the text that ViewParam fills with dexterity.
  for (size_t i = 0; i < std::size(kParameters); ++i) {
    parameters.push_back(Fact(kParameters[i], Value(Align::End).Into(paramTexts_[i])));
  }
  Widget details = Inset(Column(Row(Label("", kStrong).Into(FIELD(explorationText_)).Grow(),
                                    Label("", kStrong).Into(FIELD(combatText_)).Grow())
                                    .Spacing(16),
                                Rule(), Grid(3, std::move(parameters)).Spacing(8), Rule(),
                                Fact("属性", Value().Into(FIELD(attributeText_))),
                                Fact("戦闘スキル", Value().Into(FIELD(combatSkillText_))),
                                Fact("探索スキル", Value().Into(FIELD(expeditionSkillText_))))
                             .Spacing(8)
                             .Padding(18, 14))
                       .Into(FIELD(detaileView_));
  // The species name stands here as well as in the header; SetView writes the same name to both.
  Widget description = Inset(Column(Fact("系統", Value().Into(FIELD(genusNameText_))),
                                    Fact("種族", Value().Into(FIELD(speciesNameText_))), Rule(),
                                    Paragraph("", kBody).Into(FIELD(descriptionText_)))
                                 .Spacing(10)
                                 .Padding(18, 14))
                           .Into(FIELD(descriptionView_));

  // The first two choose a page. The third is an on/off switch for the maxima, and is hidden while
  // the description page is open, where there are no numbers to switch.
  Widget tabs =
      Row(tab("くわしく", &Self::OnClick_DetaileView).Into(FIELD(detaileButton_)),
          tab("せつめい", &Self::OnClick_DiscriptionView).Into(FIELD(descriptionButton_)), Spacer(),
          tab("最大値", &Self::OnClick_SwitchParam).Into(FIELD(maxParamTogleButton_)))
          .Spacing(8);

  // The standing picture above, and the figure walking below it, on the floor beside the button;
  // a little smaller than in the room, so that it keeps clear of the picture.
  Widget figure = Area().Size(10, 10).At(kBottom, 60, 20).Into(FIELD(monsterView_));
  figure.node().SetScale({0.75f, 0.75f});
  Widget picture =
      Inset(Area(Area().Size(290, 290).At(kTop).Into(FIELD(monsterStandRect_)), std::move(figure),
                 SmallButton("拡大", Bind(this, &Self::OnClick_MonsterPreView))
                     .Width(120)
                     .At(kBottomLeft, 12, 12)
                     .Named("monsterPreviewButton")))
          .Size(440, 480);
  // Both pages lie in the same place, so exactly one should be active; the two page handlers turn
  // one on and the other off.
  Widget right = Column(std::move(header), std::move(tabs),
                        Stack(std::move(details), std::move(description)).Grow())
                     .Spacing(12)
                     .Grow();
  // The Group is on the outermost panel, so the alpha set in CloseView fades the pictures, texts
  // and buttons together.
  return Panel(Row(std::move(picture), std::move(right)).Spacing(20).Across(Placing::Stretch))
      .With<ui::Group>()
      .Into(FIELD(cardGroup_));
}

}  // namespace dovra
