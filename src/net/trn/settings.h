#pragma once

#include <string>

#include "core/version_info.h"
#include "platform/date_time.h"

namespace dovra::trn {

// The player's switches that the server keeps.
struct UserSettingData {
  bool search_flg = false;
  bool visit_flg = false;

  void UpdateData(const UserSettingData& other) { *this = other; }

  void Fields(auto& field) {
    field("search_flg", search_flg);
    field("visit_flg", visit_flg);
  }
};

// Numbers that are the same for every player.
struct CommonSettingData {
  int medical_expense_zec = 0;
  int max_parallel_make_num = 0;

  void Fields(auto& field) {
    field("medical_expense_zec", medical_expense_zec);
    field("max_parallel_make_num", max_parallel_make_num);
  }
};

// The notice on the title screen.
struct MaouInfoData {
  int number = 0;
  std::string title;
  std::string update_date;
  std::string address;  // its web page

  DateTime UpdateDate() const { return DateTime::ParseOrMin(update_date); }

  void Fields(auto& field) {
    field("number", number);
    field("title", title);
    field("update_date", update_date);
    field("address", address);
  }
};

}  // namespace dovra::trn
