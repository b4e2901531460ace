/*
 * Builds the widgets of the two monster status tabs, each an inset column of caption and value
 * rows. Values start empty, and Into stores them in the members that SetView later writes to. The
 * parameter tab also carries the two buttons that run the actions given to its constructor, and
 * its content scrolls.
 */
#include "engine/ui/scroll_view.h"
#include "panels/monster_status/monster_sub_views.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

namespace {

// A caption on the left and its value on the right.
Widget Fact(std::string caption, Widget value) {
  // The fixed caption width lines the values up from row to row, and the value takes the rest.
  // Callers apply Into to the value before passing it, as the row that comes back is another
  // widget.
  return Row(Label(std::move(caption), kCaption).Width(120), std::move(value).Grow()).Spacing(8);
}

Widget Value() { return Label("", kSmallStrong); }

}  // namespace

Widget MonsterSubStatusView::Meter::Layout(const std::string& icon, std::string caption,
                                           Color color) {
  // The text is held by the gauge, so it lies over the bar instead of beside it. Into(slider)
  // stands before Holding and stores the gauge, while the inner Into stores the label.
  return Row(Icon(icon, 30), Label(std::move(caption), kCaption).Width(84),
             Gauge(color, 26)
                 .Into(slider)
                 .Holding(CenteredLabel("", kOutlinedSmall).Fill().Into(text))
                 .Grow())
      .Spacing(6);
}

Widget MonsterSubStatusView::Layout() {
  // Each of the three meters fills its own slider and text, so one Meter::Layout serves them all.
  return Inset(Column(Fact("系統", Value().Into(FIELD(genusText_))),
                      Fact("種族", Value().Into(FIELD(speciesText_))),
                      Fact("状態", Row(Picture(30, 30).Into(FIELD(stateIcon_)),
                                       Value().Grow().Into(FIELD(stateText_)))
                                       .Spacing(6)),
                      Fact("戦闘力", Value().Into(FIELD(combatText_))),
                      Fact("探索力", Value().Into(FIELD(expeditionText_))), Rule(),
                      satiety_.Layout("satiety", "満腹度", kEmber),
                      stamina_.Layout("stamina", "スタミナ", kLeaf),
                      mood_.Layout("mood", "ごきげん", kRose))
                   .Spacing(10))
      .Padding(20, 16);
}

Widget MonsterSubParamView::Layout() {
  // SetView writes its values by index in this same order, so the two lists have to change
  // together.
  static constexpr const char* kParameters[] = {"ちから",   "たいりょく", "コミュ力", "きようさ",
                                                "けいかい", "すばやさ",   "こころ",   "うん"};
  std::vector<Widget> parameters;
  // The bound is the caption table's size, and each caption indexes parameterTexts_. A ninth
  // caption would run past that array of eight.
  for (size_t i = 0; i < std::size(kParameters); ++i) {
    parameters.push_back(
        Fact(kParameters[i], Label("", kSmallStrong, Align::End).Into(parameterTexts_[i])));
  }
  // Level, gauge and button share one row: the two ends keep their width and the gauge grows
  // between them.
  Widget experience =
      Row(Label("", kStrong).Width(110).Into(FIELD(lvText_)),
          Gauge(kSky, 26)
              .Into(FIELD(expSlider_))
              .Holding(CenteredLabel("", kOutlinedSmall).Fill().Into(FIELD(expText_)))
              .Grow(),
          SmallButton("経験値", onAddExp_).Named("addExpButton"))
          .Spacing(8);
  // Both facts grow, so HP and the growth points share the width that the button leaves.
  Widget points =
      Row(Fact("HP", Label("", kSmallStrong, Align::End).Into(FIELD(hpText_))).Grow(),
          Fact("すくすくP", Label("", kSmallStrong, Align::End).Into(FIELD(skillPointText_)))
              .Grow(),
          SmallButton("配分", onAddParam_).Named("addParamButton"))
          .Spacing(16);
  Widget attribute = Column(Fact("属性", Value().Into(FIELD(attributeText_))),
                            Fact("戦闘スキル", Value().Into(FIELD(combatSkillText_))),
                            Fact("探索スキル", Value().Into(FIELD(expeditionSkillText_))))
                         .Spacing(6);
  // The reference is to the scroll view, not to the column in it, because ReView resets the scroll
  // position.
  return Inset(
      Scroll(Column(std::move(experience), std::move(points), Rule(),
                    Grid(2, std::move(parameters)).Spacing(8), Rule(), std::move(attribute))
                 .Spacing(10)
                 .Padding(20, 14))
          .Grow()
          .Into(FIELD(paramViewScrollRect_)));
}

}  // namespace dovra
