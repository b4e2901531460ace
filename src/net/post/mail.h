/*
 * Defines request bodies for receiving, discarding and sending post, each pairing its members with
 * their keys in Fields.
 */
#pragma once

#include <string>
#include <vector>

namespace dovra::post {

struct PostReceiptHistory {
  int mst_post_category_id = 0;

  void Fields(auto& field) { field("mst_post_category_id", mst_post_category_id); }
};

struct PostReceipt {
  // Several posts may go in one request, while PostDiscard takes a single id.
  std::vector<int> post_ids;

  void Fields(auto& field) { field("post_ids", post_ids); }
};

struct PostDiscard {
  int post_id = 0;

  void Fields(auto& field) { field("post_id", post_id); }
};

struct PostSendStackItem {
  int user_id = 0;
  std::string mes;
  int mst_item_id = 0;
  int item_num = 0;

  void Fields(auto& field) {
    field("user_id", user_id);
    field("mes", mes);
    field("mst_item_id", mst_item_id);
    field("item_num", item_num);
  }
};

struct PostSendFurnitureItem {
  int user_id = 0;
  std::string mes;
  // A list in spite of its singular name; the key must keep that spelling too, since Fields passes
  // it as written.
  std::vector<int> user_item_id;

  void Fields(auto& field) {
    field("user_id", user_id);
    field("mes", mes);
    field("user_item_id", user_item_id);
  }
};

struct PostSendZec {
  int user_id = 0;
  std::string mes;
  int zec = 0;

  void Fields(auto& field) {
    field("user_id", user_id);
    field("mes", mes);
    field("zec", zec);
  }
};

}  // namespace dovra::post
