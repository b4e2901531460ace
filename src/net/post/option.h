/*
 * Defines request bodies for the player's comment and two on/off options.
 */
#pragma once

#include <string>

#include "core/const_setting.h"

namespace dovra::post {

struct OptionSetComment {
  ConstSetting::CommentType comment_id{};
  std::string message;

  void Fields(auto& field) {
    field("comment_id", comment_id);
    field("message", message);
  }
};

struct OptionFriendSearch {
  bool status = false;

  void Fields(auto& field) { field("status", status); }
};

// Its body is identical to that of OptionFriendSearch, so the content alone cannot show which
// option is meant.
struct OptionPassedVisit {
  bool status = false;

  void Fields(auto& field) { field("status", status); }
};

}  // namespace dovra::post
