/*
 * Sends calls through the communication queue to a sandbox server and checks their order, the
 * dialogs they end in and the requests that arrive. Each call notes its data step and its view
 * step under its name, so "a data", "a ok" is a success, and "a failed" alone is a call that ended
 * before its data step. A failed call first shows its dialog; only the answer to it releases the
 * view step and the calls queued behind. Tests therefore look at the notes once while the dialog
 * is open and once after it.
 */
#include <gmock/gmock.h>

#include "core/communication_loading.h"
#include "net/communication_manager.h"
#include "net/protocol.h"
#include "net/response/startup.h"
#include "support/core_test.h"
#include "support/test_sandbox.h"

namespace dovra {
namespace {

using Protocol::API;
using sandbox::Fault;
using Status = CommunicationStatus;
using Lines = std::vector<std::string>;

constexpr char kStartup[] = "/main/startup";
constexpr char kLogin[] = "/main/login";

// A registered device, and a screen that notes each step of its calls.
class QueueTest : public CoreTest {
 protected:
  // The login needs the account's identity, so that is stored first. The check's result is set by
  // hand instead of being asked for, so the server's list begins with the test's own calls.
  QueueTest() {
    const sandbox::Identity identity = server_.CreateAccount(sandbox::Preset::kSettled);
    GlobalData::SetRegisterData(identity.auth_id, identity.salt_key);
    Spawn<CommunicationManager>();
    response::MainCheck check;
    check.base_adress_api = server_.api_url();
    EXPECT_TRUE(Protocol::SetURL(check));
  }

  // The callbacks copy the name, since they run after the caller's string may be gone. They are
  // bound to the screen of this moment, which matters when a test replaces it.
  ComSetting Setting(const std::string& name) {
    return {.url = Protocol::GetURL(API::MainStartup),
            .resultDataCallBack = Bind(screen_.get(),
                                       [=, this](CommunicationResponse& response) {
                                         steps_.push_back(name + " data");
                                         return response.GetResObject<response::MainStartup>() !=
                                                nullptr;
                                       }),
            .resultViewCallBack = Bind(screen_.get(),
                                       [=, this](CommunicationResponse response, bool data_state) {
                                         steps_.push_back(name + (data_state ? " ok" : " failed"));
                                         // A success leaves the last failure as it was.
                                         if (!data_state) failure_ = response.Status;
                                         return Task();
                                       }),
            .UseCrypt = true,
            .UseSession = true};
  }
  // OK only says that the call was accepted; how it ends is told by the callbacks.
  void Send(ComSetting setting) {
    ASSERT_EQ(CommunicationManager::LoadStart(std::move(setting)), CommunicationBiginStatus::OK);
  }
  void Send(const std::string& name) { Send(Setting(name)); }

  // It swallows input at once, though its plate fades in later.
  bool IndicatorIsUp() { return world_.Find<CommunicationLoading>()->node().active(); }

  // The steps since the last time, once the queue has come to rest.
  Lines Steps() {
    // An open error dialog counts as rest too, so this returns while a failed call still waits for
    // its answer.
    WaitUntil("for the queue", [] { return !CommunicationManager::isConnecting(); });
    return std::exchange(steps_, {});
  }

  // The call "a" ends in that dialog, and "b", which is queued behind it, goes through.
  void ExpectFailure(const std::string& text, Status status) {
    Send("a");
    Send("b");
    Wait(text);
    // Nothing is noted yet: the failure is held back and "b" has not overtaken it.
    EXPECT_EQ(Steps(), Lines{});
    EXPECT_FALSE(IndicatorIsUp());
    AnswerDialog();
    EXPECT_EQ(Steps(), (Lines{"a failed", "b data", "b ok"}));
    EXPECT_EQ(failure_, status);
    EXPECT_FALSE(DialogManager::isOpened());
  }

