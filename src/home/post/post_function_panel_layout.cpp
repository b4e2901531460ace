#include "home/post/post_function_panel.h"
#include "home/post/post_history_view.h"
#include "home/post/post_receipt_view.h"
#include "panels/list/tab_strip.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget PostFunctionPanel::Layout() {
  using Self = PostFunctionPanel;
  Widget tabs = Make<TabStrip>(Bind(this, &Self::OnClick_Tab),
                               TabStrip::Tabs{{static_cast<int>(PostMode::Receipt), "受信箱"},
                                              {static_cast<int>(PostMode::History), "履歴"}})
                    .Into(FIELD(tabBase_));
  // The send view takes the last place of the stack.
  Widget views = Stack(Make<PostReceiptView>().Into(FIELD(receiptView_)),
                       Make<PostHistoryView>().Hidden().Into(FIELD(histryView_)),
                       Widget().Hidden().Into(FIELD(sendView_)));
  return Modal(Window("ポスト", Column(std::move(tabs), std::move(views).Height(340)).Width(1060))
                   .Holding(CloseButton(Bind(this, &Self::OnClick_ClosePanel)).Named("closePost")))
      .Hidden();
}

}  // namespace dovra
