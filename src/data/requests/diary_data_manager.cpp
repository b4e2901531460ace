/*
 * Sends the diary's calls and keeps the fetched days, sorted into categories. SetDay files a
 * reply's entries, and the readers compare the date as well as the key, so a day counted from an
 * earlier date is not returned even before the next reply clears it.
 */
#include "data/requests/diary_data_manager.h"

#include "content/master/master_data.h"
#include "core/game_clock.h"
#include "data/requests/call.h"
#include "net/post/diary.h"
#include "net/response/diary.h"

namespace dovra {

CommunicationBiginStatus DiaryDataManager::Send_DiaryGetData(int diary_date,
                                                             ViewStep view_callback) {
  return Call(this, API::DiaryGetData, post::DiaryGetData{diary_date})
      .Send(view_callback, [=, this](const response::DiaryGetData& reply) {
        SetDay(diary_date, Required(reply.diary_data));
      });
}

CommunicationBiginStatus DiaryDataManager::Send_DiaryBattleMischief(int battle_id,
                                                                    ViewStep view_callback) {
  return Call(this, API::DiaryBattleMischief, post::DiaryBattleMischief{battle_id})
      .SendAndRead<response::DiaryBattleLog>(view_callback);
}

CommunicationBiginStatus DiaryDataManager::Send_DiaryBattleEncroachment(int battle_id,
                                                                        ViewStep view_callback) {
  return Call(this, API::DiaryBattleEncroachment, post::DiaryBattleEncroachment{battle_id})
      .SendAndRead<response::DiaryBattleLog>(view_callback);
}

CommunicationBiginStatus DiaryDataManager::Send_DiaryBattleExploration(int battle_id,
                                                                       ViewStep view_callback) {
  return Call(this, API::DiaryBattleExploration, post::DiaryBattleExploration{battle_id})
      .SendAndRead<response::DiaryBattleLog>(view_callback);
}

void DiaryDataManager::SetDay(int date, const Records<trn::DiaryData>& entries) {
  const DateTime today = GameClock::NowTime().date();
  // Yesterday's keys would point at the wrong days: key 1 fetched on the 5th is the 4th, but on
  // the 6th it means the 5th.
  if (std::exchange(today_, today) != today) currentDialyData_.clear();

  Day& day = currentDialyData_[date];
  // Known types get a list even without entries, so a reader can tell an empty category from an
  // unknown one, which gives null.
  if (day.empty()) {
    for (const auto& [id, type] : MasterData::DiaryTypes()) day.try_emplace(id);
  }
  // A day fetched again is replaced, not extended.
  for (auto& [id, list] : day) list.clear();
  for (const auto& entry : entries) {
    // Entries of a type that the master data lacks are dropped.
    if (day.contains(entry->type_id)) day[entry->type_id].push_back(entry);
  }
}

bool DiaryDataManager::DayDataChack(int date) const {
  return today_ == GameClock::NowTime().date() && currentDialyData_.contains(date);
}

// The pointer leads into the kept day: fetching that day again refills the list, and the first
// reply after a date change destroys it.
const Records<trn::DiaryData>* DiaryDataManager::GetDialyData(int date, int category) const {
  if (!DayDataChack(date)) return nullptr;
  const Day& day = currentDialyData_.at(date);
  return day.contains(category) ? &day.at(category) : nullptr;
}

}  // namespace dovra
