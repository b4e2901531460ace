/*
 * Sends the mail calls and keeps the last list of mails with the ids chosen for receipt. Receiving
 * takes two steps: a SetReceiptList method picks the ids, then Send_PostReceipt sends them. Inbox
 * replies go through SetInbox, which also sets the store's receipt count, whereas histories
 * replace the list alone. Sending a gift takes it off the local stock, or sets the money from the
 * reply.
 */
#include "data/requests/post_data_manager.h"

#include "data/requests/call.h"
#include "net/post/mail.h"
#include "net/response/mail.h"
#include "net/response/shop.h"

namespace dovra {

CommunicationBiginStatus PostDataManager::Send_PostGetData(ViewStep view_callback) {
  return Call(this, API::PostGetData)
      .Send(view_callback,
            [this](const response::PostGetData& reply) { SetInbox(Required(reply.post_data)); });
}

CommunicationBiginStatus PostDataManager::Send_PostGetSendHistory(ViewStep view_callback) {
  return Call(this, API::PostGetSendHistory)
      .Send(view_callback, [this](const response::PostGetData& reply) {
        // Bypasses SetInbox on purpose of the count: a history of 30 mails must not show up as 30
        // mails to receive.
        postDataList_ = Required(reply.post_data);
      });
}

CommunicationBiginStatus PostDataManager::Send_PostGetReceiptHistory(int mst_post_category_id,
                                                                     ViewStep view_callback) {
  return Call(this, API::PostGetReceiptHistory, post::PostReceiptHistory{mst_post_category_id})
      .Send(view_callback, [this](const response::PostGetData& reply) {
        postDataList_ = Required(reply.post_data);
      });
}

CommunicationBiginStatus PostDataManager::Send_PostReceipt(ViewStep view_callback) {
  // With nothing chosen no call is made, so the view step is not used either.
  if (postReceiptList_.empty()) return CommunicationBiginStatus::Other;
  return Call(this, API::PostReceipt, post::PostReceipt{postReceiptList_})
      .Send(view_callback, [this](const response::PostReceipData& reply) {
        // Both required parts are taken out before the store is changed, so a reply that lacks one
        // does not leave the items added without the money.
        const trn::Money& money = Required(reply.money);
        const auto& mails = Required(reply.post_data);
        // Items are optional in the reply; without them only the money and the inbox change.
        if (reply.item_data) Store().AddItemData(*reply.item_data);
        Store().SetMoneyData(money);
        SetInbox(mails);
        // Cleared only here, so a call that does not get this far keeps the choice for another
        // try.
        postReceiptList_.clear();
      });
}

CommunicationBiginStatus PostDataManager::Send_PostDiscard(int post_id, ViewStep view_callback) {
  return Call(this, API::PostDiscard, post::PostDiscard{post_id})
      .Send(view_callback,
            [this](const response::PostGetData& reply) { SetInbox(Required(reply.post_data)); });
}

CommunicationBiginStatus PostDataManager::Send_PostSendStackItem(int user_id, std::string mes,
                                                                 int mst_item_id, int item_num,
                                                                 ViewStep view_callback) {
  const post::PostSendStackItem request{user_id, mes, mst_item_id, item_num};
  // Nothing is read from the reply: the stock goes down by the `item_num` that was sent.
  return Call(this, API::PostSendStackItem, request).Send(view_callback, [=] {
    UseUp(mst_item_id, item_num);
  });
}

CommunicationBiginStatus PostDataManager::Send_PostSendFurnitureItem(int user_id, std::string mes,
                                                                     std::vector<int> user_item_ids,
                                                                     ViewStep view_callback) {
  const post::PostSendFurnitureItem request{user_id, mes, user_item_ids};
  return Call(this, API::PostSendFurnitureItem, request).Send(view_callback, [=] {
    for (const int id : user_item_ids) Store().DeleteFurnitureItemData(id);
  });
}

CommunicationBiginStatus PostDataManager::Send_PostSendZec(int user_id, std::string mes, int zec,
                                                           ViewStep view_callback) {
  return Call(this, API::PostSendZec, post::PostSendZec{user_id, mes, zec})
      .Send(view_callback, [](const response::MonyeResponse& reply) {
        // The reply holds the money itself, so `zec` is not subtracted here.
        Store().SetMoneyData(Required(reply.money));
      });
}

// Works on whichever list was loaded last, so the inbox must be loaded again after a history. For
// mails 4, 5 and 6 where only 5 holds furniture, it chooses 4 and 6 and gives true.
bool PostDataManager::SetReceiptListAll() {
  postReceiptList_.clear();
  for (const auto& mail : postDataList_) {
    if (mail->mst_furniture_item_id == 0) postReceiptList_.push_back(mail->id);
  }
  return !postReceiptList_.empty();
}

// Sets the list and the count together so that they agree.
void PostDataManager::SetInbox(const Records<trn::PostData>& mails) {
  postDataList_ = mails;
  Store().UpdatePostReceiptCount(static_cast<int>(mails.size()));
}

}  // namespace dovra
