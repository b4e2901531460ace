#pragma once

#include <deque>
#include <string>

#include "core/local_mono_manager.h"
#include "net/communication_response.h"

namespace dovra {

class CommunicationLoading;
struct ReplyVerdict;

// The one road to the game server. It sends the queued calls one at a time, logs in when a call
// needs a session, and reports every failure in a dialog.
class CommunicationManager : public LocalMonoManager<CommunicationManager> {
 public:
  static constexpr float DEF_TIME_OUT = 15;  // seconds for one exchange
  // Once the re-logins of this run exceed it, no more are made.
  static constexpr int DEF_LOGIN_TRIALS = 10;

  // Queues the call. With any result but OK neither of its steps will run.
  [[nodiscard]] static CommunicationBiginStatus LoadStart(ComSetting setting);
  // True for OK. Otherwise it tells the player why the call did not start, and runs `after_call`
  // when that dialog has closed.
  static bool CommonErrorMessage(CommunicationBiginStatus status, Action after_call = {});
  static bool isConnecting();
  // The call with which the queue opens a session.
  static ComSetting GetMainLoginSetting();

 private:
  void Initialize() override;

  Task RunQueue();
  Task Exchange(ComSetting setting);
  // These fill in the response, which the awaiting exchange keeps alive.
  TaskOf<ReplyVerdict> SendWithLogin(CommunicationResponse* response);
  TaskOf<ReplyVerdict> Login(CommunicationResponse* waiting);
  TaskOf<ReplyVerdict> Transfer(CommunicationResponse* response);
  Task CommunicationError(CommunicationResponse response, std::string message);
  Task AnnounceMaintenance(std::string message);
  Task ShowErrorWhenFree(std::string message, Action after_call);
  void StartViewStep(CommunicationResponse response, bool data_state);
  void SetConnecting(bool connecting);

  Ref<CommunicationLoading> loading_;
  std::deque<ComSetting> communicateQueue_;
  TaskHandle runner_;
  int loginTrialCount_ = 0;
  bool isConnecting_ = false;
  bool isSession_ = false;
  bool error_shown_ = false;
  bool maintenance_shown_ = false;
};

}  // namespace dovra
