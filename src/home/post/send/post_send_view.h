#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/item_possession_data.h"
#include "data/requests/request.h"
#include "engine/component.h"
#include "net/trn/social.h"

namespace dovra {

class FriendListItemBase;
class ItemSelectableFrame;
class ZecSelectPanel;
namespace ui {
class Button;
class InputField;
}  // namespace ui

// The post panel's view in a friend's house: one mail to that friend, with a short message and
// either some of one item or furniture, or an amount of ZEC.
class PostSendView : public Component {
 public:
  // The message: 30 full-width characters, or 60 Shift_JIS bytes, and one line break.
  static constexpr int InputMaxLength = 30;
  static constexpr int InputMaxLine = 1;
  enum class SendMode { NoSelect, Furniture, Stack, Zec };

  Widget Layout();
  // The ZEC picker, a modal of its own, for the screen to place above the post panel.
  Widget ZecPanel();

  // A fresh form, addressed to the friend whose house is shown.
  void SetView();

  SendMode currentMode() const { return currentMode_; }

 private:
  void Start() override;
  void Init();
  void SetButtonsForMode();

  void OnClick_SelectItem();
  void OnClick_RemoveItem();
  void OnClick_SelectZec();
  void OnClick_RemoveZec();
  void OnClick_PostSend();

  // The item picker's choice; a count dialog follows.
  void SelectItem(ItemPossessionData i_data);
  Task ChooseCount(ItemPossessionData i_data);
  void SelectZec(int amount);

  // True when the message is refused, which the player has been told.
  bool CheckComment();
  void OnValueChange_InputText(const std::string& check_str);
  void OnEndEdit_InputText(const std::string& /*comment*/) { CheckComment(); }

  // What goes, the confirmation and the call.
  Task PostSend(Sender send, std::string what);
  Task ResultPostSendFurnitureItem();

  Ref<ZecSelectPanel> ZecSelector_;
  Ref<FriendListItemBase> friendView_;
  Ref<ui::InputField> messageText_;
  Ref<ItemSelectableFrame> sendItemSelectorFrame_;
  Ref<ItemSelectableFrame> sendZecSelectorFrame_;
  Ref<Node> orText_;
  Ref<ui::Button> sendButton_;

  std::vector<int> sendFurnitureIDs_;
  std::shared_ptr<trn::FriendListData> selectFriendListData_;  // the recipient
  std::optional<ItemPossessionData> selectItemData_;
  int selectItemNum_ = 0;
  int sendZecNum_ = 0;
  SendMode currentMode_ = SendMode::NoSelect;
  bool isInit_ = false;
};

}  // namespace dovra