  sandbox::Server server_{TestSandboxOptions()};
  // Owner of the bound callbacks; destroying it silences the calls that were made for it.
  std::unique_ptr<Object> screen_ = std::make_unique<Object>();
  Lines steps_;
  Status failure_ = Status::OK;
};

TEST_F(QueueTest, LogsInOnceAndSendsInOrder) {
  Send("a");
  Send("b");
  EXPECT_TRUE(IndicatorIsUp());
  EXPECT_EQ(Steps(), (Lines{"a data", "a ok", "b data", "b ok"}));
  // The first call has to log in, and the second uses the same session.
  EXPECT_EQ(server_.calls(), (Lines{kLogin, kStartup, kStartup}));
  EXPECT_FALSE(IndicatorIsUp());
}

TEST_F(QueueTest, AFollowUpGoesAheadOfTheQueueButOnlyAfterASuccess) {
  ComSetting leader = Setting("a");
  leader.resultDataCallBack = {};  // so no view step runs after a success either
  leader.consecutiveSetting = std::make_shared<ComSetting>(Setting("next"));
  Send(leader);
  Send("b");
  // "b" was queued before the leader had finished, yet the follow-up runs first.
  EXPECT_EQ(Steps(), (Lines{"next data", "next ok", "b data", "b ok"}));

  server_.FailCall(kStartup, Fault::kRefusal);
  Send(leader);
  AnswerDialog();
  // After a refusal the view step does run, and the follow-up is dropped.
  EXPECT_EQ(Steps(), Lines{"a failed"});
}

TEST_F(QueueTest, AFailedExchangeEndsInItsDialogAndTheQueueWorksOn) {
  // In the login rows the startup call of "a" is never sent; in the others its answer is spoilt.
  // Either way the data step must not run.
  const struct {
    const char* path;
    Fault fault;
    const char* text;
    Status status;
  } kFailures[] = {
      {kLogin, Fault::kRefusal, sandbox::kInjectedRefusal, Status::Error},
      {kLogin, Fault::kNoToken, "ログインに失敗しました。", Status::SessionError},
      {kStartup, Fault::kCutOff, "通信エラーが発生しました。\n通信が途中で切れました。",
       Status::WWWError},
      {kStartup, Fault::kHttpStatus, "Httpステータスコードエラーです。\n code[500]",
       Status::WWWError},
      {kStartup, Fault::kNoContentType, "ヘッダにCONTENT-TYPEがありません。",
       Status::NoContentTypeError},
      {kStartup, Fault::kNotJson, "CONTENT-TYPEがjsonではありません。",
       Status::NoContentJasonError},
      {kStartup, Fault::kNoSessionId, "ヘッダにsession_idがありません。", Status::NoIvError},
      {kStartup, Fault::kRefusal, sandbox::kInjectedRefusal, Status::Error},
      {kStartup, Fault::kUndecipherable, "応答を読み込めませんでした。", Status::Error},
      {kStartup, Fault::kNoEnvelope, "応答を読み込めませんでした。", Status::Error},
  };
  for (const auto& row : kFailures) {
    SCOPED_TRACE(static_cast<int>(row.fault));
    // So that "a" has to log in again.
    if (std::string_view(row.path) == kLogin) server_.ExpireSessions();
    server_.FailCall(row.path, row.fault);
    ExpectFailure(row.text, row.status);
  }
}

TEST_F(QueueTest, ASilentServerTimesOutAfterFifteenSeconds) {
  server_.FailCall(kLogin, Fault::kSilence);
  const DateTime start = platform::Now();
  ExpectFailure("通信がタイムアウトしました。", Status::TimeoutError);
  // The 15 seconds of silence plus the time for the dialog and for "b" must come to between 15 and
  // 17.
  EXPECT_NEAR((platform::Now() - start).total_seconds(), 16, 1);
  // The first login got no answer, so "b" logs in for itself, and the only startup call is its
  // own.
  EXPECT_EQ(server_.calls(), (Lines{kLogin, kLogin, kStartup}));
}

TEST_F(QueueTest, ACallThatCannotStartIsReportedByItsSender) {
  const auto expect_dialog = [&](CommunicationBiginStatus status, const std::string& text) {
    // Set by the callback once the dialog is answered, which shows that a sender can go on from
    // there.
    bool closed = false;
    EXPECT_FALSE(CommunicationManager::CommonErrorMessage(status, Unowned([&] { closed = true; })));
    Wait(text);
    AnswerDialog();
    EXPECT_TRUE(closed);
  };
  expect_dialog(CommunicationBiginStatus::Other, "データに不備があるため通信開始に失敗しました。");
  device_.device.system().set_reachability(platform::Reachability::kNone);
  expect_dialog(CommunicationManager::LoadStart(Setting("a")),
                "ネットワークに接続されていません。");
  // Even without a manager LoadStart returns a status that can be reported.
  CommunicationManager::instance()->Destroy();
  expect_dialog(CommunicationManager::LoadStart(Setting("a")), "通信開始に失敗しました。");
  EXPECT_EQ(Steps(), Lines{});
  EXPECT_EQ(server_.calls(), Lines{});
}

TEST_F(QueueTest, AnExpiredSessionIsRenewedElevenTimesInARun) {
  // The first login, outside the run that is counted below.
  Send("first");
  Steps();
  for (int i = 0; i < 11; ++i) {
    server_.ExpireSessions();
    Send("a");
    ASSERT_EQ(Steps(), (Lines{"a data", "a ok"}));
  }
  // The twelfth timeout in the run is no longer answered with a login, and the call fails.
  server_.FailCall(kStartup, Fault::kSessionTimeout);
  ExpectFailure("一定回数、ログインに失敗しました。", Status::Wait);
  // One login for "first" and eleven renewals; "b" gets through on the session that is still
  // there.
  EXPECT_EQ(server_.CallCount(kLogin), 12);
}

TEST_F(QueueTest, ALoginThatGivesNoSessionKeyHasFailed) {
  // The id stays and only the key is replaced, so the login is still sent but cannot yield a
  // session.
  GlobalData::SetRegisterData(GlobalData::AuthID(), "");
  for (int i = 0; i < 2; ++i) {
    Send("a");
    Wait("ログインに失敗しました。");
    AnswerDialog();
    EXPECT_EQ(Steps(), Lines{"a failed"});
  }
  // The second round logs in again, as the failed login left nothing to reuse, and no startup call
  // follows either time.
  EXPECT_EQ(server_.calls(), (Lines{kLogin, kLogin}));
}

TEST_F(QueueTest, MaintenanceReloadsTheTitleEvenFromTheTitle) {
  // The first round leaves from another scene; the later ones begin on the title that the round
  // before loaded.
  RegisterEmptyScene(SceneLoadManager::SceneNameQuest);
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameQuest);
  WaitForScreen(SceneLoadManager::SceneNameQuest);
  for (const auto& [fault, text] :
       {std::pair(Fault::kMaintenance, "メンテナンス中です。"),
        std::pair(Fault::kMaintenanceLogin, "メンテナンス中です。"),
        std::pair(Fault::kMaintenanceOver, "メンテナンスを行いました。")}) {
    // The empty path matches whatever call comes next, and the count of two lets both "a" and "b"
    // run into the maintenance.
    server_.FailCall("", fault, 2);
    Send("a");
    Send("b");
    Wait(text);
    EXPECT_EQ(Steps(), Lines{});
    AnswerDialog();
    EXPECT_TRUE(SceneLoadManager::IsCovered());
    WaitForScreen(SceneLoadManager::SceneNameTitle);
    EXPECT_FALSE(DialogManager::isOpened()) << "one dialog serves both calls";
    Send("c");
    // Only "c" appears: the view steps of "a" and "b" do not run after the reload.
    EXPECT_EQ(Steps(), (Lines{"c data", "c ok"}));
  }
}

TEST_F(QueueTest, AFailureWaitsForAnOpenDialog) {
  server_.StopListening();
  DialogManager::ShowMessageDialog("こんにちは");
  Send("a");
  // Long enough for the failed connection to come back, and still the first dialog stays on top.
  Run(2);
  EXPECT_TRUE(Shows("こんにちは"));
  AnswerDialog();
  Wait("通信エラーが発生しました。\nサーバーに接続できませんでした。");

  // Nor does a call that starts under the error dialog overtake it.
  server_.ResumeListening();
  Send("b");
  Run(1);
  // "a" never connected, and "b" is held until the error dialog is answered.
  EXPECT_EQ(server_.calls(), Lines{});
  AnswerDialog();
  EXPECT_EQ(Steps(), (Lines{"a failed", "b data", "b ok"}));
}

TEST_F(QueueTest, ARefusalBeforeTheFirstCheckReachesTheDataStep) {
  ComSetting check = Setting("a");
  check.url = Protocol::GetURL(API::MainCheck);
  // The check goes out plain and without a session, so no login comes before it.
  check.UseCrypt = check.UseSession = false;
  Protocol::Reset();
  server_.FailCall("", Fault::kRefusal);
  Send(check);
  Wait(sandbox::kInjectedRefusal);
  AnswerDialog();
  // Unlike a refused startup call, this one reaches the data step, which finds no startup data and
  // so makes the call fail.
  EXPECT_EQ(Steps(), (Lines{"a data", "a failed"}));
}

TEST_F(QueueTest, TheQueueOutlastsAThrowingStepAndAScreenThatIsGone) {
  TolerateExceptions();
  Send("gone");
  // The old screen dies while its call is under way; neither of that call's steps may be noted.
  screen_ = std::make_unique<Object>();
  // Made after the exchange, so that its view step is bound to the new screen and can still report
  // the failure.
  ComSetting throwing = Setting("a");
  throwing.resultDataCallBack = [](CommunicationResponse&) -> bool {
    throw std::logic_error("no");
  };
  Send(throwing);
  Send("b");
  EXPECT_EQ(Steps(), (Lines{"a failed", "b data", "b ok"}));
  // The throw in the data step counts as a failed step and is reported once.
  EXPECT_THAT(TakeExceptions(), testing::SizeIs(1));
}

}  // namespace
}  // namespace dovra
