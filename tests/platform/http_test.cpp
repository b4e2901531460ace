/*
 * Runs the HTTP client against a real server on the loopback address, whose paths echo, redirect,
 * break off or hang on purpose. The server listens on a thread of its own, while the client moves
 * on when a test polls or waits for it. Most tests go through one helper that sends a request and
 * waits until it is done; the last one drives the client by hand to catch transfers in the middle.
 */
#include "platform/http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace dovra::platform {
namespace {

class HttpTest : public testing::Test {
 protected:
  void SetUp() override {
    server_.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      // An error status with a body, to show that such a reply still arrives whole.
      response.status = 503;
      response.set_header("session_id", request.get_header_value("session-token"));
      response.set_header("Set-Cookie", "a=1");
      response.set_header("Set-Cookie", "b=2");
      response.set_content(request.get_param_value("p"), "text/plain");
    });
    server_.Get("/file", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(1000, 'f'), "text/plain");
    });
    server_.Get("/redirect", [](const httplib::Request& request, httplib::Response& response) {
      response.set_redirect(request.get_param_value("to"));
    });
    // Sends half of its body, and hangs up.
    server_.Get("/short", [](const httplib::Request&, httplib::Response& response) {
      // Promises 8 bytes and gives 4; returning false then breaks the connection.
      response.set_content_provider(8, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("half", 4);
        return false;
      });
    });
    // Sends half of its body, then hangs until the test ends.
    server_.Get("/half", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content_provider(8, "text/plain",
                                    [this](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write("half", 4);
                                      // The future is shared, so several hanging handlers can wait
                                      // on it and one signal frees them all.
                                      ended_.wait();
                                      return false;
                                    });
    });
    // The system picks a free port, and binding before the thread starts makes the address known
    // at once.
    base_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  void TearDown() override {
    // The client goes first and drops its transfers. The signal must come before the stop, because
    // a handler still waiting for it would keep the server's thread from ending.
    client_.reset();
    end_.set_value();
    server_.stop();
    thread_.join();
  }

  std::unique_ptr<HttpTransfer> Fetch(const HttpRequest& request) {
    auto transfer = client_->Send(request);
    // The wait has a limit, so a transfer that is stuck fails the check below instead of hanging
    // the test.
    client_->WaitForTransfers(30);
    EXPECT_TRUE(transfer->done());
    return transfer;
  }

  httplib::Server server_;
  std::thread thread_;
  std::promise<void> end_;
  // Initialized from the promise, so it has to be declared after it.
  std::shared_future<void> ended_ = end_.get_future();
  std::string base_;
  // Optional, so that a test can destroy the client while a transfer is still held.
  std::optional<HttpClient> client_{std::in_place};
};

TEST_F(HttpTest, PostsAFormAndReadsTheReplyPastAnyProxy) {
  // Nothing is expected to listen there, so a request that took the proxy would fail.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  const auto reply = Fetch({.url = base_ + "/echo",
                            .form = HttpFields{{"p", "a+b/c= &魔"}},
                            .headers = {{"Cookie", ""}, {"session-token", "t\r\nInjected: 1"}}});
  unsetenv("http_proxy");
  // A status of 503 is a reply like any other; the error text is for transfers that fail.
  EXPECT_EQ(reply->error(), "");
  EXPECT_EQ(reply->status(), 503);
  EXPECT_EQ(reply->body(), "a+b/c= &魔");
  // The line break is taken out of the sent value, so the rest stays part of one header and does
  // not become a second. Names are matched whatever their case.
  EXPECT_EQ(reply->Header("SESSION_ID"), "tInjected: 1");
  // Headers that occur twice are joined into one value.
  EXPECT_EQ(reply->Header("SET-COOKIE"), "a=1; b=2");
  EXPECT_FALSE(reply->Header("error"));
}

TEST_F(HttpTest, FollowsARedirectUnlessItWouldPassOnHeaders) {
  const auto reply = Fetch({.url = base_ + "/redirect?to=/file"});
  EXPECT_EQ(reply->body().size(), 1000u);
  // The headers come from the last reply alone, without those of the redirect.
  EXPECT_FALSE(reply->Header("Location"));
  // With a header of its own the request is not repeated elsewhere, and the caller gets the 302
  // itself.
  EXPECT_EQ(
      Fetch({.url = base_ + "/redirect?to=/file", .headers = {{"session-token", "t"}}})->status(),
      302);
}

TEST_F(HttpTest, ReportsWhatItCannotOrMustNotFetchAndTellsTheCommonFailuresApart) {
  // The last case is one byte over: the file has 1,000 and the limit is 999. The redirect shows
  // that the scheme is checked again for the new address.
  const struct {
    HttpRequest request;
    HttpFailure failure;
  } cases[] = {{{.url = ""}, HttpFailure::kOther},
               {{.url = "http://127.0.0.1:1/"}, HttpFailure::kRefused},
               {{.url = base_ + "/short"}, HttpFailure::kCutOff},
               {{.url = "file:///etc/passwd"}, HttpFailure::kOther},
               {{.url = base_ + "/redirect?to=file:///etc/passwd"}, HttpFailure::kOther},
               {{.url = base_ + "/file", .max_body_size = 999}, HttpFailure::kTooLarge}};
  for (const auto& [request, failure] : cases) {
    const auto reply = Fetch(request);
    EXPECT_NE(reply->error(), "") << request.url;
    EXPECT_EQ(reply->failure(), failure) << request.url;
    // Even a failed transfer keeps no more than the limit allows.
    EXPECT_LE(reply->body().size(), request.max_body_size);
  }
  // The same file without the tight limit, to show that the limit caused the failure.
  EXPECT_EQ(Fetch({.url = base_ + "/file"})->failure(), HttpFailure::kNone);
}

TEST_F(HttpTest, AHangingTransferShowsProgressAndCanBeCancelledFromEitherEnd) {
  auto first = client_->Get(base_ + "/half");
  const auto second = client_->Get(base_ + "/half");
  while (!first->done() && first->progress() == 0) client_->Poll();
  // Returns when its time is up, although both transfers still hang.
  client_->WaitForTransfers(0.05);
  // 4 of the promised 8 bytes.
  EXPECT_EQ(first->progress(), 0.5f);
  // Dropping a transfer cancels it, which leaves the other one in flight.
  first.reset();
  EXPECT_EQ(client_->transfers_in_flight(), 1);
  // Destroying the client ends the transfer that is left, and its object outlives the client to
  // report the error.
  client_.reset();
  EXPECT_TRUE(second->done());
  EXPECT_NE(second->error(), "");
}

}  // namespace
}  // namespace dovra::platform
