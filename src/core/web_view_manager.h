#pragma once

#include <string>

#include "core/local_mono_manager.h"

namespace dovra {

namespace ui {
class Text;
class WebView;
}  // namespace ui

// Shows a web page of the game's operator over the whole screen, until the page sends the message
// "resume" or the player presses the close button.
class WebViewManager : public LocalMonoManager<WebViewManager> {
 public:
  Widget Layout();

  // Only http and https addresses are loaded.
  static void OpenWebView(std::string url);
  static bool IsOpen();
  void CloseWebView();

 private:
  void Initialize() override;
  void OpenWebViewExec(std::string url);
  void Onclick_CloseWebView() { CloseWebView(); }
  void OnMessage(const std::string& message);
  void OnError(const std::string& error);
  void LoadedWebView(const std::string& url);

  Ref<Node> webViewBG_;
  Ref<ui::Text> statusText_;
  Ref<ui::WebView> webView_;
};

}  // namespace dovra
