/*
 * Runs the form that mails an item, furniture or ZEC to the friend being visited. The choice made
 * in a picker sets currentMode_, which decides the slots on show, whether the send button works,
 * and which request goes out. SetView clears the form and addresses it; OnClick_PostSend checks it
 * and hands PostSend a closure with the values to send. After a successful reply the form is
 * cleared by SetView again.
 */
#include "home/post/send/post_send_view.h"

#include <algorithm>

#include "core/checked_text.h"
#include "core/dialog/ask.h"
#include "core/dialog/checks.h"
#include "data/dovra_data_manager.h"
#include "data/requests/post_data_manager.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "home/friend/friend_list_item_base.h"
#include "home/post/send/zec_select_panel.h"
#include "panels/generic_panel_manager.h"
#include "panels/item/item_selectable_frame.h"
#include "platform/format.h"

namespace dovra {
namespace {

using Mode = PostSendView::SendMode;

constexpr char kConfirm[] =
    "{0}を\r\n{1} <color=#FF0000>{2}</color>に\r\n郵送します。\r\n\r\nよろしいですか？\r\n\r\n"
    "<color=#FF0000>メッセージにクレジットカード番号やメールアドレス、電話番号、住所、名前など、"
    "個人情報の入力はご遠慮ください。</color>";

DovraDataManager& Store() { return *DovraDataManager::instance(); }
PostDataManager& Posts() { return *PostDataManager::instance(); }

// A backdrop, wall or floor that one of the player's rooms shows cannot go.
int InRooms(int mst_item_id) {
  // Counts uses, not rooms: an item that is the floor of two rooms counts 2, since each room takes
  // up one of the stack.
  int used = 0;
  for (const auto& [id, room] : Store().GetRoomsData(/*other_flg=*/false)) {
    used += (room->floor_mst_item_id == mst_item_id) + (room->wall_mst_item_id == mst_item_id) +
            (room->background_mst_item_id == mst_item_id);
  }
  return used;
}

// The most of a row that can be sent: the pieces that stand in no room, or the stack less what
// the rooms show.
int Sendable(const ItemPossessionData& item) {
  // For a stack of 5 with one in use as a wall and one as a floor, 5 - 2 leaves 3 to send. The
  // result is held at 0 should the rooms use more than the stack has.
  if (item.Type == ConstSetting::ItemType::Furniture) return item.PossessionFreeNum();
  return std::max(0, item.PossessionNum() - InRooms(item.MstItemID()));
}

}  // namespace

void PostSendView::Start() {
  // Start and SetView may come in either order. The flag lets whichever is first add the text
  // field's listeners, and keeps the other from adding them again.
  if (!isInit_) Init();
}

void PostSendView::Init() {
  isInit_ = true;
  sendFurnitureIDs_.clear();
  selectFriendListData_ = std::make_shared<trn::FriendListData>();
  friendView_->ResetItem();
  messageText_->on_value_changed.Add(Bind(this, &PostSendView::OnValueChange_InputText));
  messageText_->on_end_edit.Add(Bind(this, &PostSendView::OnEndEdit_InputText));
}

void PostSendView::SetView() {
  if (!isInit_) Init();
  friendView_->node().SetActive(true);
  // The mode is reset before SetButtonsForMode reads it, so both slots show and the send button is
  // off.
  currentMode_ = Mode::NoSelect;
  SetButtonsForMode();
  sendItemSelectorFrame_->OnClick_RemoveItem();
  sendZecSelectorFrame_->OnClick_RemoveItem();
  selectItemData_.reset();
  selectItemNum_ = 0;
  messageText_->SetText("");
  sendFurnitureIDs_.clear();
  sendZecNum_ = 0;

  selectFriendListData_ = std::make_shared<trn::FriendListData>();
  // The host comes as a player record, while the friend row and PostSend read a FriendListData, so
  // the fields are copied over one by one. Without a host the recipient stays as newly
  // constructed.
  if (const auto host = Store().GetPlayerData(/*other_flg=*/true)) {
    trn::FriendListData& to = *selectFriendListData_;
    to.id = host->id;
    to.name = host->name;
    to.style_id = host->style_id;
    to.knighthood = host->knighthood;
    to.lv = host->lv;
    to.friendship = host->friendship;
    to.trans_num = host->trans_num;
  }
  friendView_->SetView(selectFriendListData_);
}

// An item and an amount of ZEC never go together: the other slot waits for the choice's removal.
void PostSendView::SetButtonsForMode() {
  // NoSelect shows both slots with the word between them. Furniture and Stack leave only the item
  // slot, and Zec only its own.
  const bool none = currentMode_ == Mode::NoSelect;
  sendItemSelectorFrame_->node().SetActive(currentMode_ != Mode::Zec);
  sendZecSelectorFrame_->node().SetActive(none || currentMode_ == Mode::Zec);
  orText_->SetActive(none);
  sendButton_->SetInteractable(!none);
}

// ---- The item

void PostSendView::OnClick_SelectItem() {
  GenericPanelManager::OpenItemListPanel(Bind(this, &PostSendView::SelectItem),
                                         /*mst_category_id=*/0, "選択");
}

void PostSendView::SelectItem(ItemPossessionData i_data) {
  // A choice without master data is ignored, and no dialog opens.
  if (i_data.MstData) StartAction(ChooseCount(std::move(i_data)));
}

// A close of the count dialog, or 0, leaves the picker open and the form as it was.
Task PostSendView::ChooseCount(ItemPossessionData i_data) {
  const int most = Sendable(i_data);
  // The doubled braces survive this Format as a plain {0} for the dialog's own number. With most
  // at 5 the text passed on reads 所持個数x5 over 郵送個数x{0}.
  const int n = co_await AskNumber(
      "個数入力", Format("郵送する{0}の個数を入力してください。", i_data.ItemName()),
      Format("所持個数x{0}\n郵送個数x{{0}}", most), most, 1, 1);
  if (n <= 0) co_return;
  selectItemNum_ = n;
  sendItemSelectorFrame_->SetSelectItem(i_data.MstItemID(),
                                        Format("{0}x{1}", i_data.ItemName(), n));
  if (i_data.Type == ConstSetting::ItemType::Furniture && i_data.FurnitureData) {
    const auto& free = i_data.FurnitureData->FreeList;
    // Furniture is sent as single pieces, so the count becomes ids from the front of the free
    // list: 2 out of {11, 14, 20} gives 11 and 14. The min keeps the range inside the list if it
    // is shorter than the count.
    sendFurnitureIDs_.assign(free.begin(), free.begin() + std::min<size_t>(n, free.size()));
    currentMode_ = Mode::Furniture;
  } else {
    sendFurnitureIDs_.clear();
    currentMode_ = Mode::Stack;
  }
  // Moved only now, because the name, the type and the free list were read from i_data above.
  selectItemData_ = std::move(i_data);
  GenericPanelManager::CloseItemListPanel();
  SetButtonsForMode();
}

void PostSendView::OnClick_RemoveItem() {
  currentMode_ = Mode::NoSelect;
  SetButtonsForMode();
  selectItemData_.reset();
  sendFurnitureIDs_.clear();
  sendItemSelectorFrame_->OnClick_RemoveItem();
}

// ---- ZEC

void PostSendView::OnClick_SelectZec() {
  // The picker opens on the amount already chosen, or on 0 when there is none.
  ZecSelector_->SetView(sendZecNum_, Bind(this, &PostSendView::SelectZec));
}

void PostSendView::SelectZec(int amount) {
  // Confirming 0 in the picker counts as taking the ZEC back, so Zec mode comes with an amount
  // above 0.
  if (amount <= 0) return OnClick_RemoveZec();
  currentMode_ = Mode::Zec;
  SetButtonsForMode();
  // The format groups by thousands: 1234567 is shown as 1,234,567ZEC.
  sendZecSelectorFrame_->SetSelectItem(amount, Format("{0:#,0}ZEC", amount));
  sendZecNum_ = amount;
}

void PostSendView::OnClick_RemoveZec() {
  currentMode_ = Mode::NoSelect;
  SetButtonsForMode();
  sendZecSelectorFrame_->OnClick_RemoveItem();
  sendZecNum_ = 0;
}

// ---- The message

void PostSendView::OnValueChange_InputText(const std::string& check_str) {
  const std::string kept = LimitLines(check_str, InputMaxLine);
  // The text is written back only if lines were cut. An unchanged text is left alone, so this
  // listener does not set the field for no reason.
  if (kept != check_str) messageText_->SetText(kept);
}

// True when the message cannot go; an empty one cannot either.
bool PostSendView::CheckComment() {
  return !CheckFieldText(*messageText_, {.max_length = InputMaxLength});
}

// ---- Sending

void PostSendView::OnClick_PostSend() {
  // The first refusal ends the check, so with nothing chosen the message is not judged as well.
  if (Refuse(currentMode_ == Mode::NoSelect, "郵送するものが選択されていません。") ||
      CheckComment())
    return;
  // The values are taken from the form before the confirmation opens, and the closures below
  // capture them by value. What is sent is therefore what was confirmed, even if the form changes
  // in between.
  const int user_id = selectFriendListData_->id;
  const std::string mes = messageText_->text();
  if (currentMode_ == Mode::Zec) {
    const int zec = sendZecNum_;
    StartAction(
        PostSend([=](ViewStep step) { return Posts().Send_PostSendZec(user_id, mes, zec, step); },
                 Format("{0}ZEC", zec)));
    return;
  }
  // selectItemData_ holds a value here: ChooseCount alone sets the two item modes and stores the
  // item with them, and the places that clear it also go back to NoSelect.
  const std::string what = Format("{0}x{1}", selectItemData_->ItemName(), selectItemNum_);
  if (currentMode_ == Mode::Stack) {
    const int item = selectItemData_->MstItemID(), num = selectItemNum_;
    StartAction(PostSend(
        [=](ViewStep step) {
          return Posts().Send_PostSendStackItem(user_id, mes, item, num, step);
        },
        what));
  } else {
    const std::vector<int> pieces = sendFurnitureIDs_;
    StartAction(PostSend(
        [=](ViewStep step) {
          return Posts().Send_PostSendFurnitureItem(user_id, mes, pieces, step);
        },
        what));
  }
}

// The friend's name and title go into a formatted text, so their tags are shown as typed.
Task PostSendView::PostSend(Sender send, std::string what) {
  const trn::FriendListData to = *selectFriendListData_;
  if (!co_await AskOkNg(
          Format(kConfirm, what, EscapeTags(to.name),
                 EscapeTags(trn::PlayerData::ChangeKnighthoodStr(to.knighthood, to.lv))))) {
    co_return;
  }
  // Off while the call runs, so that a second tap sends nothing twice.
  sendButton_->SetInteractable(false);
  const Reply reply = co_await Request(std::move(send));
  // Sets the button by the mode again. After a failure the choice is still there, so the player
  // can send once more; after a success SetView clears it next.
  SetButtonsForMode();
  if (reply.ok) co_await ResultPostSendFurnitureItem();
}

Task PostSendView::ResultPostSendFurnitureItem() {
  // Shared by all three kinds of mail, despite the name. The form is cleared before the message,
  // so nothing is left to send while the message is up.
  SetView();
  co_await Tell("郵送しました。");
}

}  // namespace dovra
