#pragma once

#include <string>

#include "platform/date_time.h"

namespace dovra::trn {

// One mail with what it encloses.
struct PostData {
  int id = 0;
  int post_category_id = 0;
  int mst_furniture_item_id = 0;
  int furniture_item_lv = 0;
  int mst_item_id = 0;
  int num = 0;
  int zec = 0;
  int free_vel = 0;
  int maou_point = 0;
  std::string mes;
  std::string name;  // of the sender
  std::string date;
  std::string limit_date;  // until when it is kept

  DateTime SendDate() const { return sendDate_; }
  DateTime LimitDate() const { return limitDate_; }
  std::string SendDateStr() const;
  // How much longer the mail is kept, with a colour tag.
  std::string LimitDateStr() const;
  void AfterRead();

  void Fields(auto& field) {
    field("id", id);
    field("post_category_id", post_category_id);
    field("mst_furniture_item_id", mst_furniture_item_id);
    field("furniture_item_lv", furniture_item_lv);
    field("mst_item_id", mst_item_id);
    field("num", num);
    field("zec", zec);
    field("free_vel", free_vel);
    field("maou_point", maou_point);
    field("mes", mes);
    field("name", name);
    field("date", date);
    field("limit_date", limit_date);
  }

 private:
  DateTime sendDate_;
  DateTime limitDate_;
};

}  // namespace dovra::trn
