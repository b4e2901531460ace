/*
 * Runs HTTP exchanges on one curl multi handle that moves only when it is polled. Send makes a
 * transfer with a Connection, which sets up the curl handle and enters the transfer in the
 * client's in_flight_ list. While Poll runs, curl hands the body to OnBody piece by piece; when
 * curl reports an end, Poll calls Finish, which keeps the status and headers and destroys the
 * Connection, and that takes the transfer off the list again. Nothing here locks, so a client and
 * its transfers belong to one thread.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/unicode.h"

namespace dovra::platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A download has no deadline of its own, so a server that falls silent must end it.
constexpr long kStallSeconds = 30;
constexpr long kMaxRedirects = 5;
// Large, because a transfer is read only once a frame.
constexpr long kBufferSize = 512 << 10;

// Fields keep their order and names may repeat: (a, 1) and (b, 2) give "a=1&b=2".
std::string EncodeForm(const HttpFields& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    if (!body.empty()) body += '&';
    body += EscapeUriData(name) + '=' + EscapeUriData(value);
  }
  return body;
}

// Values are often the server's own words, which must not be able to start a line of their own.
std::string HeaderLine(const std::string& name, const std::string& value) {
  // "Name;" is how curl is told to send an empty value.
  std::string line = value.empty() ? name + ';' : name + ": " + value;
  // Done on the finished line, so that the name is covered too. A zero byte would end the line
  // early, since curl takes it as a C string.
  std::erase_if(line, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
  return line;
}

// Setting CURLOPT_NOPROXY replaces curl's own look at these variables, so they are read here and
// added to the local hosts. Curl knows "*" only as the whole list, hence it is returned alone.
std::string HostsWithoutProxy() {
  std::string hosts = "localhost,127.0.0.0/8,::1";
  for (const char* variable : {"no_proxy", "NO_PROXY"}) {
    const char* more = std::getenv(variable);
    if (!more) continue;
    if (std::string_view(more) == "*") return more;
    hosts = hosts + ',' + more;
  }
  return hosts;
}

// The connect limit and the low-speed limit both report CURLE_OPERATION_TIMEDOUT, so a stalled
// download counts as timed out. Too many redirects end as kOther.
HttpFailure FailureOf(CURLcode code) {
  switch (code) {
    case CURLE_OK:
      return HttpFailure::kNone;
    case CURLE_COULDNT_CONNECT:
      return HttpFailure::kRefused;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpFailure::kNoSuchHost;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpFailure::kTimedOut;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
      return HttpFailure::kCutOff;
    case CURLE_WRITE_ERROR:  // only the body's limit refuses to take more
      return HttpFailure::kTooLarge;
    default:
      return HttpFailure::kOther;
  }
}

}  // namespace

// What one transfer needs only while it is under way. Curl holds a pointer to this object, so it
// must stay at one address until its handle is cleaned up.
struct HttpTransfer::Connection {
  Connection(HttpClient& client, HttpTransfer& transfer, const HttpRequest& request)
      : client(client), transfer(transfer), max_body_size(request.max_body_size) {
    for (const auto& [name, value] : request.headers) {
      // Curl copies the line, so the temporary may go.
      headers = curl_slist_append(headers, HeaderLine(name, value).c_str());
    }
    headers = curl_slist_append(headers, "Expect:");  // spares a long form one round trip
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // COPYPOSTFIELDS makes curl copy the body, which is gone after this statement. It also turns
    // the request into a POST.
    if (request.form)
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, EncodeForm(*request.form).c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Curl reads this variadic argument as a long, so the flag must be widened first.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, long{request.headers.empty()});
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kStallSeconds);
    // Less than one byte a second for the whole of kStallSeconds ends the transfer; a slow one
    // that keeps moving may take as long as it needs.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kBufferSize);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // Lets Poll get from a curl handle back to this object.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    client.in_flight_.push_back(&transfer);
  }

  ~Connection() {
    std::erase(client.in_flight_, &transfer);
    // The handle must leave the multi before it is cleaned up, and the header list must outlive
    // the handle that uses it. Removing a handle that was never added does nothing.
    curl_multi_remove_handle(client.multi_.get(), easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  // The unnamed argument is the item size, which curl always gives as 1. With a limit of 10 and 8
  // bytes held, 2 more are taken but 3 are refused whole; curl then stops with CURLE_WRITE_ERROR,
  // which Poll words as a reply that is too large.
  static size_t OnBody(char* bytes, size_t, size_t count, void* user) {
    const auto& self = *static_cast<Connection*>(user);
    if (self.transfer.body_.size() + count > self.max_body_size) return CURL_WRITEFUNC_ERROR;
    self.transfer.body_.append(bytes, count);
    return count;
  }

  HttpClient& client;
  HttpTransfer& transfer;
  const size_t max_body_size;
  const SteadyClock::time_point sent = SteadyClock::now();
  CURL* const easy = curl_easy_init();
  curl_slist* headers = nullptr;
};

HttpTransfer::HttpTransfer() = default;
HttpTransfer::~HttpTransfer() = default;

// Runs once per transfer, while connection_ is still set. The status and headers live in the curl
// handle, so they are copied out before the reset destroys it.
void HttpTransfer::Finish(std::string error, HttpFailure failure) {
  long status = 0;
  curl_easy_getinfo(connection_->easy, CURLINFO_RESPONSE_CODE, &status);
  status_ = status;
  curl_header* header = nullptr;
  // The -1 asks for the headers of the last response, so those of a redirect on the way are left
  // out. Without a reply there are none to walk.
  while (status && (header = curl_easy_nextheader(connection_->easy, CURLH_HEADER, -1, header))) {
    headers_.emplace_back(header->name, header->value);
  }
  error_ = std::move(error);
  failure_ = error_.empty() ? HttpFailure::kNone : failure;
  done_ = true;
  connection_.reset();
}

float HttpTransfer::progress() const {
  // Has to come first, since connection_ is null from then on.
  if (done_) return error_.empty() ? 1 : 0;
  curl_off_t total = 0;
  curl_easy_getinfo(connection_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  // Curl gives -1 for an unknown length. With 256 of 1024 bytes here, the result is 0.25.
  return total > 0 ? std::min(1.0f, static_cast<float>(body_.size()) / total) : 0;
}

std::optional<std::string> HttpTransfer::Header(std::string_view name) const {
  const std::string wanted(name);
  const bool join = curl_strequal(wanted.c_str(), "Set-Cookie");
  std::optional<std::string> found;
  for (const auto& [key, value] : headers_) {
    // Two Set-Cookie headers, a=1 and then b=2, give "a=1; b=2"; for other names the later value
    // replaces the earlier.
    if (curl_strequal(key.c_str(), wanted.c_str()))
      found = found && join ? *found + "; " + value : value;
  }
  return found;
}

HttpClient::HttpClient() : multi_(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {
  // A static local, so curl's global setup runs once for all clients, and before the first multi
  // handle is made.
  [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_.reset(curl_multi_init());
}

// Each Finish destroys a Connection, which erases its transfer from in_flight_, so the loop ends.
// The transfers themselves belong to the callers and keep their error.
HttpClient::~HttpClient() {
  while (!in_flight_.empty()) in_flight_.back()->Finish("The transfer was cancelled");
}

std::unique_ptr<HttpTransfer> HttpClient::Send(const HttpRequest& request) {
  std::unique_ptr<HttpTransfer> transfer(new HttpTransfer);
  transfer->connection_ = std::make_unique<HttpTransfer::Connection>(*this, *transfer, request);
  // The Connection is on the in-flight list by now, and Finish takes it off again, so the caller
  // gets a transfer that is already done.
  if (const CURLMcode code = curl_multi_add_handle(multi_.get(), transfer->connection_->easy)) {
    transfer->Finish(curl_multi_strerror(code));
  }
  return transfer;
}

void HttpClient::Poll() {
  if (in_flight_.empty()) return;
  int count = 0;
  curl_multi_perform(multi_.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
    HttpTransfer::Connection* connection = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &connection);
    // Copied out now, because the message is no longer valid once Finish removes the handle.
    const CURLcode code = message->data.result;
    const char* error =
        code == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(code);
    connection->transfer.Finish(code == CURLE_OK ? "" : error, FailureOf(code));
  }
}

// Polls before the first check, so even a patience of 0 moves the transfers on once. A round
// sleeps at most 20 ms, less when a socket stirs, and transfers past their patience stay in
// flight.
void HttpClient::WaitForTransfers(double patience) {
  const auto is_awaited = [patience](const HttpTransfer* transfer) {
    return SteadyClock::now() - transfer->connection_->sent <
           std::chrono::duration<double>(patience);
  };
  for (Poll(); std::ranges::any_of(in_flight_, is_awaited); Poll()) {
    curl_multi_poll(multi_.get(), nullptr, 0, /*timeout_ms=*/20, nullptr);
  }
}

}  // namespace dovra::platform
