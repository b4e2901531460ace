#pragma once

#include <string>

#include "core/local_mono_manager.h"

namespace dovra {

namespace ui {
class WebView;
}

// Shows a web page of the game's operator over the whole screen, until the page sends the message
// "resume" or the player presses the close button.
class WebViewManager : public LocalMonoManager<WebViewManager> {
 public:
  Widget Layout();

  // Only http and https addresses are loaded.
  static void OpenWebView(const std::string& url);
  static bool IsOpen();
  void CloseWebView();

 private:
  void Initialize() override;
  void OnMessage(std::string message);
  void OnError(std::string error);
  void OnLoaded(std::string url);

  Ref<Node> webViewBG_;
  Ref<ui::WebView> webView_;
};

}  // namespace dovra
