#include "core/web_view_manager.h"
#include "engine/web/web_view.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget WebViewManager::Layout() {
  return Screen(
      Layer::WebView,
      Area(Wash(kNight).Blocking(), CenteredLabel("", kLight).Into(FIELD(statusText_)).At(kCenter),
           Make<ui::WebView>().Into(FIELD(webView_)).Fill(),
           IconButton("close", Bind(this, &WebViewManager::CloseWebView), Cue::Cancel, 60)
               .Named("closeWebViewBGButton")
               .At(kTopRight, -20, -12))
          .Into(FIELD(webViewBG_))
          .Fill()
          .Hidden());
}

}  // namespace dovra
