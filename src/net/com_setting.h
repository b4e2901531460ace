#pragma once

#include <memory>
#include <string>

#include "engine/callback.h"
#include "engine/task.h"

namespace dovra {

class TimerData;
struct CommunicationResponse;

// One call to the game server.
struct ComSetting {
  // The data step folds a successful reply into the player's state and says whether it could.
  using ComResponsDataCallBack = Callback<bool(CommunicationResponse& response)>;
  // The view step tells the screen. After a failed exchange it runs with `data_state` false, once
  // the error dialog has closed; a maintenance reply leads to the title screen instead.
  using ComResponsViewCallBack = Callback<Task(CommunicationResponse response, bool data_state)>;

  void SetPostParam(std::string json) { post = std::move(json); }
  // A call without a request record sends an empty one.
  void CheckPostParam() {
    if (post.empty()) post = "{}";
  }

  std::string url;
  // The request record's JSON, sent as the form's one field.
  std::string post;
  ComResponsDataCallBack resultDataCallBack;
  ComResponsViewCallBack resultViewCallBack;
  // Sent when this call has succeeded, ahead of the rest of the queue.
  std::shared_ptr<ComSetting> consecutiveSetting;
  // The countdown that an end call carries to its view step.
  std::shared_ptr<TimerData> CurrentTimerData;
  bool UseCrypt = false;
  // The queue logs in first when it holds no session.
  bool UseSession = false;
};

// A screen passes Bind(this, &Panel::ResultMeal), with
//   Task Panel::ResultMeal(CommunicationResponse response, bool data_state);
using ViewStep = ComSetting::ComResponsViewCallBack;

}  // namespace dovra
