#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/date_time.h"
#include "platform/geometry.h"
#include "platform/log.h"

// Stand-ins for the services of a phone. They record what they are asked and send nothing anywhere.

namespace dovra::platform {

struct NotificationRequest {
  int id = 0;
  TimeSpan delay;
  std::string title;
  std::string message;
  std::string ticker;
  bool sound = false;
  bool repeat = false;
  TimeSpan repeat_interval;
  bool vibrate = false;
  std::vector<int> vibration_ms;
  bool light = false;
  Color light_color;
  int light_on_ms = 0;
  int light_off_ms = 0;
  std::string small_icon;
  Color small_icon_color;
  std::string large_icon;
};

class LocalNotifications {
 public:
  // Gives the request a new id and returns that.
  int Schedule(NotificationRequest request) {
    request.id = ++last_id_;
    pending_.push_back(std::move(request));
    return last_id_;
  }
  void Cancel(int id) {
    std::erase_if(pending_, [id](const NotificationRequest& request) { return request.id == id; });
  }
  void CancelAll() { pending_.clear(); }

  const std::vector<NotificationRequest>& pending() const { return pending_; }

 private:
  int last_id_ = 0;
  std::vector<NotificationRequest> pending_;
};

// The game sets the handlers; only a test ever calls them.
struct PushMessaging {
  std::function<void(const std::string& token)> on_token;
  std::function<void(const std::string& sender)> on_message;
};

// A purchase's revenue, as the attribution analytics records it.
struct RevenueEvent {
  std::string token;
  double revenue = 0;
  std::string currency;
  std::string transaction_id;
};

class Analytics {
 public:
  enum class Environment { kTest, kProduction };

  void Start(std::string app_token, Environment environment) {
    started_ = true;
    app_token_ = std::move(app_token);
    environment_ = environment;
  }

  bool started() const { return started_; }
  const std::string& app_token() const { return app_token_; }
  Environment environment() const { return environment_; }

  // Kept, and only the fact logged: the token is a setting.
  void TrackEvent(RevenueEvent event) {
    Log("analytics: a revenue event");
    events_.push_back(std::move(event));
  }
  const std::vector<RevenueEvent>& events() const { return events_; }

 private:
  bool started_ = false;
  std::string app_token_;
  Environment environment_ = Environment::kTest;
  std::vector<RevenueEvent> events_;
};

}  // namespace dovra::platform
