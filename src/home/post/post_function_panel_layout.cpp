#include "home/post/post_function_panel.h"
#include "home/post/post_history_view.h"
#include "home/post/post_receipt_view.h"
#include "home/post/send/post_send_view.h"
#include "panels/list/tab_strip.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

// As wide as leaves room beside the window for its close button, which stands over the corner.
constexpr float kWidth = 1030;

Widget PostFunctionPanel::Layout() {
  using Self = PostFunctionPanel;
  Widget tabs = Make<TabStrip>(Bind(this, &Self::OnClick_Tab),
                               TabStrip::Tabs{{static_cast<int>(PostMode::Receipt), "受信箱"},
                                              {static_cast<int>(PostMode::History), "履歴"}})
                    .Into(FIELD(tabBase_));
  Widget views = Stack(Make<PostReceiptView>().Into(FIELD(receiptView_)),
                       Make<PostHistoryView>().Hidden().Into(FIELD(histryView_)),
                       Make<PostSendView>().Hidden().Into(FIELD(sendView_)));
  Widget panel =
      Modal(Window("ポスト", Column(std::move(tabs), std::move(views).Height(340)).Width(kWidth))
                .Holding(CloseButton(Bind(this, &Self::OnClick_ClosePanel)).Named("closePost")))
          .Hidden();
  // The send view's ZEC picker covers the whole screen, this panel too.
  return std::move(panel).Holding(sendView_->ZecPanel());
}

}  // namespace dovra
