/*
 * Builds the picker's widgets and fills the references through which the rest of the panel changes
 * them. Tabs and the sort button stand above the rows, with the capacity figures, the page control
 * and the confirm button below. Several texts start empty because they depend on the mode or the
 * selection. The whole starts hidden until Prepare makes its node active.
 */
#include "panels/list/tab_strip.h"
#include "panels/monster/generic_monster_list_panel.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget GenericMonsterListPanel::CapacityFrame() {
  // Each call makes a label of its own, as the two figures are written separately. The line breaks
  // in the captions match those in the texts from ViewCapacity.
  const auto figures = [] { return Label("", kSmallStrong, Align::End).Width(84); };
  return Inset(Row(Label("所持\nmAp", kSmall), figures().Into(FIELD(haveCapacityText_)),
                   Area().Width(12), Label("使役\n部屋", kSmall),
                   figures().Into(FIELD(summonCapacityText_)))
                   .Spacing(6))
      .Padding({16, 4, 16, 2});
}

Widget GenericMonsterListPanel::Layout() {
  using Self = GenericMonsterListPanel;
  // These ids come back to OnClick_Tab, which picks the filter by them.
  const TabStrip::Tabs tabs{
      {kAllTab, "すべて"}, {kSummonTab, "使役中"}, {kEncroachmentTab, "侵蝕の刻"}};
  Widget sort = Pressable(
      Framed("button", Row(Icon("sort", 28),
                           CenteredLabel("", kOutlinedSmall).Grow().Into(FIELD(sortButtonText_))))
          .Spacing(2)
          .Padding({14, 0, 16, 7})
          .Size(160, 46),
      Bind(this, &Self::OnClick_SortList));
  Widget header =
      Row(Make<TabStrip>(Bind(this, &Self::OnClick_Tab), tabs).Grow().Into(FIELD(tabs_)),
          std::move(sort).Named("sortButton"))
          .Along(Placing::End);
  // Three columns give four lines for a full page of 12.
  Widget rows = list_.Rows({.columns = 3,
                            .empty_note = "該当するモンスターはいません",
                            .fill = Bind(this, &Self::ViewRow),
                            .on_tap = Bind(this, &Self::OnClick_SelectMonster)});
  // The handler drops the row it is given, since SetTutorialView asks the list for it. Another
  // call to Layout would add the handler again.
  list_.page_built.Add(Bind(this, [this](const Ref<Node>&) { SetTutorialView(); }));
  Widget footer =
      Area(CapacityFrame().At(kLeft).Into(FIELD(capacityFrame_)), list_.Pager().At(kCenter),
           PrimaryButton("", Bind(this, &Self::OnClick_UseMonster))
               .At(kRight)
               .Into(FIELD(selectButtonText_))
               .Named("useMonsterButton"));
  return Modal(
             Window("モンスター", Column(std::move(header), std::move(rows).Height(392),
                                         std::move(footer).Height(62))
                                      .Spacing(8)
                                      .Width(1020))
                 .Holding(
                     CloseButton(Bind(this, &Self::OnClick_ClosePanel)).Named("closeMonsterList")))
      .Hidden();
}

}  // namespace dovra
