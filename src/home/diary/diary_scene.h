#pragma once

#include "home/diary/diary_log_list_item.h"
#include "net/records.h"
#include "panels/list/paged_list.h"
#include "platform/date_time.h"

namespace dovra {

class TabStrip;
namespace trn {
struct DiaryData;
}
namespace ui {
class Text;
}

// What happened in the house, day by day: today and the six days before, in five categories, a
// page of 20 entries at a time. Today is asked for at every visit and whenever it is chosen; the
// other days once a run, as long as the game's date stays the same.
class DiaryScene : public Component {
 public:
  // Opens on the night's encroachment.
  static constexpr char EncroachmentMode[] = "Encroachment";
  static constexpr int DEF_PAGE_ARRANGE_NUM = 20;
  static constexpr int DayCount = 7;
  // The ids of the categories, as the master table has them.
  static constexpr int ExpeditionTab = 1, MischiefTab = 2, EncroachmentTab = 3, WorkshopTab = 4,
                       CareTab = 5;

  Widget Layout();

 private:
  void Start() override;
  Task Open();
  // Asks for a day once the screen is ready.
  Task LoadDiary(int day);
  // What the first answer leads to, and what a later one does; neither minds whether it failed.
  void ResultDiaryInitGetData();
  void ResultDiaryGetData();
  void SetTodayText(int select_day);
  void OnClick_SelectDayList(int day);
  void OnTapCategory(int category);
  void OnClick_SelectCategoryTab(int category);
  void ViewRow(DiaryLogListItem& row, int index);
  static void OnClick_BackHome();

  Ref<TabStrip> dayList_, categoryTabs_;
  Ref<ui::Text> currentDateText_;
  PagedList<DiaryLogListItem> logList_{DEF_PAGE_ARRANGE_NUM};
  int currentCategoryID_ = 0;
  int currentDay_ = 0;
  // The category to show once a day asked for again has come.
  int reloadCategory_ = ExpeditionTab;
  DateTime shownToday_;  // the date from which the days shown are counted
  // A copy, since the day's cache may be rebuilt while a page of it is shown.
  Records<trn::DiaryData> currentDialyData_;
};

}  // namespace dovra
