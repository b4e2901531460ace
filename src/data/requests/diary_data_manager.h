#pragma once

#include <map>

#include "data/requests/request_manager.h"
#include "net/records.h"
#include "net/trn/diary.h"

namespace dovra {

// The diary's calls, and the days fetched so far. A day is given as the number of days ago, so all
// are forgotten when the game's date changes.
class DiaryDataManager : public RequestManager<DiaryDataManager> {
 public:
  CommunicationBiginStatus Send_DiaryGetData(int diary_date, ViewStep view_callback);
  // The view step reads the log from the reply.
  CommunicationBiginStatus Send_DiaryBattleMischief(int battle_id, ViewStep view_callback);
  CommunicationBiginStatus Send_DiaryBattleEncroachment(int battle_id, ViewStep view_callback);
  CommunicationBiginStatus Send_DiaryBattleExploration(int battle_id, ViewStep view_callback);

  // Whether the day has been fetched.
  bool DayDataChack(int date) const;
  // Null when the day has not been fetched or the category is unknown.
  const Records<trn::DiaryData>* GetDialyData(int date, int category) const;

 private:
  using Day = std::map<int, Records<trn::DiaryData>>;  // by category

  void SetDay(int date, const Records<trn::DiaryData>& entries);

  std::map<int, Day> currentDialyData_;
  DateTime today_;  // from which those days are counted
};

}  // namespace dovra
