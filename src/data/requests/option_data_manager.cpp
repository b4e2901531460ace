/*
 * Sends the option calls and, once a reply is in, brings local data into line with it. The two
 * switches take the settings from the server's reply, while the comment call writes the text that
 * was sent into the caller's own record.
 */
#include "data/requests/option_data_manager.h"

#include "data/requests/call.h"
#include "net/post/option.h"
#include "net/response/option.h"

namespace dovra {
namespace {

constexpr auto kTakeOptions = [](const response::OptionResponse& reply) {
  Store().UpdateUserSetting(Required(reply.user_setting_data));
};

}  // namespace

CommunicationBiginStatus OptionDataManager::Send_OptionSetComment(
    std::string message, std::shared_ptr<trn::CommentData> comment_data, ViewStep view_callback) {
  // The request needs the record's type, so without a record nothing is sent.
  if (!comment_data) return CommunicationBiginStatus::Other;
  // The lambda holds copies of the pointer and the text, which keeps the record alive until the
  // reply comes.
  return Call(this, API::OptionSetComment, post::OptionSetComment{comment_data->type, message})
      .Send(view_callback, [=] { comment_data->comment = message; });
}

CommunicationBiginStatus OptionDataManager::Send_OptionFriendSearch(bool status,
                                                                    ViewStep view_callback) {
  return Call(this, API::OptionFriendSearch, post::OptionFriendSearch{status})
      .Send(view_callback, kTakeOptions);
}

CommunicationBiginStatus OptionDataManager::Send_OptionPassedVisit(bool status,
                                                                   ViewStep view_callback) {
  return Call(this, API::OptionPassedVisit, post::OptionPassedVisit{status})
      .Send(view_callback, kTakeOptions);
}

}  // namespace dovra
