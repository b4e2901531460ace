/*
 * Fetches and writes chat lines, and merges each reply into the log of its own chat. Both calls
 * send the time kept from that chat's last reply, and TakeBatch stores the new time along with the
 * new lines, so that the next request continues where this one ended.
 */
#include "data/requests/chat_data_manager.h"

#include "data/requests/call.h"
#include "data/requests/player_faces.h"
#include "net/post/social.h"
#include "net/response/social.h"

namespace dovra {

CommunicationBiginStatus ChatDataManager::Send_ChatGet(ChatMode type_id, ViewStep view_callback) {
  const post::ChatGet request{static_cast<int>(type_id), ChatOf(type_id).last_time};
  return Call(this, API::ChatGet, request)
      .Send(view_callback, [=, this](const response::ChatResponse& reply) {
        // Required throws before TakeBatch runs, so a reply without chat data leaves the log and
        // its time as they were.
        TakeBatch(type_id, Required(reply.chat_data));
      });
}

CommunicationBiginStatus ChatDataManager::Send_ChatWrite(ChatMode type_id, std::string mes,
                                                         ViewStep view_callback) {
  const post::ChatWrite request{static_cast<int>(type_id), mes, ChatOf(type_id).last_time};
  return Call(this, API::ChatWrite, request)
      .Send(view_callback, [=, this](const response::ChatResponse& reply) {
        TakeBatch(type_id, Required(reply.chat_data));
      });
}

void ChatDataManager::TakeBatch(ChatMode mode, const trn::ChatData& batch) {
  Chat& chat = ChatOf(mode);
  AddChatLogs(chat.logs, batch.logs);
  chat.last_time = batch.request_time;
}

void ChatDataManager::AddChatLogs(Records<trn::ChatLogData>& chat_logs,
                                  const Records<trn::ChatLogData>& add_logs) {
  chat_logs.insert(chat_logs.end(), add_logs.begin(), add_logs.end());
  // With 95 lines held and 10 added there are 105, so the first 5 are erased and 100 stay.
  if (chat_logs.size() > MaxLogNum) chat_logs.erase(chat_logs.begin(), chat_logs.end() - MaxLogNum);
}

const Records<trn::ChatLogData>& ChatDataManager::GetLogs(ChatMode type_id) const {
  return chats_.at(static_cast<size_t>(type_id)).logs;
}

Task ChatDataManager::LoadImageChach(ChatMode mode_id) { return CacheFacesOf(GetLogs(mode_id)); }

}  // namespace dovra
