#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "core/global_data.h"
#include "core/scene_load_manager.h"
#include "data/dovra_data_manager.h"
#include "drive/session.h"
#include "drive/sight.h"
#include "engine/view.h"
#include "engine/world.h"
#include "platform/format.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/temp_folder.h"
#include "story/tutorial_manager.h"
#include "support/game_test.h"

namespace dovra {
namespace {

using Tutorial = TutorialManager;

constexpr int kPatienceFrames = 180 * kFramesPerSecond;
constexpr int kFramesBetweenTaps = 24;  // longer than any slide

// A new player who knows nothing of the game: reads what is shown, and taps where the marker
// points.
class Novice : public drive::Session {
 public:
  Novice(const std::string& data_dir, std::optional<DateTime> start = std::nullopt)
      : Session({.data_dir = data_dir, .start = start}) {}

  // Calls `each_frame` when the server has answered and the client has not read the answer yet, and
  // again when it has.
  void PlayUntil(
      const std::function<bool()>& done, const std::function<void()>& each_frame = [] {}) {
    std::string status = GlobalData::GetTutorialStatus();
    for (int frame = 0, idle = 0; !done(); ++frame, ++idle) {
      // The patience is for one step of the tutorial, which may wait for a job.
      if (status != GlobalData::GetTutorialStatus()) {
        status = GlobalData::GetTutorialStatus();
        idle = 0;
      }
      ASSERT_LT(idle, kPatienceFrames) << "stuck at " << status << "\n" << Tree();
      platform::device().http().WaitForTransfers(5);
      each_frame();
      Step();
      each_frame();
      if (frame % kFramesBetweenTaps == 0) Act();
    }
  }

  static bool SeesMarker() {
    const Ref<Node> marker = Tutorial::TutorialTap();
    return marker && marker->active();
  }

 private:
  void Act() {
    if (CanTap("@inputField") && !Shows("ルシア")) {
      Tap("@inputField");
      Type("ルシア");
    }
    for (const char* button :
         {"@dialogOk", "@acceptTerms", "@gameStartButton", "@mesButton", "@confirmButton",
          "@resultButton", "@closeWebViewBGButton", "@BrackButon"}) {
      if (CanTap(button)) return Press(*drive::PressablePoint(button));
    }
    if (SeesMarker()) return Press(CanvasTransform(*Tutorial::TutorialTap()).origin);
    // The piece that the marker sits on goes into the middle of the room.
    const Ref<Node> put = Tutorial::TutorialPut();
    if (put && put->active_in_hierarchy()) {
      const Vec2 at = CanvasTransform(*put).origin;
      const Rect& canvas = platform::kCanvasRect;
      Carry(Format("{0},{1}", at.x - canvas.min.x, canvas.max.y - at.y), "568,540");
    }
  }

