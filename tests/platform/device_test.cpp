/*
 * Starts whole devices on temporary folders and checks what outlives a run, what stops a start,
 * and how clock, dice, addresses and sound behave. Many tests follow one pattern: a device in a
 * block of its own writes its files, the block ends it, the test alters a file, and a second
 * device on the same folder shows what was kept. Failed starts are compared by their message,
 * which has to point at the cure. Time passes by ticking frames, so tests with a virtual clock
 * don't wait.
 */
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

// Gives the permission bits alone. If stat fails, the zeroed status makes the result 0, which
// matches no expected mode.
int Mode(const std::string& path) {
  struct stat status{};
  stat(path.c_str(), &status);
  return status.st_mode & 0777;
}

// Gives the message of a start that fails, after checking that it is a single line. Other kinds of
// exception pass through and fail the test.
std::string StartupFailure(const DeviceOptions& options) {
  try {
    Device device(options);
  } catch (const StartupError& error) {
    EXPECT_THAT(error.what(), Not(HasSubstr("\n")));
    return error.what();
  }
  return "it started";
}

// Ticks the current device at 30 frames a second, so 15 frames are half a second.
void RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) device().Tick(1.0f / 30);
}

// Half a second: 4,000 samples of 8 bits at 8 kHz.
std::string Wav() {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes, at the first of which a plain literal would end as a
  // string. 0x80 is silence in unsigned samples of 8 bits.
  return "RIFF\xC4\x0F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\xA0\x0F\0\0"s +
         std::string(4000, '\x80');
}

