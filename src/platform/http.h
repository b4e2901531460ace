#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/compression.h"

namespace dovra::platform {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string url;  // http or https
  // With a form the request is a URL-encoded POST, without one a GET.
  std::optional<HttpFields> form;
  // These may be secrets meant for one host, so a request that has any follows no redirect.
  HttpFields headers;
  size_t max_body_size = kMaxDataSize;
};

// The common ways in which a transport fails, told apart so that they can be put in words.
enum class HttpFailure { kNone, kRefused, kNoSuchHost, kTimedOut, kCutOff, kTooLarge, kOther };

// One exchange. It moves on only while its client is polled; destroying it cancels it.
class HttpTransfer {
 public:
  ~HttpTransfer();

  bool done() const { return done_; }
  // Why the transport failed; empty when it did not. A status such as 404 is no such failure.
  const std::string& error() const { return error_; }
  HttpFailure failure() const { return failure_; }
  // 0 without a reply.
  int64_t status() const { return status_; }
  // The part of the body that has arrived, 0 to 1; 0 while its size is unknown.
  float progress() const;
  // Names match in any case. Of a repeated header the last counts, but cookies are joined by "; ".
  std::optional<std::string> Header(std::string_view name) const;
  const std::string& body() const { return body_; }

 private:
  friend class HttpClient;
  struct Connection;

  HttpTransfer();
  void Finish(std::string error, HttpFailure failure = HttpFailure::kOther);

  bool done_ = false;
  std::string error_;
  HttpFailure failure_ = HttpFailure::kNone;
  int64_t status_ = 0;
  HttpFields headers_;
  std::string body_;
  std::unique_ptr<Connection> connection_;  // null once done
};

class HttpClient {
 public:
  HttpClient();
  // Transfers that are still under way end with an error.
  ~HttpClient();

  // A request that cannot even start gives a transfer that ends with an error.
  [[nodiscard]] std::unique_ptr<HttpTransfer> Send(const HttpRequest& request);
  [[nodiscard]] std::unique_ptr<HttpTransfer> Get(std::string url) {
    return Send({.url = std::move(url)});
  }

  // Moves every transfer on without blocking.
  void Poll();

  int transfers_in_flight() const { return static_cast<int>(in_flight_.size()); }
  // Blocks until every transfer is done or was sent more than `patience` real seconds ago. This
  // lets a virtual clock stand still for a server, though not for ever.
  void WaitForTransfers(double patience);

 private:
  friend class HttpTransfer;

  std::unique_ptr<void, void (*)(void*)> multi_;
  std::vector<HttpTransfer*> in_flight_;
};

}  // namespace dovra::platform
