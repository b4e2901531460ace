/*
 * Builds the inbox's widget tree: the mail rows with their pager on the left, the chosen mail's
 * detail and its two buttons on the right. The list gets callbacks to load, fill and select rows,
 * and the Into calls fill the Refs that the view's other methods use, so the tree has to be built
 * before those run.
 */
#include "home/post/post_mail_detail.h"
#include "home/post/post_receipt_view.h"
#include "net/trn/mail.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget PostReceiptView::Layout() {
  using Self = PostReceiptView;
  // The key is the mail's id, not its pointer, so two objects for the same mail give the same key.
  Widget rows = postList_.Rows({.empty_note = "郵便はありません",
                                .load = Bind(this, &Self::Mails),
                                .id = [](const Mail& mail) { return mail->id; },
                                .fill = Bind(this, &Self::ShowRow),
                                .detail = Bind(this, &Self::SelectMail),
                                .on_tap = Bind(this, &Self::OnClick_SelectMail)});
  // Receive-all stays hidden until the view's code shows it, as do the two buttons under the
  // detail.
  Widget list_side = Column(std::move(rows).Grow(),
                            Row(postList_.Pager().Grow(),
                                Button("すべて受け取る", Bind(this, &Self::OnClick_ReceiptAll))
                                    .Hidden()
                                    .Into(FIELD(receiptAllButton_)))
                                .Height(56))
                         .Spacing(6);
  Widget buttons = Row(CancelButton("消去する", Bind(this, &Self::OnClick_Discard))
                           .Hidden()
                           .Into(FIELD(discardButton_)),
                       PrimaryButton("受け取る", Bind(this, &Self::OnClick_Receipt))
                           .Hidden()
                           .Into(FIELD(receiptButton_)))
                       .Height(56);
  return Row(std::move(list_side).Width(560),
             Column(Make<PostMailDetail>().Grow().Into(FIELD(messageDetail_)), std::move(buttons))
                 .Spacing(6)
                 .Grow())
      .Spacing(14)
      .Across(Placing::Stretch);
}

}  // namespace dovra
