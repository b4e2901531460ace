#pragma once

#include <optional>

#include "net/records.h"
#include "net/response_base.h"
#include "net/trn/quest.h"

namespace dovra::response {

struct QuestCheck : ResponseBase {
  std::optional<Records<trn::QuestData>> quest_data;

  // Sorts complete quests before accepted ones before the rest, each by master id.
  void AfterRead();

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("quest_data", quest_data);
  }
};

}  // namespace dovra::response
