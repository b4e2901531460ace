#include "activities/exploration/exploration_conditions.h"
#include "activities/exploration/exploration_place_selecter.h"
#include "activities/exploration/exploration_rules.h"
#include "engine/ui/button.h"
#include "skin/kit.h"
#include "util/easy_cacher.h"
#include "util/paging_set_script.h"

namespace dovra {

using namespace skin;

Widget ExplorationPlaceSelecter::Layout() {
  using Self = ExplorationPlaceSelecter;
  const TabStrip::Tabs tabs{{exploration::kNormalTab, "通常"},
                            {exploration::kLimitedTab, "期間限定"},
                            {exploration::kEventTab, "イベント"}};
  Widget rows = placeList_.Rows({.columns = 3,
                                 .empty_note = "おでかけできる場所はありません",
                                 .load = Bind(this, &Self::GetPlaceList),
                                 .id = [](const Place& place) { return place->id; },
                                 .fill = Bind(this, &Self::ShowRow),
                                 .on_tap = Bind(this, &Self::OnClick_SelectPlace),
                                 .unselected_pages = true});
  placeList_.page_built.Add(Bind(this, [this](const Ref<Node>&) {
    LoadIcons();
    SetTutorialView();
  }));
  Widget header = Row(placeList_.Tabs(tabs).Grow(),
                      Checkbox("行ける場所のみ表示", Bind(this, &Self::OnClick_SelectToggle))
                          .Named("restrictToggle"));
  // The page control hides itself on an empty tab; its slot keeps the window's size, so that the
  // tabs stay under the finger from one tab to the next.
  Widget pager = Area(placeList_.Pager().At(kCenter)).Height(PagingSetScript::kHeight);
  Widget body = Column(std::move(header), std::move(rows).Height(400), std::move(pager))
                    .Spacing(8)
                    .Width(960);
  // The conditions open over the list, so they are its last child.
  return Modal(Window("おでかけ場所", std::move(body))
                   .Holding(CloseButton(Bind(this, &Self::OnClick_CloseSelectPanel))
                                .Named("closePlaceList")))
      .Holding(Make<ExplorationConditions>().Into(FIELD(ConditionsView_)))
      .With<EasyCacher>()
      .Into(ezCacher_)
      .Hidden();
}

}  // namespace dovra
