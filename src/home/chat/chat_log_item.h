#pragma once

#include <memory>

#include "engine/component.h"

namespace dovra {

class ChatView;
namespace trn {
struct ChatLogData;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

// One line of the chat: the writer's portrait, name and id, the words and the time. The player's
// own lines have their own frame, with the portrait on the other side.
class ChatLogItem : public Component {
 public:
  explicit ChatLogItem(Ref<ChatView> chat_view) : chatView_(std::move(chat_view)) {}
  Widget Layout();

  // Overwrites all that the row shows, so a row from the pool needs no reset.
  void SetView(std::shared_ptr<trn::ChatLogData> c_data);

 private:
  Ref<ChatView> chatView_;
  Ref<ui::Image> frameImage_, iconImage_;
  Ref<ui::Text> nameText_, idText_, messageText_, timeText_;
  Ref<Node> iconFrame_, commentFrame_;
};

}  // namespace dovra
