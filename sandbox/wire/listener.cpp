#include "sandbox/wire/listener.h"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "sandbox/wire/connection_threads.h"

namespace sandbox {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr std::size_t kMaxPath = 256;
constexpr std::size_t kMaxBody = 1 << 20;

Request Read(const httplib::Request& http, const std::string& body) {
  Request request{.is_post = http.method == "POST",
                  .path = http.path,
                  .cookie = http.get_header_value("Cookie"),
                  .session_token = http.get_header_value("session-token"),
                  .session_id = http.get_header_value("session-id")};
  httplib::Params form;
  httplib::detail::parse_query_text(body, form);
  if (const auto field = form.find("p"); field != form.end()) request.payload = field->second;
  return request;
}

void Write(const Response& response, httplib::Response& http) {
  http.status = response.status;
  for (const auto& [name, value] : response.headers) http.set_header(name, value);
  if (response.delivery == Response::Delivery::kWhole) {
    if (!response.content_type.empty()) http.set_content(response.body, response.content_type);
    return;
  }
  // A provider that fails makes the connection close short of the announced length.
  http.set_content_provider(
      std::max<std::size_t>(response.body.size(), 1), response.content_type,
      [half = response.body.substr(0, response.body.size() / 2)](auto, auto, auto& sink) {
        sink.write(half.data(), half.size());
        return false;
      });
}

}  // namespace

struct Listener::State {
  void Serve(const Request& request, httplib::Response& http) {
    const int ticket = Wake();
    const Response response = answer(request);
    if (response.delivery == Response::Delivery::kNever) {
      // A client that asks again has given up on this one, so the thread can be freed.
      std::unique_lock lock(mutex);
      woken.wait(lock, [&] { return stopping || wakings != ticket; });
    }
    Write(response, http);
  }

  int Wake(bool stop = false) {
    const std::lock_guard lock(mutex);
    stopping = stopping || stop;
    woken.notify_all();
    return ++wakings;
  }

  std::function<Response(const Request&)> answer;
  httplib::Server server;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable woken;
  int wakings = 0;
  bool stopping = false;
};

Listener::Listener(int port, std::function<Response(const Request&)> answer,
                   std::chrono::milliseconds read_timeout)
    : state_(std::make_unique<State>()), port_(port) {
  State* state = state_.get();
  state->answer = std::move(answer);
  httplib::Server& server = state->server;
  ServeEachConnectionApart(server, read_timeout);
  server.set_payload_max_length(kMaxBody);
  server.set_tcp_nodelay(true);
  // An idle connection would hold a thread, and hold up stopping.
  server.set_keep_alive_max_count(1);
  // The library's default is SO_REUSEPORT, under which two servers silently share one port.
  server.set_socket_options([](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });

  // Routes are matched by a recursive regular expression, which a long path would overflow.
  server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    if (request.path.size() <= kMaxPath) return httplib::Server::HandlerResponse::Unhandled;
    response.status = 414;
    return httplib::Server::HandlerResponse::Handled;
  });
  server.Get(".*", [state](const httplib::Request& request, httplib::Response& response) {
    state->Serve(Read(request, ""), response);
  });
  // The body is read here because the library's own form reader stops at 8 KB.
  server.Post(".*", [state](const httplib::Request& request, httplib::Response& response,
                            const httplib::ContentReader& read) {
    std::string body;
    const bool complete =
        !request.is_multipart_form_data() && read([&](const char* bytes, std::size_t count) {
          return body.append(bytes, count).size() <= kMaxBody;
        });
    if (complete) {
      state->Serve(Read(request, body), response);
    } else {
      response.status = 400;
    }
  });

  if (port == 0) port_ = server.bind_to_any_port(kLoopback);
  if (port_ < 0 || (port != 0 && !server.bind_to_port(kLoopback, port))) {
    throw std::runtime_error(
        fmt::format("cannot listen on {}:{}: the port is taken, or not allowed", kLoopback, port));
  }
}

void Listener::Start() {
  httplib::Server& server = state_->server;
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  // A stop that came before this would be lost.
  while (!server.is_running()) std::this_thread::yield();
}

Listener::~Listener() {
  state_->Wake(/*stop=*/true);
  state_->server.stop();
  if (state_->thread.joinable()) state_->thread.join();
}

}  // namespace sandbox
