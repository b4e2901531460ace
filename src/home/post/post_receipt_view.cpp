/*
 * Runs the inbox: loads the mails, shows the chosen one, and receives or discards them. Each
 * action follows the same path: a tap starts a task, which asks the player, sends the request and,
 * on success, reloads the list through Refreshing before it reports the result. PostDataManager
 * holds the mails and the list of what to receive, while DovraDataManager holds what the player
 * owns; amounts are read again from there after a request.
 */
#include "home/post/post_receipt_view.h"

#include <algorithm>

#include "content/master/master_data.h"
#include "core/dialog/ask.h"
#include "core/dialog/checks.h"
#include "data/dovra_data_manager.h"
#include "data/requests/post_data_manager.h"
#include "data/requests/request.h"
#include "home/post/post_mail_detail.h"
#include "home/post/post_texts.h"
#include "net/trn/mail.h"
#include "platform/format.h"

namespace dovra {
namespace {

DovraDataManager& Store() { return *DovraDataManager::instance(); }
PostDataManager& Posts() { return *PostDataManager::instance(); }

constexpr char kNothingToReceive[] = "受け取るデータがありません。";

// Counted for this furniture at this level only; no record means none held.
int HeldFurniture(const trn::PostData& mail) {
  const auto pieces =
      Store().GetFurniturePossesionData(mail.mst_furniture_item_id, mail.furniture_item_lv);
  return pieces ? pieces->AllNum() : 0;
}

// A mail's attachment beside what the player holds of it: "{0}x{1}" of an item or a piece of
// furniture, or an amount of money. None for a mail that holds nothing known.
struct Holding {
  std::string name;
  bool money = false;
  long long amount = 0;  // in the mail
  long long held = 0;    // by the player

