/*
 * Sends the friend-list request and reduces the answer to a list or nothing; a list with no
 * entries still counts as success.
 */
#include "home/friend/friend_list_request.h"

#include "data/requests/friend_data_manager.h"
#include "data/requests/request.h"
#include "net/response/social.h"

namespace dovra {

TaskOf<std::optional<Records<trn::FriendListData>>> RequestFriendList(
    ConstSetting::FriendListType type) {
  Reply reply = co_await Request([type](ViewStep step) {
    return FriendDataManager::instance()->Send_FriendGetList(type, std::move(step));
  });
  if (!reply) co_return std::nullopt;
  const auto list = reply.response->GetResObject<response::FriendGetListData>();
  if (!list || !list->friend_list_data) co_return std::nullopt;
  // Copied out of the response, so the caller's list does not depend on the reply.
  co_return *list->friend_list_data;
}

}  // namespace dovra
