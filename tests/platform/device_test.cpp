#include <gmock/gmock.h>
#include <sys/stat.h>

#include <set>

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/startup_error.h"
#include "support/test_device.h"

namespace dovra::platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

int Mode(const std::string& path) {
  struct stat status{};
  stat(path.c_str(), &status);
  return status.st_mode & 0777;
}

std::string StartupFailure(const DeviceOptions& options) {
  try {
    Device device(options);
  } catch (const StartupError& error) {
    EXPECT_THAT(error.what(), Not(HasSubstr("\n")));
    return error.what();
  }
  return "it started";
}

void RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) device().Tick(1.0f / 30);
}

// Half a second: 4,000 samples of 8 bits at 8 kHz.
std::string Wav() {
  using namespace std::string_literals;
  return "RIFF\xC4\x0F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\xA0\x0F\0\0"s +
         std::string(4000, '\x80');
}

TEST(Device, KeepsItsKeysAndSettingsPrivatelyBetweenRuns) {
  const TempFolder folder;
  DeviceOptions options = TestDeviceOptions(folder);
  options.data_dir = folder / "new/data/";
  Config first;
  {
    Device device(options);
    first = device.config();
    device.settings().SetInt("count", -4);
    device.settings().SetString("text", "一行\n\"二行\"");
  }
  {
    // Every install makes its own key, whatever the seed of the game's dice.
    const TempFolder other;
    EXPECT_NE(Device(TestDeviceOptions(other)).config().local_key, first.local_key);
  }
  options.server = "https://example.com:8443/api/";
  Device device(options);
  EXPECT_EQ(device.settings().GetInt("count"), -4);
  EXPECT_EQ(device.settings().GetString("text"), "一行\n\"二行\"");
  EXPECT_EQ(device.settings().GetInt("text", 9), 9);
  EXPECT_EQ(device.config().local_key, first.local_key);
  EXPECT_NE(first.local_key, first.local_iv);
  EXPECT_EQ(first.terms_address, "http://127.0.0.1:48620/pages/support_a.html");
  EXPECT_EQ(device.config().first_api_address, options.server);
  EXPECT_EQ(device.config().news_address, "https://example.com:8443/pages/appinfo/inappinfo.html");
  EXPECT_EQ(Mode(device.data_dir()), 0700);
  EXPECT_EQ(Mode(device.data_dir() + "/dovra.conf"), 0600);
  EXPECT_EQ(Mode(device.data_dir() + "/settings.json"), 0600);
}

TEST(Device, NamesABadFileAndLeavesItAlone) {
  const struct {
    std::string file, text, advice;
  } cases[] = {
      {"settings.json", R"({"InitRegister":"1)", "move it away"},
      {"settings.json", "", "move it away"},
      {"settings.json", "[]", "move it away"},
      {"dovra.conf", "# note\nlocal_key = secret", ":2: set local_key to 16"},
      {"dovra.conf", "locl_key = secret", ":1: this is not a known"},
      {"dovra.conf", "first_api_address = file:///secret", "http://"},
      {"dovra.conf", "local_key = secret0123456789", "sets local_iv"},
  };
  for (const auto& [file, text, advice] : cases) {
    const TempFolder folder;
    WriteFile(folder / file, text);
    EXPECT_THAT(StartupFailure(TestDeviceOptions(folder)),
                AllOf(HasSubstr(folder / file), HasSubstr(advice), Not(HasSubstr("secret"))));
    EXPECT_EQ(ReadFile(folder / file), text);
  }
}

TEST(Device, NamesTheOptionThatMendsABadStart) {
  const TempFolder folder;
  WriteFile(folder / "file", "");
  EXPECT_THAT(StartupFailure({.data_dir = folder / "file/data"}), HasSubstr("--data-dir"));
  EXPECT_THAT(StartupFailure({.data_dir = folder.path(), .config_path = folder / "no/conf"}),
              HasSubstr("--config"));
  EXPECT_THAT(StartupFailure({.data_dir = folder.path(), .server = "localhost"}),
              HasSubstr("--server"));
}

TEST(Files, AreReplacedWholeAndAFailedSaveLosesNothing) {
  const TempFolder folder;
  WriteFile(folder / "file", "a long text");
  WriteFile(folder / "file", "short");
  EXPECT_EQ(ReadFile(folder / "file"), "short");

  SettingsStore settings(folder / "settings");
  settings.SetInt("count", 1);
  MakeFolder(folder / "settings");
  EXPECT_FALSE(settings.Save());
  EXPECT_THAT(ListFiles(folder.path()), ElementsAre("file"));
  std::remove((folder / "settings").c_str());
  EXPECT_TRUE(settings.Save());
  EXPECT_EQ(SettingsStore(folder / "settings").GetInt("count"), 1);
}

TEST(Clock, MovesWithTheFramesOnlyWhenVirtual) {
  const TestDevice test;
  const DateTime start = Now();
  RunFrames(30);
  EXPECT_EQ((Now() - start).whole_seconds(), 1);
  EXPECT_NEAR((Clock(std::nullopt).Now() - DateTime(1970, 1, 1)).total_hours(),
              std::time(nullptr) / 3600.0, 14.1);
}

TEST(Random, CoversItsRangeWithoutTheEnd) {
  Random random(1);
  std::set<int> seen;
  for (int draw = 0; draw < 200; ++draw) seen.insert(random.Range(-1, 2));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(Random(7).Range(INT_MIN, INT_MAX), Random(7).Range(INT_MIN, INT_MAX));
}

TEST(System, OpensOnlyWebAndMailAddresses) {
  System system(/*headless=*/true);
  for (const char* url : {"file:///etc/passwd", "--help", "mailto:a@example.com?subject=x"})
    system.OpenUrl(url);
  EXPECT_THAT(system.opened_urls(), ElementsAre("mailto:a@example.com?subject=x"));
}

TEST(Audio, EndsOnTimeWithAndWithoutSpeakers) {
  const auto clip = std::make_shared<AudioClip>("beep", Wav());
  AudioSource effect, music;  // they outlive each device
  music.set_loop(true);
  for (const std::string driver : {"dummy", "missing"}) {
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    const TempFolder folder;
    DeviceOptions options = TestDeviceOptions(folder);
    options.sound = true;
    Device device(options);
    EXPECT_EQ(device.audio().has_speakers(), driver == "dummy");
    EXPECT_FALSE(music.is_playing());
    effect.Play(clip);
    music.Play(clip);
    RunFrames(14);
    EXPECT_TRUE(effect.is_playing());
    RunFrames(1);
    EXPECT_FALSE(effect.is_playing());
    EXPECT_TRUE(music.is_playing());
  }
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_THROW(AudioClip("cut", Wav().substr(0, 30)), DataError);
  // Its data chunk claims four gigabytes.
  EXPECT_THROW(AudioClip("swollen", Wav().replace(40, 4, "\xFF\xFF\xFF\xFF")), DataError);
  EXPECT_THROW(AudioClip("empty", ""), DataError);
}

}  // namespace
}  // namespace dovra::platform
