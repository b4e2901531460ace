#include "core/web_view_manager.h"
#include "engine/web/web_view.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

// The close button keeps out of the top corners, where pages have their own.
Widget WebViewManager::Layout() {
  return Screen(
      Layer::WebView,
      Area(Wash(kNight).Blocking(), CenteredLabel("", kLight).Into(FIELD(statusText_)).At(kCenter),
           Make<ui::WebView>().Into(FIELD(webView_)).Fill(),
           IconButton("close", Bind(this, &WebViewManager::Onclick_CloseWebView), Cue::Cancel, 60)
               .Named("closeWebViewBGButton")
               .At(kBottomRight, -20, 16))
          .Into(FIELD(webViewBG_))
          .Fill()
          .Hidden());
}

}  // namespace dovra
