#include "home/diary/diary_scene.h"

#include "core/game_clock.h"
#include "core/scene_load_manager.h"
#include "data/requests/diary_data_manager.h"
#include "net/communication_manager.h"
#include "net/trn/diary.h"
#include "panels/list/tab_strip.h"

namespace dovra {
namespace {

DiaryDataManager& Diary() { return *DiaryDataManager::instance(); }

}  // namespace

void DiaryScene::Start() {
  dayList_->Select(0);
  StartTask(Open());
}

Task DiaryScene::Open() {
  co_await NextFrame();
  LoadDiary(0, true);
}

void DiaryScene::LoadDiary(int day, bool init) {
  const auto started =
      Diary().Send_DiaryGetData(day, init ? Bind(this, &DiaryScene::ResultDiaryInitGetData)
                                          : Bind(this, &DiaryScene::ResultDiaryGetData));
  CommunicationManager::CommonErrorMessage(started);
  // Without an answer to wait for, the screen is ready as it is: empty but for the way home.
  if (init && started != CommunicationBiginStatus::OK) SceneLoadManager::CompleteChangeScene();
}

// A failure shows what the cache holds for the day; the communication layer has told of it.
Task DiaryScene::ResultDiaryInitGetData(CommunicationResponse /*response*/, bool /*status*/) {
  SceneLoadManager::CompleteChangeScene();
  SetTodayText(0);
  const bool encroachment = SceneLoadManager::CurrentSceneMode() == EncroachmentMode;
  OnClick_SelectCategoryTab(encroachment ? EncroachmentTab : ExpeditionTab);
  co_return;
}

// A day newly loaded always opens on the outings.
Task DiaryScene::ResultDiaryGetData(CommunicationResponse /*response*/, bool /*status*/) {
  OnClick_SelectCategoryTab(ExpeditionTab);
  co_return;
}

void DiaryScene::SetTodayText(int select_day) {
  const DateTime day = GameClock::NowTime() - TimeSpan::FromDays(select_day);
  currentDateText_->SetText(day.ToString("Mがつ dにち"));
}

void DiaryScene::OnClick_SelectDayList(int day) {
  currentDay_ = day;
  SetTodayText(currentDay_);
  if (currentDay_ != 0 && Diary().DayDataChack(currentDay_)) {
    OnClick_SelectCategoryTab(ExpeditionTab);
  } else {
    LoadDiary(currentDay_, false);
  }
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