  std::string Text(long long count) const {
    return money ? Format("{0} {1}", count, name) : Format("{0}x{1}", name, count);
  }
};

// The currencies come first here, as the server takes them.
std::optional<Holding> HoldingOf(const trn::PostData& mail) {
  const trn::Money& money = Store().MoneyData();
  if (mail.zec >= 1) return Holding{"ZEC", true, mail.zec, money.zec};
  if (mail.free_vel >= 1) return Holding{"FreeVEL", true, mail.free_vel, money.vel_free};
  if (mail.maou_point >= 1) return Holding{"まおうP", true, mail.maou_point, money.maou_point};
  if (mail.mst_furniture_item_id >= 1) {
    const auto furniture = MasterData::GetFurnitureItemData(mail.mst_furniture_item_id);
    if (!furniture) return std::nullopt;
    return Holding{furniture->name, false, mail.num, HeldFurniture(mail)};
  }
  if (mail.mst_item_id >= 1) {
    const auto item = MasterData::GetStackItemData(mail.mst_item_id);
    if (!item) return std::nullopt;
    return Holding{item->name, false, mail.num, Store().GetStackItemPossesionNum(mail.mst_item_id)};
  }
  return std::nullopt;
}

}  // namespace

// True when the mail would take the player past chest_nm. With 99 as the limit and 95 held, 4 more
// still fit and 5 do not. Furniture is skipped when receiving all, because that leaves furniture
// out.
bool PostReceiptView::CheckReceiptNum(const trn::PostData& p_data, int chest_nm, bool all_receipt) {
  if (!all_receipt && p_data.mst_furniture_item_id > 0)
    return HeldFurniture(p_data) + p_data.num > chest_nm;
  if (p_data.mst_item_id > 0)
    return Store().GetStackItemPossesionNum(p_data.mst_item_id) + p_data.num > chest_nm;
  return false;
}

// ---- The list

void PostReceiptView::ResetView() {
  // The buttons are hidden here as well, since clearing the detail does not touch them.
  postList_.Clear();
  for (const auto& button : {receiptButton_, discardButton_, receiptAllButton_})
    button->SetActive(false);
}

void PostReceiptView::SetView() { StartAction(LoadInbox()); }

Task PostReceiptView::LoadInbox() {
  // When the request fails, the list stays as it was.
  if (co_await Request([](ViewStep step) { return Posts().Send_PostGetData(step); })) Refreshing();
}

PostReceiptView::MailList::Entries PostReceiptView::Mails() const { return Posts().PostDataList(); }

void PostReceiptView::ShowRow(PostListItem& row, const Mail& mail) {
  row.SetView(mail, /*log_mode=*/false);
}

// Rebuilds the list from the mails PostDataManager now holds. Both buttons of a single mail are
// hidden first; selecting the mail again below brings back those that apply.
void PostReceiptView::Refreshing() {
  receiptAllButton_->SetActive(!Posts().PostDataList().empty());
  receiptButton_->SetActive(false);
  discardButton_->SetActive(false);
  postList_.Reload();
  // A mail still chosen after receiving all keeps its detail and its buttons, since its row, being
  // chosen, cannot be tapped again; one that has gone takes its detail with it.
  const Mail* chosen = postList_.selected();
  if (!chosen) return;
  const auto& mails = postList_.entries();
  const auto found =
      std::ranges::find(mails, (*chosen)->id, [](const Mail& mail) { return mail->id; });
  if (found == mails.end()) return postList_.Deselect();
  // Selects the freshly loaded mail rather than the old pointer, so the detail shows its present
  // contents.
  postList_.Select(*found);
}

void PostReceiptView::OnClick_SelectMail(PostListItem&, Mail mail) {
  postList_.Select(std::move(mail));
}

void PostReceiptView::SelectMail(const Mail* p_data) {
  if (!p_data) return ResetMessageDetail();
  const trn::PostData& mail = **p_data;
  messageDetail_->Show(mail, Format("{0}\n{1}", mail.SendDateStr(), mail.LimitDateStr()));
  // Only what can be received can be discarded, and only an ordinary message.
  const bool receivable = AttachmentText(mail).has_value();
  receiptButton_->SetActive(receivable);
  discardButton_->SetActive(receivable && mail.post_category_id == 1);
}

// Leaves the receive and discard buttons alone; ResetView and Refreshing hide them.
void PostReceiptView::ResetMessageDetail() { messageDetail_->Clear(); }

// ---- Receiving one

void PostReceiptView::OnClick_Receipt() {
  if (const Mail* mail = postList_.selected()) StartAction(Receipt(*mail));
}

// Takes the mail by value, so it stays alive across the dialogs and the request even if the
// selection changes.
Task PostReceiptView::Receipt(Mail mail) {
  if (CheckReceiptNum(*mail, Store().GetItemCapacity(), /*all_receipt=*/false)) {
    co_await Tell(
        "所持個数上限を超えるため、一部、ポストにアイテムが残されます。\n\nよろしいですか？");
  }
  co_await ReceiptExec(std::move(mail));
}

Task PostReceiptView::ReceiptExec(Mail mail) {
  const auto holding = HoldingOf(*mail);
  if (!holding) co_return co_await TellError(kNothingToReceive);
  std::string after;
  if (holding->money) {
    after = holding->Text(holding->held + holding->amount);
  } else {
    const long long capacity = Store().GetItemCapacity();
    // Also keeps the sums below sound: past this point there is room for at least one more, so
    // count is greater than held.
    if (Refuse(holding->held >= capacity, "所持上限のため受け取ることが出来ません。")) co_return;
    // With a capacity of 99, 95 held and 10 in the mail, count is 99 and left is 10 - (99 - 95) =
    // 6.
    const long long count = std::min(capacity, holding->held + holding->amount);
    const long long left = holding->amount - (count - holding->held);
    after = Format("{0}\n{1}", holding->Text(count),
                   left >= 1 ? Format("<color=red>未受取 x{0}</color>", left)
                             : std::string("(全て受け取ります。)"));
  }
  if (!co_await AskOkNg(Format("{0}を受け取ります。\n\n{1}\n↓\n{2}\n\nよろしいですか？",
                               holding->Text(holding->amount), holding->Text(holding->held),
                               after))) {
    co_return;
  }
  // Send_PostReceipt takes no id, so the mail to receive has to be set before the request.
  Posts().SetReceiptList(mail->id);
  if (co_await Request([](ViewStep step) { return Posts().Send_PostReceipt(step); })) {
    co_await ResultPostReceipt(std::move(mail), holding->held);
  }
}

// held_before is the count from before the request. HoldingOf now reads the new one, so 95 before
// and 99 after reports 4 received, even if the mail held 10. Money has no capacity here and counts
// in full.
Task PostReceiptView::ResultPostReceipt(Mail mail, long long held_before) {
  const auto holding = HoldingOf(*mail);
  if (!holding) co_return co_await TellError(kNothingToReceive);
  // What passed the capacity stayed in the mail, so the count received is what the player gained.
  const long long received =
      holding->money ? holding->amount : std::max(0LL, holding->held - held_before);
  // Deselected before the refresh, or Refreshing would choose the mail again when a remainder
  // keeps it in the inbox.
  postList_.Deselect();
  Refreshing();
  co_await Tell(Format("{0}を受け取りました。\n\n {1}", holding->Text(received),
                       holding->Text(holding->held)));
}

// ---- Receiving all

void PostReceiptView::OnClick_ReceiptAll() { StartAction(ReceiptAll()); }

Task PostReceiptView::ReceiptAll() {
  const int capacity = Store().GetItemCapacity();
  // One mail over the limit is enough to add the note; it warns but does not stop the receiving.
  const bool over = std::ranges::any_of(Posts().PostDataList(), [&](const Mail& mail) {
    return CheckReceiptNum(*mail, capacity, /*all_receipt=*/true);
  });
  const char* note =
      over ? "<color=#FF0000>"
             "※所持個数上限を超えるアイテムがあるため、一部、ポストにアイテムが残されます。</color>"
           : "";
  if (!co_await AskOkNg(
          Format("アイテムをすべて受け取ります。\r\n<color=#FF0000>※家具アイテムは"
                 "一括受け取りできません。</color>\r\n\r\n{0}\r\n\r\nよろしいですか？",
                 note))) {
    co_return;
  }
  // Marks the mails and tells whether there were any. It comes after the player's consent, so
  // cancelling leaves the marked list untouched.
  if (Refuse(!Posts().SetReceiptListAll(), "受け取れるものがありません。")) co_return;
  if (co_await Request([](ViewStep step) { return Posts().Send_PostReceipt(step); })) {
    co_await ResultPostReceiptAll();
  }
}

Task PostReceiptView::ResultPostReceiptAll() {
  // Unlike receiving one, this keeps the selection, so a chosen mail that is still in the inbox
  // stays open.
  Refreshing();
  co_await Tell("家具アイテム以外のアイテムをすべて受け取りました。");
}

// ---- Discarding

void PostReceiptView::OnClick_Discard() {
  const Mail* mail = postList_.selected();
  // Applies the same category rule that decides whether the button shows. With no mail chosen,
  // nothing happens and no message appears.
  if (!mail || Refuse((*mail)->post_category_id != 1, "通常のメッセージ以外は消去できません。"))
    return;
  StartAction(Discard(*mail));
}

Task PostReceiptView::Discard(Mail mail) {
  if (!co_await AskOkNg(
          "選択されたメッセージとアイテムを消去します。\r\n\r\n<color=#FF0000>一度消去す"
          "ると、二度と受け取ることはできません。</color>\r\n\r\n\r\nよろしいですか？")) {
    co_return;
  }
  const int id = mail->id;
  if (co_await Request([id](ViewStep step) { return Posts().Send_PostDiscard(id, step); })) {
    co_await ResultPostDiscard();
  }
}

Task PostReceiptView::ResultPostDiscard() {
  // The mail is gone, so the selection and its detail are dropped before the list is rebuilt.
  postList_.Deselect();
  Refreshing();
  co_await Tell("消去しました。");
}

}  // namespace dovra
