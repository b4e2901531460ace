#pragma once

#include <memory>
#include <string>

#include "data/requests/request_manager.h"
#include "net/trn/player.h"

namespace dovra {

// The calls for the options that the server keeps.
class OptionDataManager : public RequestManager<OptionDataManager> {
 public:
  // Changes `comment_data` in place once the server has taken the text.
  CommunicationBiginStatus Send_OptionSetComment(std::string message,
                                                 std::shared_ptr<trn::CommentData> comment_data,
                                                 ViewStep view_callback);
  CommunicationBiginStatus Send_OptionFriendSearch(bool status, ViewStep view_callback);
  CommunicationBiginStatus Send_OptionPassedVisit(bool status, ViewStep view_callback);
};

}  // namespace dovra
