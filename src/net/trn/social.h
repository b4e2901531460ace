/*
 * Holds the entries of the friend lists and the chat lines, with times kept as text and parsed by
 * their getters when asked. A chat batch pairs its lines with the time that the next request
 * starts from.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/const_setting.h"
#include "net/records.h"
#include "platform/date_time.h"

namespace dovra::trn {

struct FriendListData {
  int id = 0;
  std::string name;
  int style_id = 0;
  int knighthood = 0;
  int lv = 0;
  int friendship = 0;
  int trans_num = 0;
  // One record type serves the different lists, and this value tells which one the entry belongs
  // to.
  ConstSetting::FriendListType list_type_id{};
  std::string comment;
  std::string last_date;  // of the last login

  DateTime LastDate() const { return DateTime::ParseOrMin(last_date); }

  void Fields(auto& field) {
    field("id", id);
    field("name", name);
    field("style_id", style_id);
    field("knighthood", knighthood);
    field("lv", lv);
    field("friendship", friendship);
    field("trans_num", trans_num);
    field("list_type_id", list_type_id);
    field("comment", comment);
    field("last_date", last_date);
  }
};

struct ChatLogData {
  // Wider than the int id of FriendListData, so widen that one when comparing the two rather than
  // narrowing this.
  int64_t user_id = 0;
  std::string name;
  int style_id = 0;
  std::string text;
  std::string created_at;
  bool my_flg = false;

  DateTime CreatedTime() const { return DateTime::ParseOrMin(created_at); }

  void Fields(auto& field) {
    field("user_id", user_id);
    field("name", name);
    field("style_id", style_id);
    field("text", text);
    field("created_at", created_at);
    field("my_flg", my_flg);
  }
};

// One batch of chat lines.
struct ChatData {
  Records<ChatLogData> logs;
  // Kept as the original text, so that what is sent back does not depend on parsing and formatting
  // a date.
  std::string request_time;  // sent back to ask for the lines after these

  DateTime RequestTime() const { return DateTime::ParseOrMin(request_time); }

  void Fields(auto& field) {
    field("logs", logs);
    field("request_time", request_time);
  }
};

}  // namespace dovra::trn
