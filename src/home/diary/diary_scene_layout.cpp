/*
 * Builds the diary screen: the days in a column on the left, and beside them the categories above
 * the entries and their pager. The ids given to the tabs are the values the scene's handlers
 * receive, so they must keep the meaning those handlers give them.
 */
#include "content/master/master_data.h"
#include "home/diary/diary_scene.h"
#include "panels/list/tab_strip.h"
#include "platform/format.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

namespace {

// A tab's id is the number of days back, which SetTodayText subtracts from the present date. With
// DayCount at 7 the ids run from 0 for today to 6.
TabStrip::Tabs DayTabs() {
  TabStrip::Tabs tabs{{0, "今日"}};
  for (int day = 1; day < DiaryScene::DayCount; ++day)
    tabs.push_back({day, Format("{0}日前", day)});
  return tabs;
}

// Titled as the master table names the categories.
TabStrip::Tabs CategoryTabs() {
  TabStrip::Tabs tabs;
  for (const int id : {DiaryScene::ExpeditionTab, DiaryScene::MischiefTab,
                       DiaryScene::EncroachmentTab, DiaryScene::WorkshopTab, DiaryScene::CareTab}) {
    const auto type = MasterData::DiaryTypes().Get(id);
    // A category the table lacks still gets its tab, with an empty caption.
    tabs.push_back({id, type ? type->name : ""});
  }
  return tabs;
}

}  // namespace

Widget DiaryScene::Layout() {
  using Self = DiaryScene;
  Widget days = Make<TabStrip>(Bind(this, &Self::OnClick_SelectDayList), DayTabs(),
                               RowPool::Template{}, TabStrip::Axis::Vertical)
                    .Into(FIELD(dayList_));
  // Taps go to OnTapCategory and not straight to OnClick_SelectCategoryTab, since a tap must first
  // check whether the date has changed.
  Widget categories =
      Make<TabStrip>(Bind(this, &Self::OnTapCategory), CategoryTabs()).Into(FIELD(categoryTabs_));
  Widget rows =
      logList_.Rows({.empty_note = "この日の日記はありません", .fill = Bind(this, &Self::ViewRow)});
  Widget log =
      Column(std::move(categories), std::move(rows).Grow(), logList_.Pager().Height(56)).Spacing(6);
  return Screen(
      Layer::Screen, Backdrop("art/quest"),
      Row(MenuButton("home", "ホーム", &Self::OnClick_BackHome).Named("backHomeButton"),
          Ribbon("日記").Width(360), Spacer(),
          Pill(Label("", kLightStrong).Into(FIELD(currentDateText_))).Named("currentDate"))
          .At(kTop, 0, -10)
          .FillWidth(18),
      Panel(Row(std::move(days).Width(150), std::move(log).Grow())
                .Spacing(28)
                .Across(Placing::Stretch))
          .Fill({18, 96, 18, 14}));
}

}  // namespace dovra
