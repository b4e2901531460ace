#pragma once

#include <string>
#include <vector>

#include "data/requests/request_manager.h"
#include "net/records.h"
#include "net/trn/mail.h"

namespace dovra {

// The mail calls, the list that the last one gave, and the mails chosen for the next receipt.
class PostDataManager : public RequestManager<PostDataManager> {
 public:
  CommunicationBiginStatus Send_PostGetData(ViewStep view_callback);
  CommunicationBiginStatus Send_PostGetSendHistory(ViewStep view_callback);
  CommunicationBiginStatus Send_PostGetReceiptHistory(int mst_post_category_id,
                                                      ViewStep view_callback);
  // Receives the chosen mails; gives Other when there are none.
  CommunicationBiginStatus Send_PostReceipt(ViewStep view_callback);
  CommunicationBiginStatus Send_PostDiscard(int post_id, ViewStep view_callback);
  CommunicationBiginStatus Send_PostSendStackItem(int user_id, std::string mes, int mst_item_id,
                                                  int item_num, ViewStep view_callback);
  CommunicationBiginStatus Send_PostSendFurnitureItem(int user_id, std::string mes,
                                                      std::vector<int> user_item_ids,
                                                      ViewStep view_callback);
  CommunicationBiginStatus Send_PostSendZec(int user_id, std::string mes, int zec,
                                            ViewStep view_callback);

  // The inbox or a history.
  const Records<trn::PostData>& PostDataList() const { return postDataList_; }
  void SetReceiptList(int post_id) { postReceiptList_ = {post_id}; }
  // Chooses every listed mail that holds no furniture; false when there is none.
  bool SetReceiptListAll();

 private:
  void SetInbox(const Records<trn::PostData>& mails);

  Records<trn::PostData> postDataList_;
  std::vector<int> postReceiptList_;
};

}  // namespace dovra
