#pragma once

#include <array>
#include <string>

#include "data/requests/request_manager.h"
#include "net/records.h"
#include "net/trn/social.h"

namespace dovra {

enum class ChatMode { All, Friend };

// The two chat logs and the calls that extend them. Each call asks only for the lines since the
// last reply of its chat.
class ChatDataManager : public RequestManager<ChatDataManager> {
 public:
  static constexpr size_t MaxLogNum = 100;

  CommunicationBiginStatus Send_ChatGet(ChatMode type_id, ViewStep view_callback);
  CommunicationBiginStatus Send_ChatWrite(ChatMode type_id, std::string mes,
                                          ViewStep view_callback);

  // Oldest first.
  const Records<trn::ChatLogData>& GetLogs(ChatMode type_id) const;
  // Appends, and keeps the newest MaxLogNum lines.
  static void AddChatLogs(Records<trn::ChatLogData>& chat_logs,
                          const Records<trn::ChatLogData>& add_logs);
  // Loads the faces of those who wrote the lines.
  Task LoadImageChach(ChatMode mode_id);

 private:
  struct Chat {
    Records<trn::ChatLogData> logs;
    std::string last_time;
  };

  Chat& ChatOf(ChatMode mode) { return chats_.at(static_cast<size_t>(mode)); }
  void TakeBatch(ChatMode mode, const trn::ChatData& batch);

  std::array<Chat, 2> chats_;
};

}  // namespace dovra
