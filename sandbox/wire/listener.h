#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace sandbox {

struct Request {
  bool is_post = false;
  std::string path;
  // The form field "p".
  std::optional<std::string> payload;
  std::string cookie;
  std::string session_token;
  std::string session_id;
};

struct Response {
  enum class Delivery { kWhole, kCutOff, kNever };

  int status = 200;
  std::string content_type;
  std::string body;
  std::map<std::string, std::string> headers;
  Delivery delivery = Delivery::kWhole;
};

// Serves HTTP on the loopback interface for as long as it lives.
class Listener {
 public:
  // Port 0 takes any free one. `answer` is called from several threads, once Start() has been.
  // A connection that sends nothing for `read_timeout` is dropped; it holds up no other meanwhile.
  Listener(int port, std::function<Response(const Request&)> answer,
           std::chrono::milliseconds read_timeout);
  ~Listener();

  int port() const { return port_; }
  void Start();

 private:
  struct State;
  std::unique_ptr<State> state_;
  int port_;
};

}  // namespace sandbox
