#pragma once

#include <optional>

#include "core/const_setting.h"
#include "engine/task.h"
#include "net/records.h"
#include "net/trn/social.h"

namespace dovra {

// Asks for one of the player's lists of other players. Empty when the call did not succeed, which
// the player has already been told.
TaskOf<std::optional<Records<trn::FriendListData>>> RequestFriendList(
    ConstSetting::FriendListType type);

}  // namespace dovra
