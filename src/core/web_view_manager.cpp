/*
 * Runs the web page overlay. Opening shows the backdrop with a loading text and starts the load;
 * the web view's signals, bound in Initialize, drive the rest. A loaded page clears the text and
 * becomes visible, while an error puts its own text on the backdrop.
 */
#include "core/web_view_manager.h"

#include "engine/ui/text.h"
#include "engine/web/web_view.h"
#include "platform/log.h"
#include "util/component_utility.h"

namespace dovra {

void WebViewManager::Initialize() {
  webView_->on_message.Add(Bind(this, &WebViewManager::OnMessage));
  webView_->on_error.Add(Bind(this, &WebViewManager::OnError));
  webView_->on_loaded.Add(Bind(this, &WebViewManager::LoadedWebView));
}

void WebViewManager::OpenWebView(std::string url) {
  SetActiveSafe(instance()->webViewBG_, true);
  instance()->OpenWebViewExec(std::move(url));
}

void WebViewManager::OpenWebViewExec(std::string url) {
  statusText_->SetText("読み込み中…");
  webView_->LoadUrl(std::move(url));
}

// The backdrop's active state is what counts as open, so a page that is still loading or has
// failed counts too.
bool WebViewManager::IsOpen() { return instance()->webViewBG_->active(); }

void WebViewManager::CloseWebView() {
  webView_->StopLoading();
  webView_->SetVisible(false);
  SetActiveSafe(webViewBG_, false);
}

void WebViewManager::OnMessage(const std::string& message) {
  Log("CallFromJS[{0}]", message);
  if (message == "resume") CloseWebView();
}

void WebViewManager::OnError(const std::string& error) {
  Log("CallOnError[{0}]", error);
  statusText_->SetText("ページを読み込めませんでした。");
}

void WebViewManager::LoadedWebView(const std::string& url) {
  Log("CallOnLoaded[{0}]", url);
  statusText_->SetText("");
  webView_->SetVisible(true);
}

}  // namespace dovra
