/*
 * Runs a web view against a real HTTP server on this machine and checks what it loads, shows and
 * reports. The server answers from a fixed map of pages on its own thread, while the test drives
 * transfers, device and world by hand. Callbacks write what happened into one list of events,
 * whose order the tests compare, and taps go to wherever a text is found on screen.
 */
#include "engine/web/web_view.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "engine/ui/widget.h"
#include "engine/world.h"
#include "platform/http.h"
#include "platform/input_event.h"
#include "support/test_device.h"

namespace dovra {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Type = platform::InputEvent::Type;

class WebViewTest : public testing::Test {
 protected:
  WebViewTest() {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      const auto page = pages_.find(request.path);
      response.status = page == pages_.end() ? 404 : 200;
      if (page != pages_.end()) response.set_content(page->second, "text/html");
    });
    server_.set_keep_alive_max_count(1);  // or stopping waits for idle connections
    // The system picks a free port, so the events leave out the base address, which differs from
    // run to run.
    base_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();

    view_->on_loaded.Add(Unowned([this](const std::string& url) {
      events_.push_back("loaded " + url.substr(base_.size()));
      view_->SetVisible(true);
    }));
    view_->on_error.Add(Unowned([this](const auto& why) { events_.push_back("error " + why); }));
    view_->on_message.Add(Unowned([this](const auto& text) { events_.push_back(text); }));
  }

  ~WebViewTest() override {
    // The thread returns from listening only once the server stops, and it must be joined before
    // the members that its handler reads are destroyed.
    server_.stop();
    thread_.join();
  }

  // One round is not enough, as a page that has arrived asks for its style sheet and pictures, and
  // the sheet for its import.
  void Settle() {
    for (int frame = 0; frame < 8; ++frame) {
      device_.device.http().WaitForTransfers(5);
      device_.device.Tick(DeltaTime());
      world_.Step();
    }
  }

  void Open(const std::string& url) {
    view_->LoadUrl(url);
    Settle();
  }

  // The texts on screen, each with its middle.
  std::map<std::string, Vec2> Shown() {
    std::map<std::string, Vec2> shown;
    VisitGraphics({}, [&](ui::Graphic& graphic, const ViewState& view) {
      // A text counts as shown only if its middle lies inside the clip, so one scrolled out of
      // view is left out. A text shown twice keeps the place of the last.
      for (const auto& [text, rect] : graphic.ShownTexts()) {
        const Vec2 middle = view.painter.transform.Apply(rect.center());
        if (view.painter.clip.Contains(middle)) shown[text] = middle;
      }
    });
    return shown;
  }

  void Tap(const std::string& text) {
    for (const Type type : {Type::PointerDown, Type::PointerUp}) {
      // `at` throws if the text is not on screen, which fails the test. Both events are posted
      // before the world steps again.
      world_.Post({type, Shown().at(text)});
    }
    Settle();
  }

  static std::string Repeat(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
  }

  // The style sheet imports itself and one picture does not exist, neither of which may keep the
  // first page from loading. The tall picture pushes the link below the view, and the deep page
  // nests 2000 elements.
  const std::map<std::string, std::string> pages_{
      {"/a/first.html", R"(<link rel="stylesheet" href="../style.css">
          <p style="width: 88px">あいうえ。お</p><img src="tall.svg"><img src="gone.png">
          <p>詳しくは<a href="second.html">次のページ</a></p>)"},
      {"/style.css", "@import url(style.css); p { margin-left: 500px }"},
      {"/a/tall.svg", R"(<svg width="10" height="900"/>)"},
      {"/a/second.html",
       R"(<a href="message:resume">閉じる</a><br><a href="file:///etc/passwd">罠</a>)"},
      {"/deep.html", Repeat("<div>", 2000)}};
  httplib::Server server_;
  std::thread thread_;
  std::string base_;
  std::vector<std::string> events_;
  TestDevice device_;
  World world_;
  Ref<ui::WebView> view_ =
      world_.LoadScene("web", Make<ui::WebView>().Fill()).GetInChildren<ui::WebView>();
};

TEST_F(WebViewTest, LoadsScrollsFollowsLinksAndSendsMessages) {
  // The next load replaces this one before it gets a frame, so it leaves no event of its own.
  view_->LoadUrl(base_ + "/a/second.html");
  Open(base_ + "/a/first.html");
  EXPECT_GT(Shown().at("え。お").x, -100) << "the style sheet applies";
  EXPECT_FALSE(Shown().contains("次のページ")) << "the picture pushes it out of view";

  // Scrolls down to the link. The words beside it are tapped first and must do nothing, or another
  // event would be listed.
  world_.Post({.type = Type::Wheel, .amount = -20});
  Settle();
  Tap("詳しくは");
  Tap("次のページ");
  Tap("閉じる");
  EXPECT_THAT(events_, ElementsAre("loaded /a/first.html", "loaded /a/second.html", "resume"));
}

TEST_F(WebViewTest, AFailedLoadIsReportedAndKeepsThePage) {
  Open(base_ + "/a/second.html");
  Open(base_ + "/gone.html");
  Open(base_ + "/deep.html");
  // This link is still there to tap only because neither the missing page nor the one nested too
  // deep replaced the page. Following its file address gives the last error.
  Tap("罠");
  EXPECT_THAT(events_, ElementsAre(StartsWith("loaded"), "error HTTP status 404",
                                   StartsWith("error the page"), StartsWith("error")));
  EXPECT_TRUE(Shown().contains("閉じる"));
}

}  // namespace
}  // namespace dovra
