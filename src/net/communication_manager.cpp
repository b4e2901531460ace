/*
 * Sends calls to the game server one at a time and reports each result to the screen that asked.
 * LoadStart puts a call in the queue, and a single RunQueue task takes it through Exchange, which
 * logs in if needed, transfers, and runs the data step before the view step. Failures and
 * maintenance go to dialogs instead. The session flag, the dialog flags and the loading display
 * are shared by all calls, so their order matters.
 */
#include "net/communication_manager.h"

#include "core/application_utility.h"
#include "core/communication_loading.h"
#include "core/dialog/dialog_manager.h"
#include "core/global_data.h"
#include "core/scene_load_manager.h"
#include "engine/world.h"
#include "net/post/startup.h"
#include "net/protocol.h"
#include "net/response/startup.h"
#include "net/transport_reason.h"
#include "net/wire.h"
#include "platform/device.h"

namespace dovra {
namespace {

using Kind = ReplyVerdict::Kind;
using Status = CommunicationStatus;

constexpr float kPollSeconds = 0.1f;
constexpr int kBadRequest = 400;
constexpr char kLoginFailed[] = "ログインに失敗しました。";

bool RunDataStep(CommunicationResponse& response) {
  // Stays false unless the step returns true, so a step that breaks off counts as failed.
  bool data_state = false;
  RunGuarded([&] { data_state = response.ComSetting.resultDataCallBack(response); });
  return data_state;
}

const char* StartErrorMessage(CommunicationBiginStatus status) {
  switch (status) {
    case CommunicationBiginStatus::NoConnect:
      return "ネットワークに接続されていません。\n現在のネットワーク環境をご確認ください。";
    case CommunicationBiginStatus::NoInitialize:
      return "通信開始に失敗しました。";
    default:
      return "データに不備があるため通信開始に失敗しました。";
  }
}

}  // namespace

void CommunicationManager::Initialize() {
  loading_ = world().Find<CommunicationLoading>();
  Protocol::Reset();
  SetConnecting(false);
  Log("[CommunicationManager]Init");
}

// When the start is refused the setting is dropped and none of its callbacks run. The caller
// learns of it from the status alone, which CommonErrorMessage can turn into a dialog.
CommunicationBiginStatus CommunicationManager::LoadStart(ComSetting setting) {
  const Ref<CommunicationManager> self = instance();
  if (!self) return CommunicationBiginStatus::NoInitialize;
  if (!ApplicationUtility::hasNetworkConnection()) return CommunicationBiginStatus::NoConnect;

  self->communicateQueue_.push_back(std::move(setting));
  // While an error dialog is up the loading display stays off; RunQueue turns it on again when it
  // takes the next call.
  if (!self->error_shown_) self->SetConnecting(true);
  // A second runner would send calls side by side. While one is running, the new call just waits
  // in the queue.
  if (!self->runner_.running()) self->runner_ = self->StartTask(self->RunQueue());
  return CommunicationBiginStatus::OK;
}

bool CommunicationManager::CommonErrorMessage(CommunicationBiginStatus status, Action after_call) {
  if (status == CommunicationBiginStatus::OK) return true;
  if (const Ref<CommunicationManager> self = instance()) {
    // Waiting for a free dialog takes a task, and a task needs the manager. Without one the dialog
    // is asked for directly.
    self->StartTask(self->ShowErrorWhenFree(StartErrorMessage(status), std::move(after_call)));
  } else {
    DialogManager::ShowErrorDialog(StartErrorMessage(status), std::move(after_call));
  }
  return false;
}

bool CommunicationManager::isConnecting() { return instance() && instance()->isConnecting_; }

void CommunicationManager::SetConnecting(bool connecting) {
  isConnecting_ = connecting;
  if (loading_) loading_->SetCommunicationLoading(connecting);
}

Task CommunicationManager::RunQueue() {
  while (!communicateQueue_.empty()) {
    SetConnecting(true);
    ComSetting setting = std::move(communicateQueue_.front());
    communicateQueue_.pop_front();
    // A task of its own, so that the queue outlasts whatever goes wrong in it.
    co_await StartTask(Exchange(std::move(setting)));
  }
  SetConnecting(false);
}

Task CommunicationManager::Exchange(ComSetting setting) {
  setting.CheckPostParam();
  CommunicationResponse response(std::move(setting));
  const ReplyVerdict verdict = co_await SendWithLogin(&response);

  if (verdict.kind == Kind::kMaintenance) {
    co_await AnnounceMaintenance(verdict.message);
  } else if (verdict.kind != Kind::kSuccess) {
    // The data step still gets to see this refusal, but its result is dropped: the view step is
    // told false either way.
    if (verdict.refusal == kBadRequest && !Protocol::protocolInit()) RunDataStep(response);
    co_await CommunicationError(std::move(response), verdict.message);
  } else {
    if (response.ComSetting.resultDataCallBack) {
      const bool data_state = RunDataStep(response);
      StartViewStep(response, data_state);
    }
    // With B and C waiting, a follow-up N makes the queue N, B, C. Calls that the view step adds
    // through LoadStart go to the back. The runner is still waiting for this exchange, so it finds
    // N even if the queue was empty.
    if (const auto next = response.ComSetting.consecutiveSetting)
      communicateQueue_.push_front(*next);
  }
}

TaskOf<ReplyVerdict> CommunicationManager::SendWithLogin(CommunicationResponse* response) {
  // The first pass logs in only if the call needs a session and none is held. After a session
  // timeout each further pass logs in and then sends the same call again.
  for (bool login = response->ComSetting.UseSession && !isSession_;; login = true) {
    ReplyVerdict verdict{Kind::kSuccess};
    if (login) verdict = co_await Login(response);
    if (verdict.kind == Kind::kSuccess) verdict = co_await Transfer(response);
    if (verdict.kind != Kind::kSessionTimeout) co_return verdict;

    // The test comes before the increment: with a limit of 3 and a count of 0, four timeouts lead
    // to another try and the fifth ends the call.
    if (loginTrialCount_ > DEF_LOGIN_TRIALS) {
      co_return Failure(*response, Status::Wait, "一定回数、ログインに失敗しました。");
    }
    ++loginTrialCount_;
    isSession_ = false;
  }
}

ComSetting CommunicationManager::GetMainLoginSetting() {
  const post::MainLogin login{.auth_id = GlobalData::AuthID(),
                              .os_info = platform::device().system().info().operating_system,
                              .os_version = GlobalData::GetOSVersion()};
  return {.url = Protocol::GetURL(Protocol::API::MainLogin), .post = WriteJson(login)};
}

// A failed login is the failure of the call that waits for it.
TaskOf<ReplyVerdict> CommunicationManager::Login(CommunicationResponse* waiting) {
  CommunicationResponse login(GetMainLoginSetting());
  const ReplyVerdict verdict = co_await Transfer(&login);
  if (verdict.kind == Kind::kFailure) co_return Failure(*waiting, login.Status, verdict.message);
  // Maintenance and session timeouts pass through unchanged, so that SendWithLogin and Exchange
  // treat them as they would for the call itself.
  if (verdict.kind != Kind::kSuccess) co_return verdict;

  // Without a token or a key no call of the session could be made.
  const auto reply = login.GetResObject<response::MainLogin>();
  if (!reply || reply->session_token.empty() || !GlobalData::SetLoginDate(reply->login_date)) {
    co_return Failure(*waiting, Status::SessionError, kLoginFailed);
  }
  // The token must be in place before returning, because SendWithLogin sends the waiting call
  // right after a successful login.
  Protocol::SetSessionToken(reply->session_token);
  isSession_ = true;
  co_return verdict;
}

TaskOf<ReplyVerdict> CommunicationManager::Transfer(CommunicationResponse* response) {
  std::unique_ptr<platform::HttpTransfer> transfer;
  try {
    transfer = platform::device().http().Send(MakeHttpRequest(response->ComSetting));
  } catch (const DataError& error) {
    LogError("The call to {0} cannot be enciphered: {1}", response->ComSetting.url, error.what());
    co_return Failure(*response, Status::SessionError, kLoginFailed);
  }

  // Fixed once, so the limit covers the whole transfer and does not start again when data arrives.
  // It is tested once per poll, so a timeout can be noticed about a tenth of a second late.
  const DateTime time_limit = platform::Now() + TimeSpan::FromSeconds(DEF_TIME_OUT);
  while (!transfer->done()) {
    if (time_limit < platform::Now()) {
      co_return Failure(*response, Status::TimeoutError, "通信がタイムアウトしました。");
    }
    co_await Seconds(kPollSeconds);
  }
  if (!transfer->error().empty()) {
    co_return Failure(*response, Status::WWWError,
                      "通信エラーが発生しました。\n" + TransportReason(*transfer));
  }
  co_return ReadReply(HttpReply::Of(*transfer), *response);
}

// The queue rests while the dialog is up: it would swallow the dialogs of the view steps behind it.
Task CommunicationManager::CommunicationError(CommunicationResponse response, std::string message) {
  // Set before the wait for a free dialog, so that calls queued meanwhile do not turn the loading
  // display on. The callback clears it before the view step runs, so a call made there shows it
  // again.
  error_shown_ = true;
  co_await ShowErrorWhenFree(std::move(message), Bind(this, [this, response] {
                               error_shown_ = false;
                               StartViewStep(response, false);
                             }));
  SetConnecting(false);
  while (error_shown_ && DialogManager::isOpened()) co_await NextFrame();
}

// The calls queued behind this one will meet the same maintenance; one dialog serves them all.
Task CommunicationManager::AnnounceMaintenance(std::string message) {
  // The exchange returns the old value: the first call finds false and shows the dialog, later
  // ones find true and leave. Closing the dialog clears the flag for a later maintenance.
  if (std::exchange(maintenance_shown_, true)) co_return;
  co_await ShowErrorWhenFree(std::move(message), Bind(this, [this] {
                               maintenance_shown_ = false;
                               // A plain change would do nothing when the title is showing.
                               SceneLoadManager::ReloadScene(SceneLoadManager::SceneNameTitle);
                             }));
}

// A dialog that is asked for while another is open is dropped, and its callback with it.
Task CommunicationManager::ShowErrorWhenFree(std::string message, Action after_call) {
  while (DialogManager::isOpened()) co_await NextFrame();
  DialogManager::ShowErrorDialog(std::move(message), std::move(after_call));
}

void CommunicationManager::StartViewStep(CommunicationResponse response, bool data_state) {
  // Copied out first, because the next line moves the response that holds the callback.
  const ViewStep view_step = response.ComSetting.resultViewCallBack;
  RunGuarded([&] { StartTask(view_step(std::move(response), data_state)); });
}

}  // namespace dovra
