#pragma once

#include <memory>

#include "engine/task.h"
#include "home/post/post_list_item.h"
#include "panels/list/list_with_detail.h"

namespace dovra {

class PostMailDetail;
namespace trn {
struct PostData;
}

// The inbox: the mail that the server keeps for the player, with one shown in detail. A mail is
// received, or an ordinary message discarded, one at a time; all but furniture at once.
class PostReceiptView : public Component {
 public:
  static constexpr int DEF_PAGE_ARRENGE_NUM = 12;

  Widget Layout();

  // No list, no mail shown and no buttons, until the next reply.
  void ResetView();
  // Asks the server for the inbox.
  void SetView();

  // Whether receiving the mail would take the player past `chest_nm` of its item. Receiving all
  // leaves furniture aside, so it does not count it.
  static bool CheckReceiptNum(const trn::PostData& p_data, int chest_nm, bool all_receipt);

 private:
  using Mail = std::shared_ptr<trn::PostData>;
  using MailList = ListWithDetail<Mail, PostListItem>;

  MailList::Entries Mails() const;
  void ShowRow(PostListItem& row, const Mail& mail);
  void OnClick_SelectMail(PostListItem& row, Mail mail);
  void SelectMail(const Mail* p_data);
  void ResetMessageDetail();
  // What follows every reply: the list anew from its first page, and only receive-all offered.
  void Refreshing();

  void OnClick_Receipt();
  void OnClick_ReceiptAll();
  void OnClick_Discard();
  Task LoadInbox();
  Task Receipt(Mail mail);
  Task ReceiptExec(Mail mail);
  Task ReceiptAll();
  Task Discard(Mail mail);
  Task ResultPostReceipt(Mail mail, long long held_before);
  Task ResultPostReceiptAll();
  Task ResultPostDiscard();

  MailList postList_{DEF_PAGE_ARRENGE_NUM};
  Ref<PostMailDetail> messageDetail_;
  Ref<Node> receiptButton_, discardButton_, receiptAllButton_;
};

}  // namespace dovra