  // Lets no frame pass, so that `each_frame` misses none.
  static void Press(Vec2 point) {
    world().Post({platform::InputEvent::Type::PointerDown, point});
    world().Post({platform::InputEvent::Type::PointerUp, point});
  }
};

// The fourth quest is reported, and the marker points at the fifth on the board.
bool FifthOffered(const Novice& novice) {
  return Tutorial::CurrentClearQuestID() == 4 && novice.Shows("入門5:部屋をかざろう") &&
         Novice::SeesMarker();
}

// The tutorial is over, its last story told and today's bonus taken, and the player is free to go
// on at home or on the board.
bool Finished(const Novice& novice) {
  const auto player = DovraDataManager::instance()->GetPlayerData();
  return Tutorial::EndTutorial() && !SceneLoadManager::LoadedVisualNovel() && player &&
         !player->login_bonus_flg &&
         (novice.CanTap("@mainMenuButton") || novice.CanTap("@backHomeButton"));
}

struct Quit {
  std::string data_dir;
  std::string moment;
  int cleared;
  DateTime time;  // a copy keeps no clock, and one started anew would make a job last longer
};

// Whatever happens between two changes of the stored state is one moment to quit at, so the data
// folder is copied at each change, as a killed game would leave it.
std::vector<Quit> PlayAndCopyEveryState(const std::string& folder) {
  std::vector<Quit> quits;
  const std::string data_dir = folder + "/played";
  std::filesystem::create_directory(data_dir);
  Novice novice(data_dir);
  novice.PlayUntil(
      [&] { return Finished(novice); },
      [&] {
        const auto calls = novice.server().calls();
        if (calls.empty()) return;
        const std::string moment = Format(
            "call {0} ({1}), registered {2}, made {3}, {4}", calls.size(), calls.back(),
            GlobalData::isRegister(), GlobalData::isMakePlayer(), GlobalData::GetTutorialStatus());
        if (!quits.empty() && quits.back().moment == moment) return;
        const std::string copy = Format("{0}/{1}", folder, quits.size());
        std::filesystem::copy(data_dir, copy, std::filesystem::copy_options::recursive);
        quits.push_back({copy, moment, Tutorial::CurrentClearQuestID(), platform::Now()});
      });
  return quits;
}

TEST(TutorialRestartTest, APlayerWhoQuitsAtAnyMomentIsLedOnToTheNextQuestAndTheEnd) {
  const TempFolder folder;
  const std::vector<Quit> quits = PlayAndCopyEveryState(folder.path());
  ASSERT_EQ(quits.back().cleared, 5);

  for (const Quit& quit : quits) {
    SCOPED_TRACE(quit.moment);
    Novice novice(quit.data_dir, quit.time);
    // The one after the next is accepted; from the third on, the fifth is offered; from the
    // fourth on, the tutorial ends.
    const int next = quit.cleared + 2;
    if (next >= 6) {
      novice.PlayUntil([&] { return Finished(novice); });
      EXPECT_EQ(Tutorial::CurrentClearQuestID(), 5);
      continue;
    }
    novice.PlayUntil([&] {
      if (next == 5) return FifthOffered(novice);
      return Tutorial::CurrentAcceptQuestID() == next && novice.CanTap("@mainMenuButton");
    });
    EXPECT_EQ(Tutorial::CurrentClearQuestID(), next - 1);
    // Each quest's first step has a marker: the summons, the meal, the outing, the workshop.
    EXPECT_TRUE(Novice::SeesMarker());
  }
}

// Writes the last quest into the account as accepted and, with a date, achieved: a save that the
// device did not hear of, or a report that it missed.
void AcceptLastQuestOnServer(const std::string& data_dir, const std::string& achieved) {
  const std::string update =
      Format(R"(UPDATE accounts SET world = json_set(world, '$.quests', json('[
      {{"id": 1001, "mst_quest_id": 1, "status": 2}}, {{"id": 1002, "mst_quest_id": 2, "status": 2}},
      {{"id": 1003, "mst_quest_id": 3, "status": 2}}, {{"id": 1004, "mst_quest_id": 4, "status": 2}},
      {{"id": 1005, "mst_quest_id": 5, "status": 1, "achievement_date": "{0}"}}]')))",
             achieved);
  sqlite3* accounts = nullptr;
  sqlite3_open((data_dir + "/sandbox/accounts.sqlite").c_str(), &accounts);
  EXPECT_EQ(sqlite3_exec(accounts, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(accounts);
}

constexpr char kAchieved[] = "2026-06-10 12:00:00";

// A player who quit while the reply to the layout's save was on its way comes home to the report,
// rather than to an editor that has no candle left to place.
TEST(TutorialEndTest, ASaveThatTheDeviceDidNotHearOfAchievesTheLastQuest) {
  for (const std::string achieved : {kAchieved, ""}) {
    SCOPED_TRACE(achieved);
    const TempFolder folder;
    drive::Session game({.data_dir = folder.path(), .player = sandbox::Preset::kNewcomer});
    AcceptLastQuestOnServer(folder.path(), achieved);
    GlobalData::SaveTutorialStatus(WriteJson(TutorialData{4, 5, 0, true, false}));
    game.Restart();
    drive::PlayScript(game, "include steps/start.drive\nscreen MainScene", DOVRA_JOURNEYS_DIR);
    game.Wait(achieved.empty() ? "模様替えをはじめて" : "あたたかいあかり");
    EXPECT_EQ(Tutorial::CurrentQuestProgressID(),
              achieved.empty() ? 0 : Tutorial::QuestProgressAchieveID);
  }
}

TEST(TutorialEndTest, TheLastReportEndsTheStoryAlsoWhenTheDeviceMissedTheAchievement) {
  for (const int progress : {Tutorial::QuestProgressAchieveID, 0}) {
    SCOPED_TRACE(progress);
    const TempFolder folder;
    drive::Session game({.data_dir = folder.path(), .player = sandbox::Preset::kNewcomer});
    const auto play = [&](const char* text) { drive::PlayScript(game, text, DOVRA_JOURNEYS_DIR); };
    AcceptLastQuestOnServer(folder.path(), kAchieved);
    GlobalData::SaveTutorialStatus(WriteJson(TutorialData{4, 5, progress, true, false}));
    game.Restart();
    play(R"(include steps/start.drive
            tap-until @mesButton @mainMenuButton
            include steps/open_board.drive
            wait 部屋をかざろうを達成しました！
            tap @dialogOk)");
    // A device that missed the achievement learns of it at home, so both hear the whole report.
    play("wait あかりがともるのを\n tap @mesButton");
    play(R"(wait 一人前のあるじだ
            tap-until @mesButton @backHomeButton
            tap @backHomeButton
            tap 閉じる
            tap @questIcon)");
    EXPECT_FALSE(SceneLoadManager::LoadedVisualNovel());
    EXPECT_EQ(game.server().CallCount("/main/login_bonus"), 1);
  }
}

using TutorialCatchUpTest = GameTest;

TEST_F(TutorialCatchUpTest, ADeviceThatForgotTheTutorialLearnsOnTheBoardThatItIsOver) {
  GlobalData::SaveTutorialStatus("");
  Restart();
  Play(R"(include steps/start.drive
          tap-until @mesButton @mainMenuButton
          include steps/open_board.drive
          tap @BrackButon
          tap @backHomeButton
          screen MainScene
          tap @questIcon)");
  EXPECT_TRUE(Tutorial::EndTutorial());
  EXPECT_FALSE(SceneLoadManager::LoadedVisualNovel());
}

}  // namespace
}  // namespace dovra
