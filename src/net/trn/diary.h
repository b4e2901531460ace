/*
 * Describes one diary entry, with its date kept as the server's text and parsed on request.
 */
#pragma once

#include <string>

#include "platform/date_time.h"

namespace dovra::trn {

struct DiaryData {
  int type_id = 0;
  std::string title;
  int play_id = 0;
  int uid = 0;
  bool new_flg = false;
  int daily_num = 0;
  std::string log_date;

  // Each call parses log_date afresh, so sorting many entries by it repeats the work.
  DateTime LogDate() const { return DateTime::ParseOrMin(log_date); }

  void Fields(auto& field) {
    field("type_id", type_id);
    field("title", title);
    field("play_id", play_id);
    field("uid", uid);
    field("new_flg", new_flg);
    field("daily_num", daily_num);
    field("log_date", log_date);
  }
};

}  // namespace dovra::trn