TEST(Device, KeepsItsKeysAndSettingsPrivatelyBetweenRuns) {
  const TempFolder folder;
  DeviceOptions options = TestDeviceOptions(folder);
  // Neither folder exists yet, so the device has to make both.
  options.data_dir = folder / "new/data/";
  Config first;
  {
    Device device(options);
    // Copied, because the device is gone at the end of the block.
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
  // An entry of another type counts as absent, so the fallback of 9 comes back.
  EXPECT_EQ(device.settings().GetInt("text", 9), 9);
  EXPECT_EQ(device.config().local_key, first.local_key);
  EXPECT_NE(first.local_key, first.local_iv);
  EXPECT_EQ(first.terms_address, "http://127.0.0.1:48620/pages/support_a.html");
  EXPECT_EQ(device.config().first_api_address, options.server);
  // Derived from the server's address: scheme, host and port stay, and the path /api/ gives way to
  // the page's own.
  EXPECT_EQ(device.config().news_address, "https://example.com:8443/pages/appinfo/inappinfo.html");
  EXPECT_EQ(Mode(device.data_dir()), 0700);
  EXPECT_EQ(Mode(device.data_dir() + "/dovra.conf"), 0600);
  EXPECT_EQ(Mode(device.data_dir() + "/settings.json"), 0600);
}

TEST(Device, ADamagedOrLostFileGivesWayToItsLastGoodCopy) {
  // The settings are cut off, empty, valid JSON of the wrong kind, or gone; the configuration has
  // an unknown name, is empty, or is gone.
  const struct {
    std::string file;
    std::optional<std::string> text;  // none: removed
  } cases[] = {
      {"settings.json", R"({"InitRegister":"1)"},
      {"settings.json", ""},
      {"settings.json", "[]"},
      {"settings.json", std::nullopt},
      {"dovra.conf", "locl_key = secret"},
      {"dovra.conf", ""},
      {"dovra.conf", std::nullopt},
  };
  for (const auto& [file, text] : cases) {
    const TempFolder folder;
    std::string key;
    {
      Device device(TestDeviceOptions(folder));
      key = device.config().local_key;
      device.settings().SetInt("count", 4);
    }
    const std::string good = ReadFile(folder / file);
    text ? WriteFile(folder / file, *text) : RemoveFile(folder / file);
    {
      Device device(TestDeviceOptions(folder));
      EXPECT_EQ(device.config().local_key, key) << file;
      EXPECT_EQ(device.settings().GetInt("count"), 4) << file;
    }
    // Compared byte for byte with the file before the damage.
    EXPECT_EQ(ReadFile(folder / file), good) << "put back, so that one more loss loses nothing";
    // The damaged text is moved aside under another name; a file that was removed leaves nothing
    // to keep.
    if (text) EXPECT_EQ(ReadFile(folder / (file + ".unreadable")), *text);
  }
}

TEST(Device, AFileThatReadsWellBecomesTheGoodCopy) {
  const TempFolder folder;
  {
    const Device device(TestDeviceOptions(folder));
  }
  const std::string edited =
      ReadFile(folder / "dovra.conf") + "first_api_address = https://example.com/api/\n";
  WriteFile(folder / "dovra.conf", edited);
  {
    // This start has no other task than to read the edited file, which makes it the new good copy.
    // Without it the copy would still lack the address.
    const Device device(TestDeviceOptions(folder));
  }
  // A comment alone sets no keys, so the file counts as damaged and the copy takes its place,
  // edited address included.
  WriteFile(folder / "dovra.conf", "# a line of its own");
  EXPECT_EQ(Device(TestDeviceOptions(folder)).config().first_api_address,
            "https://example.com/api/");
}

// Unlike damage with a copy at hand, this must not be mended silently: the start fails and the
// file keeps its text. The number in the advice is the line at fault, so a note above the bad key
// makes it 2.
TEST(Device, WithoutAGoodCopyABadConfigurationStopsTheStartAndIsLeftAlone) {
  const struct {
    std::string text, advice;
  } cases[] = {
      {"# note\nlocal_key = secret", ":2: set local_key to 16"},
      {"locl_key = secret", ":1: this is not a known"},
      {"first_api_address = file:///secret", "http://"},
      {"local_key = secret0123456789", "sets local_iv"},
  };
  for (const auto& [text, advice] : cases) {
    const TempFolder folder;
    WriteFile(folder / "dovra.conf", text);
    // Each text holds the word "secret", which shows that the message names the file and the cure
    // but does not repeat the value. The last key has the right 16 characters, so the complaint
    // moves on to the missing local_iv.
    EXPECT_THAT(
        StartupFailure(TestDeviceOptions(folder)),
        AllOf(HasSubstr(folder / "dovra.conf"), HasSubstr(advice), Not(HasSubstr("secret"))));
    EXPECT_EQ(ReadFile(folder / "dovra.conf"), text);
  }
}

TEST(Device, MakesTheStoreSettingsOnceAndTakesThoseThatTheSandboxGives) {
  const TempFolder folder;
  // As an earlier version wrote it.
  const std::string earlier = "local_key = 0123456789abcdef\nlocal_iv = 0123456789ABCDEF\n";
  WriteFile(folder / "dovra.conf", earlier);
  Config first;
  {
    const Device device(TestDeviceOptions(folder));
    first = device.config();
  }
  // New settings are added after the old text, which stays as it was.
  EXPECT_TRUE(ReadFile(folder / "dovra.conf").starts_with(earlier));
  EXPECT_EQ(first.payload_pepper.size(), 12u);
  EXPECT_EQ(first.revenue_event_token.size(), 6u);
  EXPECT_EQ(first.store_address, "");
  EXPECT_EQ(first.store_public_key, "");
  // The pepper made by the first start is read back, not made anew.
  EXPECT_EQ(Device(TestDeviceOptions(folder)).config().payload_pepper, first.payload_pepper);

  // 388 + 4 = 392 characters, the length that the advice below asks for.
  const std::string key = std::string(388, 'A') + "AA==";
  WriteFile(folder / "client.conf",
            "store_address = http://127.0.0.1:9/store/\n"
            "store_public_key = " +
                key + "\npayload_pepper = pepper-12345\n");
  DeviceOptions options = TestDeviceOptions(folder);
  options.store_settings = folder / "client.conf";
  {
    const Device device(options);
    EXPECT_EQ(device.config().store_address, "http://127.0.0.1:9/store/");
    EXPECT_EQ(device.config().store_public_key, key);
    EXPECT_EQ(device.config().payload_pepper, "pepper-12345");
    // The store's file does not set this one, so the device's own value stays.
    EXPECT_EQ(device.config().revenue_event_token, first.revenue_event_token);
    EXPECT_EQ(device.config().local_key, "0123456789abcdef");
  }

  // The last name is valid in dovra.conf but unknown here, so this file can't replace the local
  // key.
  const struct {
    std::string text, advice;
  } cases[] = {
      {"payload_pepper = secret", ":1: set payload_pepper to 12"},
      {"store_public_key = secret", ":1: set store_public_key to 392"},
      {"local_key = secret0123456789", ":1: this is not a known"},
  };
  for (const auto& [text, advice] : cases) {
    WriteFile(folder / "client.conf", text);
    EXPECT_THAT(StartupFailure(options), AllOf(HasSubstr(folder / "client.conf"), HasSubstr(advice),
                                               Not(HasSubstr("secret"))));
  }
}

// Bad settings don't stop a start as a bad configuration does: the game begins with an empty
// store, and the text is kept beside it.
TEST(Device, WithoutAGoodCopyBadSettingsAreKeptAsideAndTheStoreStartsEmpty) {
  for (const std::string text : {R"({"InitRegister":"1)", "", "[]"}) {
    const TempFolder folder;
    WriteFile(folder / "settings.json", text);
    Device device(TestDeviceOptions(folder));
    EXPECT_FALSE(device.settings().HasKey("InitRegister"));
    EXPECT_EQ(ReadFile(folder / "settings.json.unreadable"), text);
  }
}

TEST(Device, NamesTheOptionThatMendsABadStart) {
  const TempFolder folder;
  WriteFile(folder / "file", "");
  // A plain file stands where a folder is needed, so the data folder can't be made below it.
  EXPECT_THAT(StartupFailure({.data_dir = folder / "file/data"}), HasSubstr("--data-dir"));
  EXPECT_THAT(StartupFailure({.data_dir = folder.path(), .config_path = folder / "no/conf"}),
              HasSubstr("--config"));
  EXPECT_THAT(StartupFailure({.data_dir = folder.path(), .server = "localhost"}),
              HasSubstr("--server"));
}

TEST(Files, AreReplacedWholeAndAFailedSaveLosesNothing) {
  const TempFolder folder;
  WriteFile(folder / "file", "a long text");
  // Shorter than the text before it, so a leftover tail would show.
  WriteFile(folder / "file", "short");
  EXPECT_EQ(ReadFile(folder / "file"), "short");

  SettingsStore settings(folder / "settings");
  settings.SetInt("count", 1);
  // A folder at the store's own path makes the save fail.
  MakeFolder(folder / "settings");
  EXPECT_FALSE(settings.Save());
  // The failed save leaves no partial file behind; the folder itself is not listed.
  EXPECT_THAT(ListFiles(folder.path()), ElementsAre("file"));
  // remove also deletes an empty folder, which clears the way for the second save.
  std::remove((folder / "settings").c_str());
  // The value stayed in memory through the failure, so it can still be saved.
  EXPECT_TRUE(settings.Save());
  EXPECT_EQ(SettingsStore(folder / "settings").GetInt("count"), 1);
}

TEST(Clock, MovesWithTheFramesOnlyWhenVirtual) {
  const TestDevice test;
  const DateTime start = Now();
  RunFrames(30);
  EXPECT_EQ((Now() - start).whole_seconds(), 1);
  // The clock without a fixed start gives local time, which can be up to 14 hours from UTC; the
  // extra 0.1 allows for the time between the two readings.
  EXPECT_NEAR((Clock(std::nullopt).Now() - DateTime(1970, 1, 1)).total_hours(),
              std::time(nullptr) / 3600.0, 14.1);
}

TEST(Random, CoversItsRangeWithoutTheEnd) {
  Random random(1);
  std::set<int> seen;
  // The fixed seed makes the 200 draws the same in each run, so the test can't fail by chance.
  for (int draw = 0; draw < 200; ++draw) seen.insert(random.Range(-1, 2));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
  EXPECT_EQ(random.Range(5, 5), 5);
  // The width of this range does not fit an int, so it has to be computed in a wider or unsigned
  // type. The same seed must give the same draw.
  EXPECT_EQ(Random(7).Range(INT_MIN, INT_MAX), Random(7).Range(INT_MIN, INT_MAX));
}

TEST(System, OpensOnlyWebAndMailAddresses) {
  System system(/*headless=*/true);
  for (const char* url : {"file:///etc/passwd", "--help", "mailto:a@example.com?subject=x"})
    system.OpenUrl(url);
  // Refused addresses leave no entry, so the list holds just the mail address.
  EXPECT_THAT(system.opened_urls(), ElementsAre("mailto:a@example.com?subject=x"));
}

TEST(Audio, EndsOnTimeWithAndWithoutSpeakers) {
  const auto clip = std::make_shared<AudioClip>("beep", Wav());
  AudioSource effect, music;  // they outlive each device
  music.set_loop(true);
  for (const std::string driver : {"dummy", "missing"}) {
    // Set before the device is made, because SDL picks its driver when audio starts.
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    const TempFolder folder;
    DeviceOptions options = TestDeviceOptions(folder);
    options.sound = true;
    Device device(options);
    EXPECT_EQ(device.audio().has_speakers(), driver == "dummy");
    // In the second round the music was still looping when the first device ended; a new device
    // must not find it playing.
    EXPECT_FALSE(music.is_playing());
    effect.Play(clip);
    music.Play(clip);
    // The clip lasts 15 frames: after 14 it still plays, and the next one ends it, with speakers
    // or without.
    RunFrames(14);
    EXPECT_TRUE(effect.is_playing());
    RunFrames(1);
    EXPECT_FALSE(effect.is_playing());
    EXPECT_TRUE(music.is_playing());
  }
  unsetenv("SDL_AUDIODRIVER");
  // 30 bytes end inside the header, before any samples.
  EXPECT_THROW(AudioClip("cut", Wav().substr(0, 30)), DataError);
  // Its data chunk claims four gigabytes.
  EXPECT_THROW(AudioClip("swollen", Wav().replace(40, 4, "\xFF\xFF\xFF\xFF")), DataError);
  EXPECT_THROW(AudioClip("empty", ""), DataError);
}

}  // namespace
}  // namespace dovra::platform
