/*
 * Builds the widget trees of the growth-point view, the experience view and the modal window that
 * stacks them. Each Layout fills the component's Ref members through Into while it builds, so code
 * that uses such a member must come after the piece that fills it. The steppers of a view sit
 * under one pool, whose change signal runs that view's recalculation, and the confirm button runs
 * its OnClick_Confirm. The window starts hidden, with the growth view as the visible one of the
 * two.
 */
#include "panels/monster_status/generic_monster_strengthen_panel.h"
#include "skin/kit.h"
#include "skin/stepper.h"

namespace dovra {

using namespace skin;

namespace {

// The monster's colour and name, and what the view shows on the right.
Widget Heading(Ref<ui::Image>& color, Ref<ui::Text>& name, Widget right) {
  // The name takes the spare width, which pushes `right` to the far edge.
  return Row(Picture(36, 36).Into(color), NameLabel(kHeading).Grow().Into(name), std::move(right))
      .Spacing(10);
}

}  // namespace

Widget SkillPointEditor::Layout() {
  Widget editor = Card(skin::StepperRow(Label(caption_, kSmallStrong), 92).Into(FIELD(stepper_)))
                      .Padding(12, 4)
                      .Height(64);
  // Into has just filled stepper_, so the naming can't move above the row. With the name "str" the
  // nodes become strPlus, strMinus and strNum.
  stepper_->plusButton->node().SetName(name_ + "Plus");
  stepper_->minusButton->node().SetName(name_ + "Minus");
  stepper_->numText->node().SetName(name_ + "Num");
  return editor;
}

Widget SkillPointView::Layout() {
  using Self = SkillPointView;
  // The position in this table decides which parameter an editor stands for: index 0 is HP and 1
  // to 8 are the parameters, in the order that the parameter tab uses too. The loop below runs to
  // editors_.size(), so the table needs an entry for each of the nine editors.
  constexpr std::pair<const char*, const char*> kParameters[] = {
      {"HP", "hp"},        {"ちから", "str"},   {"たいりょく", "vit"},
      {"コミュ力", "com"}, {"きようさ", "dex"}, {"けいかい", "war"},
      {"すばやさ", "agi"}, {"こころ", "mnd"},   {"うん", "luk"}};
  std::vector<Widget> editors;
  for (size_t i = 0; i < editors_.size(); ++i) {
    const auto [caption, name] = kParameters[i];
    editors.push_back(Make<SkillPointEditor>(caption, name).Into(editors_[i]));
  }
  Widget left =
      Row(Label("のこり", kCaption), Label("", kHeading).Into(FIELD(statusPointText_))).Spacing(6);
  Widget grid = Grid(3, std::move(editors)).With<StepperPool>().Into(FIELD(pool_));
  // One handler on the pool serves all nine editors. pool_ is filled by the grid above, so the
  // order matters.
  pool_->on_change.Add(Bind(this, &Self::ChangeParamAction));
  return Column(Heading(magicColor_, monsterNameText_, std::move(left)), std::move(grid),
                Row(Spacer(), PrimaryButton("決定", Bind(this, &Self::OnClick_Confirm))
                                  .Width(240)
                                  .Into(FIELD(useButton_))
                                  .Named("useSkillPointButton")))
      .Spacing(12);
}

Widget ExpPointEditor::Layout() {
  // The inner Into keeps the label and the outer one the stepper. The label starts empty because
  // the item is known only when SetView is called.
  return Card(skin::StepperRow(Label("", kSmallStrong).Into(FIELD(itemNameText_)), 150)
                  .Into(FIELD(stepper_)))
      .Padding(14, 4)
      .Height(64)
      .Named("expPointEditor");
}

Widget LevelUpEffect::Layout() {
  // words_ refers to the whole plate through its Group, not to the label alone, so plate and text
  // can be handled as one.
  return Area(Wash(kInk.WithAlpha(0.6f)).Into(FIELD(dim_)),
              Plate(CenteredLabel("レベルアップ！", kProclamation))
                  .Padding(48, 12)
                  .With<ui::Group>()
                  .At(kCenter)
                  .Into(FIELD(words_)))
      .Fill()
      .Hidden();
}

Widget ExpPointView::Layout() {
  using Self = ExpPointView;
  Widget gauge =
      Row(Gauge(kSky, 26).Grow().Into(FIELD(expPointSlider_)), Label("次のLvまで", kCaption),
          Label("", kStrong, Align::End).Width(110).Into(FIELD(expPointText_)))
          .Spacing(8);
  Widget rows = Column().Spacing(6).Into(FIELD(expPointEditorContent_));
  // The list manager needs the column that the line above has just stored. The rows themselves are
  // not made here.
  expPointEditorListManager_.SetParent(expPointEditorContent_);
  // The message shares the Stack with the list, so showing it moves nothing else. It starts
  // hidden.
  Widget list =
      Stack(Inset(Scroll(std::move(rows)).Height(204)).With<StepperPool>().Into(FIELD(pool_)),
            CenteredLabel("経験値アイテムを持っていません。", kSmallStrong)
                .Hidden()
                .Into(FIELD(noHaveMessage_)));
  pool_->on_change.Add(Bind(this, &Self::ChangeExpAction));
  // The gauge shares the button's row, so that this view is no taller than the growth points'
  // and its title stays clear of the status panel's behind it.
  return Column(
             Heading(magicColor_, monsterNameText_,
                     Label("", kStrong).Into(lvText_, "previewLvText")),
             std::move(list),
             Row(std::move(gauge).Grow(), PrimaryButton("決定", Bind(this, &Self::OnClick_Confirm))
                                              .Width(240)
                                              .Into(FIELD(useButton_))
                                              .Named("useExpButton"))
                 .Spacing(24))
      .Spacing(12);
}

Widget GenericMonsterStrengthenPanel::Layout() {
  // Only a local: the panel keeps no reference of its own and hands the effect to the experience
  // view below.
  Ref<LevelUpEffect> effect;
  Widget panel =
      Modal(Window("", Stack(Make<SkillPointView>().Into(FIELD(skillPointView_)),
                             Make<ExpPointView>().Hidden().Into(FIELD(expPointView_)))
                           .Width(920))
                .Holding(CloseButton(Bind(this, &GenericMonsterStrengthenPanel::OnClick_ClosePanel))
                             .Named("closeStrengthen")))
          .Holding(Make<LevelUpEffect>().Into(effect, "levelUpEffect"))
          .Hidden();
  // Both expPointView_ and `effect` are filled while the tree above is built, so this has to wait
  // until then.
  expPointView_->InitEffect(effect);
  return panel;
}

}  // namespace dovra
