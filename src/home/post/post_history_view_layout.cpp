/*
 * Lays out the history as three columns: the kinds of mail, the list with its pager, and the
 * chosen mail.
 */
#include "home/post/post_history_view.h"
#include "home/post/post_mail_detail.h"
#include "net/trn/mail.h"
#include "panels/list/tab_strip.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget PostHistoryView::Layout() {
  using Self = PostHistoryView;
  // The list pulls its mails through Mails and fills rows through ShowRow. A tap goes to
  // OnClick_SelectMail, which selects the mail in the list, and the detail is then shown or
  // cleared by SelectMail.
  Widget rows = postList_.Rows({.empty_note = "履歴はありません",
                                .load = Bind(this, &Self::Mails),
                                .id = [](const Mail& mail) { return mail->id; },
                                .fill = Bind(this, &Self::ShowRow),
                                .detail = Bind(this, &Self::SelectMail),
                                .on_tap = Bind(this, &Self::OnClick_SelectMail)});
  // The kinds of mail stand in a column beside the list, which keeps the list its height.
  Widget tabs = Make<TabStrip>(Bind(this, &Self::OnClick_LogTab), LogTabs(), RowPool::Template{},
                               TabStrip::Axis::Vertical)
                    .Into(FIELD(logTabs_));
  // Of the 700 for this side, the tabs take 150 and the gap 28, which leaves 522 for the list and
  // pager.
  Widget list_side =
      Row(std::move(tabs).Width(150),
          Column(std::move(rows).Grow(), postList_.Pager().Height(56)).Spacing(6).Grow())
          .Spacing(28)
          .Across(Placing::Stretch);
  return Row(std::move(list_side).Width(700), Make<PostMailDetail>().Grow().Into(FIELD(logDetail_)))
      .Spacing(14)
      .Across(Placing::Stretch);
}

}  // namespace dovra
