#include "home/diary/diary_scene.h"

#include <utility>

#include "core/dialog/ask.h"
#include "core/game_clock.h"
#include "core/scene_load_manager.h"
#include "data/requests/diary_data_manager.h"
#include "data/requests/request.h"
#include "net/trn/diary.h"
#include "panels/list/tab_strip.h"

namespace dovra {
namespace {

DiaryDataManager& Diary() { return *DiaryDataManager::instance(); }

Sender DayRequest(int day) {
  return [day](ViewStep step) { return Diary().Send_DiaryGetData(day, step); };
}

}  // namespace

void DiaryScene::Start() {
  dayList_->Select(0);
  logList_.Clear();
  StartTask(Open());
}

// The screen is ready once the first answer is in, or at once when it cannot be asked for: then
// it is empty but for the way home.
Task DiaryScene::Open() {
  co_await NextFrame();
  if ((co_await LoadSceneData(DayRequest(0))).answered()) ResultDiaryInitGetData();
}

Task DiaryScene::LoadDiary(int day) {
  if ((co_await Request(DayRequest(day))).answered()) ResultDiaryGetData();
}

// A failure shows what the cache holds for the day; the communication layer has told of it.
void DiaryScene::ResultDiaryInitGetData() {
  SetTodayText(0);
  const bool encroachment = SceneLoadManager::CurrentSceneMode() == EncroachmentMode;
  OnClick_SelectCategoryTab(encroachment ? EncroachmentTab : ExpeditionTab);
}

// A day newly loaded opens on the outings, unless it was loaded again for a category.
void DiaryScene::ResultDiaryGetData() {
  OnClick_SelectCategoryTab(std::exchange(reloadCategory_, ExpeditionTab));
}

void DiaryScene::SetTodayText(int select_day) {
  shownToday_ = GameClock::NowTime().date();
  const DateTime day = GameClock::NowTime() - TimeSpan::FromDays(select_day);
  currentDateText_->SetText(day.ToString("Mがつ dにち"));
}

void DiaryScene::OnClick_SelectDayList(int day) {
  currentDay_ = day;
  SetTodayText(currentDay_);
  if (currentDay_ != 0 && Diary().DayDataChack(currentDay_)) {
    OnClick_SelectCategoryTab(ExpeditionTab);
  } else {
    StartAction(LoadDiary(currentDay_));
  }
}

// Past midnight the days are counted from the new date and nothing of them is kept, so the day
// is asked for again, and its date shown anew.
void DiaryScene::OnTapCategory(int category) {
  if (shownToday_ == GameClock::NowTime().date()) return OnClick_SelectCategoryTab(category);
  categoryTabs_->Select(category);
  reloadCategory_ = category;
  SetTodayText(currentDay_);
  StartAction(LoadDiary(currentDay_));
}

void DiaryScene::OnClick_SelectCategoryTab(int category) {
  categoryTabs_->Select(category);
  currentCategoryID_ = category;
  if (const auto* entries = Diary().GetDialyData(currentDay_, currentCategoryID_)) {
    currentDialyData_ = *entries;
    logList_.ShowFirstPage(static_cast<int>(currentDialyData_.size()));
  } else {
    currentDialyData_.clear();
    logList_.Clear();
  }
}

void DiaryScene::ViewRow(DiaryLogListItem& row, int index) {
  row.SetView(currentDialyData_.at(index));
}

void DiaryScene::OnClick_BackHome() {
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameMain);
}

}  // namespace dovra
