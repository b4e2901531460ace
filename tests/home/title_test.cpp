/*
 * Plays the title scene against a sandbox server and checks what one start of the game asks for,
 * which screen follows and what the player sees when a step fails. A test first steers the server
 * or the clock, then taps the start button and reads the server's lists of calls and downloads.
 * Those lists go on growing through a Restart, so a later count includes the earlier starts. The
 * fixtures differ only in the player the device begins with.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/global_data.h"
#include "core/scene_load_manager.h"
#include "core/sounds.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

#include "home/title/title_scene.h"
#include "platform/files.h"
#include "support/empty_scene.h"
#include "support/game_test.h"

namespace dovra {
namespace {

using sandbox::DownloadFault;
using sandbox::Fault;
using sandbox::Preset;
using testing::ElementsAre;

constexpr char kStart[] = "@gameStartButton";
constexpr char kProgress[] = "データを準備しています";

// The screens behind the title are empty here, so that all calls are the title's own.
class TitleTest : public GameTest {
 protected:
  explicit TitleTest(std::optional<Preset> player = Preset::kSettled) : GameTest(player) {
    EmptyNextScreens();
  }

  // The base restarts first and the empty screens are registered after it, so that the next start
  // meets them as well.
  void Restart() {
    GameTest::Restart();
    EmptyNextScreens();
  }

  // One whole start. The default screen is where a settled player lands on a day whose bonus is
  // already taken.
  void StartGame(const std::string& next_screen = "MainScene") {
    Tap(kStart);
    Screen(next_screen);
    EXPECT_FALSE(Shows(kProgress));
  }

  // The files that were asked for since the last time.
  std::vector<std::string> NewDownloads() {
    // The exchange yields the old mark and sets the new one: with 12 files seen and 13 listed,
    // only the last is returned. A call whose result is dropped just moves the mark.
    const auto all = server().downloads();
    return {all.begin() + std::exchange(seen_downloads_, all.size()), all.end()};
  }

 private:
  static void EmptyNextScreens() {
    for (const char* name :
         {"RoomScene", "MainScene", "MakePlayerScene", "TranceScene", "DiaryScene"}) {
      RegisterEmptyScene(name);
    }
  }

  // How much of the server's list NewDownloads has handed out. It lives in the fixture, so a
  // Restart does not set it back.
  size_t seen_downloads_ = 0;
};

// GoogleTest creates a fixture without arguments, so the preset has to be part of the type.
template <Preset kPlayer>
struct TitleOf : TitleTest {
  TitleOf() : TitleTest(kPlayer) {}
};
using NewcomerTitleTest = TitleOf<Preset::kNewcomer>;
using ExpiredTitleTest = TitleOf<Preset::kExpired>;
// No preset means a device without an account, which TitleOf cannot express because its parameter
// must be a Preset.
struct FreshTitleTest : TitleTest {
  FreshTitleTest() : TitleTest(std::nullopt) {}
};

TEST_F(FreshTitleTest, RegistersOnceAndOnlyAfterTheTermsAreAccepted) {
  Play("tap @gameStartButton\n tap @declineTerms\n tap @gameStartButton");
  EXPECT_THAT(server().calls(), ElementsAre("/main/check"));

  // The refusal hits one call only. The server's own text comes first, then the title's.
  server().FailCall("/main/register", Fault::kRefusal);
  Tap("@acceptTerms");
  Dismiss(sandbox::kInjectedRefusal);
  Dismiss("データ処理に失敗しました。");
  EXPECT_FALSE(GlobalData::isRegister());

  // The device is still unregistered, so the terms are asked again and a second register call goes
  // out.
  Play("tap @gameStartButton\n tap @acceptTerms\n screen MakePlayerScene");
  EXPECT_THAT(server().calls(), ElementsAre("/main/check", "/main/register", "/main/register",
                                            "/main/login", "/main/startup"));
  Restart();
  StartGame("MakePlayerScene");
  // Both calls date from before the restart; a registered device does not register again.
  EXPECT_EQ(server().CallCount("/main/register"), 2);
}

TEST_F(TitleTest, DownloadsAgainOnlyWhatIsNewerOrCleared) {
  StartGame();
  const auto everything = NewDownloads();
  EXPECT_THAT(everything, testing::IsSupersetOf({"master.zip", "bgm"}));

  Restart();
  Play("network carrier");  // nothing is missing, so nothing is asked
  StartGame();
  EXPECT_THAT(NewDownloads(), ElementsAre());

  server().RaiseMasterVersion();
  Restart();
  StartGame();
  EXPECT_THAT(NewDownloads(), ElementsAre("master.zip"));

  Restart();
  Play("tap オプション\n tap キャッシュクリア\n tap @dialogOk");
  Dismiss("キャッシュを消去しました。");
  StartGame();
  // The vectors are compared whole, so a cleared cache brings back the same files in the same
  // order.
  EXPECT_EQ(NewDownloads(), everything);
}

TEST_F(TitleTest, ARestartInTheMiddleOfTheDownloadKeepsWhatHadArrived) {
  Tap(kStart);
  // More than ten files asked for means that the start is in the middle of its download.
  WaitUntil("for some bundles", [&] { return server().downloads().size() > 10; });
  EXPECT_TRUE(platform::device().system().screen_kept_awake());
  EXPECT_FALSE(CanTap(kStart) || CanTap("オプション"));
  Restart();
  StartGame();

  const auto downloads = server().downloads();
  // The list covers both runs and the set drops repeats. If 40 different files were needed, 41
  // requests would pass and 42 would fail.
  const std::set<std::string> files(downloads.begin(), downloads.end());
  EXPECT_LE(downloads.size(), files.size() + 1) << "only the one in flight may come twice";
  EXPECT_FALSE(platform::device().system().screen_kept_awake());
}

TEST_F(TitleTest, EveryFailedStepSaysSoAndGivesTheStartButtonBack) {
  // A day later the login bonus is due, so the start also reaches that step, the last one tested
  // here.
  Play("skip-hours 24");
  const auto expect_refusal = [&](const char* path, const char* text) {
    server().FailCall(path, Fault::kRefusal);
    Tap(kStart);
    Dismiss(sandbox::kInjectedRefusal);
    Dismiss(text);
    Gone(kProgress);
  };
  const auto expect_failed_download = [&](const char* file, const char* text) {
    server().FailDownload(file, DownloadFault::kCutOff);
    Tap(kStart);
    Dismiss(text);
    Gone(kProgress);
  };

  // The order follows the start's own steps: each failure lies further along than the one before,
  // and what had already arrived is kept.
  expect_refusal("/main/startup", "データの処理に失敗しました。");
  expect_failed_download("master.zip", "マスターデータのダウンロードに失敗しました。");
  expect_failed_download("bgm", "更新できなかった追加ファイルがあります。");
  NewDownloads();
  expect_refusal("/main/get_data_user", "結果処理に失敗しました。");
  // The master data came with the attempt before, so only the file that was cut off is asked for
  // again.
  EXPECT_THAT(NewDownloads(), ElementsAre("bgm"));
  expect_refusal("/main/login_bonus", "結果処理に失敗しました。");
  StartGame("DiaryScene");
}

TEST_F(TitleTest, AStepThatCannotStartGivesTheStartButtonBackBehindItsDialog) {
  // Without this wait the network could go while the check is still under way, and the check would
  // fail instead of the start.
  WaitUntil("the check's answer", [&] { return CanTap(kStart); });
  Play("network none");
  Tap(kStart);
  Wait("ネットワークに接続されていません。");
  // The button itself is asked, because the dialog is still open in front of it.
  EXPECT_TRUE(world()
                  .Find<TitleScene>()
                  ->node()
                  .Find("gameStartButton")
                  ->Get<ui::Button>()
                  ->interactable());
  Play("tap @dialogOk\nnetwork local");
  StartGame();
  // The tap without a network never reached the server, so only the second start counts.
  EXPECT_EQ(server().CallCount("/main/startup"), 1);
}

TEST_F(TitleTest, DamagedMasterDataIsFetchedAgainAtTheNextTry) {
  StartGame();
  Restart();
  platform::WriteFile(GlobalData::DEF_PATH_FILE(), "no archive");
  NewDownloads();

  Tap(kStart);
  Dismiss("マスターデータのロードに失敗しました。");
  StartGame();
  // This covers both taps: the damaged file leads to one new download in all.
  EXPECT_THAT(NewDownloads(), ElementsAre("master.zip"));
}

TEST_F(TitleTest, AnUnreadableArchiveOrAnAddressOffTheWebEndsInItsOwnDialog) {
  StartGame();
  Restart();
  // The archive is fetched only when its version is newer, so without this the armed fault would
  // never be met.
  server().RaiseMasterVersion();
  server().FailDownload("master.zip", DownloadFault::kTruncated);
  Tap(kStart);
  Dismiss("マスターデータのロードに失敗しました。");
  Gone(kProgress);

  server().RaiseMasterVersion("file:///etc/passwd");
  Tap(kStart);
  // Both texts stand in one dialog, so the first is only waited for and a single Dismiss answers
  // it.
  Wait("マスターデータのダウンロードに失敗しました。");
  Dismiss("ダウンロード先がhttpでもhttpsでもありません。");
  Gone(kProgress);

  server().RaiseMasterVersion();
  NewDownloads();
  StartGame();
  EXPECT_THAT(NewDownloads(), ElementsAre("master.zip"));
}

TEST_F(TitleTest, AFailedCheckLeavesOnlyTheNoticeAndTheOptions) {
  // The title sends its check without a tap, so the failure has to be armed before anything is
  // awaited.
  server().FailCall("/main/check", Fault::kRefusal);
  Dismiss(sandbox::kInjectedRefusal);
  Dismiss("データ処理に失敗しました。");
  Tap("@noticeButton");
  Dismiss("まおうん家データがありません。");
  Play("tap オプション\n wait キャッシュクリア");
  EXPECT_FALSE(CanTap(kStart));
}

TEST_F(TitleTest, TheFirstStartOfADayTakesTheBonusAndOpensTheDiary) {
  StartGame("MainScene");
  // The settled player has already taken this day's bonus; the skipped day below makes the next
  // one due.
  EXPECT_EQ(server().CallCount("/main/login_bonus"), 0);

  Play("skip-hours 24");
  Restart();
  StartGame("DiaryScene");
  EXPECT_EQ(SceneLoadManager::CurrentSceneMode(), "Encroachment");
  EXPECT_EQ(server().CallCount("/main/login_bonus"), 1);
}

TEST_F(ExpiredTitleTest, ReincarnationComesAfterTheBonusAndBeforeTheDiary) {
  // The bonus is due here too, so the one call counted below shows that it is taken before the
  // scene changes.
  Play("skip-hours 24");
  StartGame("TranceScene");
  EXPECT_EQ(server().CallCount("/main/login_bonus"), 1);
}

TEST_F(NewcomerTitleTest, TheTutorialGoesHomeWithoutABonus) {
  Play("skip-hours 24");
  StartGame("MainScene");
  EXPECT_TRUE(GlobalData::FirstViewFlg);
  // A day has passed for the newcomer as well, yet the tutorial leaves the bonus untouched.
  EXPECT_EQ(server().CallCount("/main/login_bonus"), 0);
}

TEST_F(TitleTest, ShowsTheEncroachmentInItsHours) {
  const auto background = [&] {
    Wait("更新");
    return world().Find<TitleScene>()->node().Find("bgImage")->Get<ui::Image>()->sprite();
  };
  EXPECT_TRUE(background() == Sprite::Packed("art/title_day"));
  Play("skip-hours 15");
  Restart();
  EXPECT_TRUE(background() == Sprite::Packed("art/title_encroachment"));
}

TEST_F(TitleTest, EveryGreetingThatCanBeDrawnHasItsVoice) {
  std::set<std::string> voices;
  // If the 33 voices are equally likely, 2000 draws miss a given one less than once in 10^26 runs,
  // so the count is stable.
  for (int i = 0; i < 2000; ++i) voices.insert(TitleScene::DrawVoice());
  EXPECT_EQ(voices.size(), 33u);
  for (const std::string& voice : voices) {
    Sounds::PlayVIC(voice, true);
    Step();
    // The clip is compared by name, so a voice without a file shows up as no clip or as another
    // one.
    const auto clip = Sounds::instance()->sources(Sounds::SoundType::Voice).front().clip();
    EXPECT_TRUE(clip && clip->name() == voice) << voice;
  }
}

TEST_F(TitleTest, AMutedSliderKeepsItsVolumeThroughTheMoveThatUnmutesIt) {
  const auto slider = [&] {
    return world().Find<TitleScene>()->node().Find("musicVolume")->Get<ui::Slider>()->value();
  };
  Play("tap オプション\n tap @musicMute");
  EXPECT_TRUE(Sounds::MuteBgm());
  // Muting moves the slider to 0, but the volume behind it is kept.
  EXPECT_EQ(slider(), 0);
  EXPECT_FALSE(Sounds::MuteSe() || Sounds::MuteVoise());

  // A tap hits the slider's middle. On a muted slider it only unmutes and the old volume of 1
  // returns; the next tap moves it to 0.5.
  Tap("@musicVolume");
  EXPECT_FALSE(Sounds::MuteBgm());
  EXPECT_EQ(Sounds::BgmVolume(), 1);
  EXPECT_EQ(slider(), 1) << "it shows the volume that plays";

  Tap("@musicVolume");
  EXPECT_NEAR(Sounds::BgmVolume(), 0.5f, 0.01f);
  Play("tap @musicMute\n tap @musicMute");
  EXPECT_NEAR(Sounds::BgmVolume(), 0.5f, 0.01f);
  EXPECT_NEAR(slider(), 0.5f, 0.01f);
}

TEST_F(TitleTest, VolumesAreSavedOnEveryWayOutOfTheOptions) {
  const std::function<void()> ways_out[] = {
      [&] { Tap("@closeButton"); },
      [&] { Drag("700,560", "1000,560", /*seconds=*/2); },
      [&] { SceneLoadManager::ReloadScene("TitleScene"); },
      [&] { Restart(); },
  };
  for (const auto& leave : ways_out) {
    SCOPED_TRACE(&leave - ways_out);
    // Each round toggles the mute, so the value to be saved differs from the one the round before
    // left behind.
    Play("tap @openOptionButton\n tap @voiceMute");
    const bool muted = Sounds::MuteVoise();
    leave();
    WaitUntil("for the panel to go", [&] { return CanTap("@openOptionButton"); });
    // Loading again replaces the values in memory, so the comparison sees what was really stored.
    GlobalData::LoadGameSetting();
    EXPECT_EQ(GlobalData::VoiceMute(), muted);
  }
}

}  // namespace
}  // namespace dovra
