/*
 * Loads a page over several frames and shows it in a scroll view. Load fetches the HTML, then
 * parses it again and again, each time with the files that the last parse lacked, until nothing
 * more is wanted; only then does PageView get the page, and on_loaded fires. PageView draws it and
 * turns clicks into links, which come back through Follow as either a message to the game or the
 * next address to load.
 */
#include "engine/web/web_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "engine/web/page.h"
#include "platform/data_error.h"
#include "platform/device.h"
#include "platform/http.h"

namespace dovra::ui {
namespace {

constexpr size_t kMaxPageBytes = 1 << 20;
constexpr size_t kMaxFileBytes = 4 << 20;
constexpr size_t kMaxFiles = 24;
constexpr std::string_view kMessageScheme = "message:";
constexpr Color kBarColor = Color::Hex(0x9a8fa6);

std::unique_ptr<platform::HttpTransfer> Fetch(const std::string& url, size_t limit) {
  return platform::device().http().Send({.url = url, .max_body_size = limit});
}

// Empty for a transfer that succeeded.
std::string FailureOf(const platform::HttpTransfer& transfer) {
  // A transfer may succeed and still bring an error page, so a status outside 200 to 299 counts as
  // a failure too: 404 / 100 is 4.
  if (!transfer.error().empty() || transfer.status() / 100 == 2) return transfer.error();
  return fmt::format("HTTP status {}", transfer.status());
}

}  // namespace

// The whole length of the page, as the content of the scroll view.
class PageView : public Graphic, public PressHandler {
 public:
  explicit PageView(Callback<void(const std::string&)> on_link) : on_link_(std::move(on_link)) {
    SetRaycastTarget(true);
  }

  void Show(std::unique_ptr<web::Page> page) {
    page_ = std::move(page);
    // The new page may have another height, which the scroll view learns through PreferredHeight.
    node().MarkLayoutDirty();
  }

  const web::PagePicture& picture() {
    static const web::PagePicture blank;
    // Picture, Height and LinkAt take the width that the page is laid out for, so drawing and
    // clicks must pass the same one to agree.
    return page_ ? page_->Picture(node().size().x) : blank;
  }

  float PreferredHeight(float width) override { return page_ ? page_->Height(width) : 0; }

  void Draw(const Painter& painter, const Rect&) override {
    Painter placed = painter;
    // Page positions count from the top left corner with y up, so this moves the origin there and
    // the page extends into negative y.
    placed.transform = painter.transform * Affine::From(TopLeft());
    picture().Draw(placed);
  }

  std::vector<ShownText> ShownTexts() override {
    std::vector<ShownText> texts = picture().texts;
    for (ShownText& text : texts) text.rect = Affine::From(TopLeft()).Bounds(text.rect);
    return texts;
  }

  void OnPointerClick(const PointerEvent& event) override {
    if (!page_) return;
    // The reverse of the way taken in Draw: from the canvas into this node, then relative to the
    // page's corner.
    const Vec2 point = CanvasTransform(node()).Inverse().Apply(event.position) - TopLeft();
    if (const std::string link = page_->LinkAt(node().size().x, point); !link.empty()) {
      on_link_(link);
    }
  }

 private:
  Vec2 TopLeft() const { return {node().rect().min.x, node().rect().max.y}; }

  Callback<void(const std::string&)> on_link_;
  std::unique_ptr<web::Page> page_;
};

Widget WebView::Layout() {
  return Widget("webView").Holding(
      Widget()
          .With<ScrollView>()
          .Tinted(kBarColor)
          .Holding(Widget().With<PageView>(Bind(this, &WebView::Follow)).Into(page_view_))
          .Into(scroll_)
          .Fill()
          .Hidden());
}

bool WebView::visible() const { return scroll_->node().active(); }

// Switches the scroll view's node and not its own, since loading has to go on while the view is
// hidden.
void WebView::SetVisible(bool visible) { scroll_->node().SetActive(visible); }

void WebView::Draw(const Painter& painter, const Rect& rect) {
  if (visible()) painter.Fill(rect, page_view_->picture().background);
}

void WebView::LoadUrl(std::string url) {
  StopLoading();
  StartTask(Load(std::move(url)));
}

void WebView::Follow(const std::string& link) {
  if (link.starts_with(kMessageScheme)) {
    // The game gets only what follows the scheme: "message:close" fires "close".
    on_message.Fire(link.substr(kMessageScheme.size()));
  } else {
    LoadUrl(link);
  }
}

Task WebView::Load(std::string url) {
  const auto html = Fetch(url, kMaxPageBytes);
  do co_await NextFrame();
  while (!html->done());

  web::PageFiles files;
  std::unique_ptr<web::Page> page;
  std::string failure = FailureOf(*html);
  // Only parsing tells what else a page needs, and a style sheet may ask for more in its turn.
  while (failure.empty()) {
    try {
      page = std::make_unique<web::Page>(url, html->body(), files);
    } catch (const DataError& error) {
      failure = error.what();
      break;
    }
    std::vector<std::pair<std::string, std::unique_ptr<platform::HttpTransfer>>> wanted;
    for (const std::string& address : page->missing_files()) {
      // Failed files count as well. At the limit nothing more is wanted, and the page is shown
      // without the rest.
      if (files.size() + wanted.size() == kMaxFiles) break;
      wanted.emplace_back(address, Fetch(address, kMaxFileBytes));
    }
    if (wanted.empty()) {
      page_view_->Show(std::move(page));
      scroll_->SetPosition(0);
      on_loaded.Fire(url);
      co_return;
    }
    // The transfers are all under way already, so waiting for them in turn takes only as long as
    // the slowest.
    for (const auto& [address, transfer] : wanted) {
      while (!transfer->done()) co_await NextFrame();
      // A failed file is stored as empty, which keeps the next parse from reporting it as missing
      // and the loop from fetching it again.
      files[address] = FailureOf(*transfer).empty() ? transfer->body() : "";
    }
  }
  on_error.Fire(failure);
}

}  // namespace dovra::ui
