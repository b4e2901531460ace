/*
 * Checks which parts of the player's data outlast a restart, a kill during a save, or a damaged
 * file, and how the session key is made from them. Each test works on a temporary folder; Restart
 * builds a new device on it and loads again, like a new launch of the app. GlobalData is shared
 * state outside the fixture, so only what was stored may come back after that. The encryption
 * tests use the same fixture, because the session key depends on the registered keys and the login
 * date.
 */
#include "core/global_data.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/crypter.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/kept_file.h"
#include "platform/log.h"
#include "support/test_device.h"

namespace dovra {
namespace {

using namespace GlobalData;
using platform::FileExists;
using platform::ReadFile;
using platform::WriteFile;
using testing::HasSubstr;
using testing::Not;

class GlobalDataTest : public testing::Test {
 protected:
  GlobalDataTest() { Restart(); }

  // The old device is gone before the next one is made on the same folder. Its files stay, and
  // Load has to rebuild everything else from them.
  void Restart() {
    device_.reset();
    device_.emplace(TestDeviceOptions(folder_));
    Load();
  }

  void BecomePlayer() {
    // Called for its effect: the id is created on first use and stored by the saves that follow.
    UUID();
    SetRegisterData("AUTH", "SALT");
    SetPlayerMake(true, 77);
    SaveTutorialStatus("{\"step\":3}");
  }

  // Registers in a process that is killed once it has written `limit` bytes of any one file.
  // Gives false when it got through.
  bool KilledWhileRegistering(rlim_t limit, const std::string& auth_key) {
    // The child has its own copy of the memory but shares the files, so the parent sees only what
    // reached the disk.
    const pid_t child = fork();
    if (child == 0) {
      // The system sends SIGXFSZ when a write would pass the size limit. Turning it into SIGKILL
      // ends the process at once, with no chance to tidy up.
      std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
      const rlimit size{limit, limit};
      setrlimit(RLIMIT_FSIZE, &size);
      SetRegisterData(auth_key, "salt of " + auth_key);
      // Leaves without running the exit handlers or flushing the buffers inherited from the test
      // process.
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status);
  }

  // Declared before the device and so destroyed after it: the folder outlives whatever uses it.
  TempFolder folder_;
  std::optional<platform::Device> device_;
};

TEST_F(GlobalDataTest, RemembersThePlayerButNotTheSession) {
  // The id is stable within a session, but until something saves it, a restart brings a new one.
  const std::string unsaved = UUID();
  EXPECT_EQ(UUID(), unsaved);
  Restart();
  const std::string uuid = UUID();
  EXPECT_NE(uuid, unsaved);

  BecomePlayer();
  SetMasterInfo("http://host/master.zip", "KEY");
  SetVersions({.version_mst = 12});
  SetBGMVolumes(0.25f);
  SaveGameSetting();
  // Set after the save on purpose: the mute must be forgotten while the volume from before the
  // save is kept.
  SetSEMute(true);
  EXPECT_TRUE(SetLoginDate("2020-01-02 03:04:05"));
  EXPECT_TRUE(MasterDownloadFlg);
  Restart();

  EXPECT_TRUE(isRegister() && isMakePlayer());
  // The whole text is compared, so a renamed, added or reordered field shows up here.
  EXPECT_EQ(Crypter::DecryptLocalAESbyts(ReadFile(DEF_PATH_SPREFS())),
            "{\"UUID\":\"" + uuid +
                "\",\"userID\":77,\"authKey\":\"AUTH\",\"saltKey\":\"SALT\","
                "\"mst_data_dl_url\":\"http://host/master.zip\",\"mst_data_dl_key\":\"KEY\","
                "\"ageType\":0,\"ageTypeSetMonth\":0}");
  EXPECT_EQ(UUID(), uuid);
  EXPECT_EQ(Versions().value().version_mst, 12);
  EXPECT_EQ(GetTutorialStatus(), "{\"step\":3}");
  EXPECT_EQ(BgmVolume(), 0.25f);
  EXPECT_FALSE(SeMute());
  EXPECT_FALSE(MasterDownloadFlg);
  EXPECT_EQ(AESKeyBase(), "");
  // Without a login date there is no session key, and encrypting throws instead of using an empty
  // key.
  EXPECT_THROW(Crypter::EncryptAES("{}", "0123456789abcdef"), DataError);
}

TEST_F(GlobalDataTest, AKillDuringASaveLeavesTheOldIdentityOrTheNew) {
  // The first save also writes the registered mark; the second replaces a good file.
  for (const std::string auth_key : {"first", "second"}) {
    const std::string before = AuthID();
    rlim_t limit = 0;
    // The limit grows by 24 bytes a round until the registration gets through, so the kills fall
    // at different points of the save.
    for (; KilledWhileRegistering(limit, auth_key); limit += 24) {
      Restart();
      ASSERT_EQ(AuthID(), before) << limit;
      // The registered mark must agree with the keys: unset in the first pass, where there were
      // none before, and set in the second.
      ASSERT_EQ(isRegister(), !before.empty()) << limit;
    }
    // Guards against a loop that ends too early. With steps of 24, at least five kills have
    // happened by then.
    EXPECT_GT(limit, 100u);
    Restart();
    EXPECT_EQ(AuthID(), auth_key);
    EXPECT_TRUE(isRegister());
  }
}

TEST_F(GlobalDataTest, IsRegisteredOnlyOnceTheKeysAreWritten) {
  // A folder in the file's place makes the write fail. The keys are then known in this session,
  // but the device must not count as registered.
  platform::MakeFolder(DEF_PATH_SPREFS());
  SetRegisterData("AUTH", "SALT");
  EXPECT_FALSE(isRegister());
  EXPECT_EQ(AuthID(), "AUTH");

  rmdir(DEF_PATH_SPREFS().c_str());
  // Any later save writes the keys as well, and with them the registered mark.
  SetPlayerAge(1);
  Restart();
  EXPECT_TRUE(isRegister());
  EXPECT_EQ(AuthID(), "AUTH");
}

TEST_F(GlobalDataTest, ADamagedOrLostIdentityGivesWayToItsLastGoodCopy) {
  BecomePlayer();
  // An empty file, one that cannot be decrypted, and one that decrypts to valid JSON but has no
  // keys.
  const std::string damaged[] = {"", "cut short", Crypter::EncryptLocalAESbyts("{\"userID\":5}")};
  for (const std::string& bytes : damaged) {
    WriteFile(DEF_PATH_SPREFS(), bytes);
    Restart();
    EXPECT_TRUE(isRegister() && isMakePlayer());
    EXPECT_EQ(AuthID(), "AUTH");
    EXPECT_EQ(PlayerID(), 77);
    EXPECT_EQ(GetTutorialStatus(), "{\"step\":3}");
    // Nothing was lost, so there is nothing to report, although the damaged file is kept.
    EXPECT_EQ(UnusedIdentityFile(), "");
  }
  // The empty file of the first round came first, so this one has the number 2.
  EXPECT_EQ(ReadFile(DEF_PATH_SPREFS() + ".unreadable2"), "cut short");
  platform::RemoveFile(DEF_PATH_SPREFS());
  Restart();
  EXPECT_EQ(AuthID(), "AUTH");
  // Put back, the file would survive its copy's loss.
  platform::RemoveFile(platform::GoodCopyOf(DEF_PATH_SPREFS()));
  Restart();
  EXPECT_EQ(AuthID(), "AUTH");
}

TEST_F(GlobalDataTest, AnIdentityLostWithItsCopyIsKeptAndTheDeviceStartsOver) {
  // The last two decrypt well but lack both keys or just the salt key, which makes them as useless
  // as the unreadable ones.
  const std::pair<std::string, std::string> files[] = {
      {"cut short", ".unreadable"},
      {std::string(32, 'x'), ".unreadable2"},
      {Crypter::EncryptLocalAESbyts("{\"userID\":5}"), ".unreadable3"},
      {Crypter::EncryptLocalAESbyts("{\"authKey\":\"AUTH\"}"), ".unreadable4"}};
  for (const auto& [bytes, suffix] : files) {
    BecomePlayer();
    SetVersions({3});
    WriteFile(DEF_PATH_SPREFS(), bytes);
    // With the good copy gone too, nothing is left to recover from.
    platform::RemoveFile(platform::GoodCopyOf(DEF_PATH_SPREFS()));
    Restart();
    EXPECT_FALSE(Versions()) << "or the lost master-data key would never be stored again";
    EXPECT_FALSE(isRegister() || isMakePlayer());
    EXPECT_EQ(PlayerID(), 0);
    EXPECT_EQ(GetTutorialStatus(), "");
    EXPECT_EQ(UnusedIdentityFile(), ".prefs" + suffix);
  }
  Restart();
  EXPECT_EQ(UnusedIdentityFile(), "") << "the player has heard of it";
  // Each file has kept its own name and bytes; a later loss does not overwrite an earlier one.
  for (const auto& [bytes, suffix] : files) EXPECT_EQ(ReadFile(DEF_PATH_SPREFS() + suffix), bytes);

  // Both damaged: each is kept.
  BecomePlayer();
  WriteFile(DEF_PATH_SPREFS(), "one");
  WriteFile(platform::GoodCopyOf(DEF_PATH_SPREFS()), "two");
  Restart();
  EXPECT_FALSE(isRegister());
  EXPECT_EQ(ReadFile(DEF_PATH_SPREFS() + ".unreadable5"), "one");
  EXPECT_EQ(ReadFile(DEF_PATH_SPREFS() + ".unreadable6"), "two");

  // When both files are simply missing there is nothing to set aside, so the device starts over
  // without a report.
  BecomePlayer();
  platform::RemoveFile(DEF_PATH_SPREFS());
  platform::RemoveFile(platform::GoodCopyOf(DEF_PATH_SPREFS()));
  Restart();
  EXPECT_FALSE(isRegister() || isMakePlayer());
  EXPECT_EQ(UnusedIdentityFile(), "");
}

TEST_F(GlobalDataTest, AnUnregisteredDeviceStartsAfreshButKeepsItsFile) {
  BecomePlayer();
  const std::string identity = ReadFile(DEF_PATH_SPREFS());
  // Only the setting changes. The identity file is still readable, but it must be moved aside, not
  // loaded.
  device_->settings().SetInt("InitRegister", 2);
  Restart();
  EXPECT_FALSE(FileExists(DEF_PATH_SPREFS()));
  EXPECT_EQ(AuthID(), "");
  EXPECT_EQ(ReadFile(DEF_PATH_SPREFS() + ".unregistered"), identity);
  EXPECT_FALSE(FileExists(platform::GoodCopyOf(DEF_PATH_SPREFS()))) << "the same bytes, kept once";
  EXPECT_EQ(UnusedIdentityFile(), ".prefs.unregistered");
}

TEST_F(GlobalDataTest, DamagedSettingsCountAsAbsent) {
  // One value fails at the Base64 step; the other decrypts but is not JSON. Both must lead to the
  // defaults.
  for (const std::string& stored : {std::string("not Base64"), Crypter::EncryptLocalAES("{oops")}) {
    device_->settings().SetString("GameSetting", stored);
    device_->settings().SetString("VersionInfo", stored);
    Restart();
    EXPECT_FALSE(Versions());
    EXPECT_EQ(ViewCommentSec(), 3);
    EXPECT_THAT(GetPlayerPrefs("GameSetting"), testing::StartsWith("{\"SeVolume\":1"));
  }
}

TEST_F(GlobalDataTest, TheAgeBracketHoldsForItsMonth) {
  // No bracket has been chosen yet, so an update is due.
  EXPECT_TRUE(PlayerAgeTypeUpdate());
  for (const auto [bracket, limit] : {std::pair{1, 5000}, {2, 20000}, {3, 0}}) {
    SetPlayerAge(bracket);
    EXPECT_EQ(GetPlayerVelLimit(), limit);
  }
  EXPECT_FALSE(PlayerAgeTypeUpdate());
  // Only the month has moved on, and that is enough to make the bracket out of date.
  SetServerTime("2024-07-01 00:00:00");
  EXPECT_TRUE(PlayerAgeTypeUpdate());
  SetPlayerAge(2);
  // The same month of the next year is another month.
  SetServerTime("2025-07-01 00:00:00");
  EXPECT_TRUE(PlayerAgeTypeUpdate());
}

TEST_F(GlobalDataTest, NoKeyOrDigestIsLogged) {
  std::string log;
  const auto subscription = SubscribeToLog([&](const LogLine& line) { log += line.message; });
  BecomePlayer();
  SetMasterInfo("http://host/master.zip", "MASTERKEY");
  SetLoginDate("2020-01-02 03:04:05");
  Restart();
  // The first text breaks off inside a string, the second has a string where a number belongs. A
  // parser message that quoted its input would put the key into the log.
  for (const char* broken : {R"({"authKey":"AUTH","saltKey":"SALT)", R"({"userID":"AUTH"})"}) {
    BecomePlayer();
    WriteFile(DEF_PATH_SPREFS(), Crypter::EncryptLocalAESbyts(broken));
    WriteFile(platform::GoodCopyOf(DEF_PATH_SPREFS()), Crypter::EncryptLocalAESbyts(broken));
    Restart();
  }
  // Proves that the failures were logged at all, without which the checks below would mean
  // nothing.
  EXPECT_THAT(log, HasSubstr("prefs読み込み失敗"));
  const platform::Config& config = device_->config();
  // The hex digits are the session key for this login date: the tests below get the same
  // ciphertext from the derived key and from these digits.
  for (const std::string& secret : std::vector<std::string>{
           "AUTH", "SALT", "MASTERKEY", "92a0359eb2da3d8c", config.local_key, config.local_iv}) {
    EXPECT_THAT(log, Not(HasSubstr(secret)));
  }
}

// The ciphertexts here were made by the openssl command.
using CrypterTest = GlobalDataTest;

TEST_F(CrypterTest, TheSessionKeyComesFromTheKeysAndTheLoginDate) {
  constexpr char kIv[] = "0123456789abcdef";
  // There are no registered keys yet, so no session key can be made.
  EXPECT_FALSE(SetLoginDate("2020-01-02 03:04:05"));
  SetRegisterData("AUTH", "SALT");
  EXPECT_TRUE(SetLoginDate("2020-01-02 03:04:05"));
  // An empty date is refused and leaves the earlier key in use, as the ciphertext below shows.
  EXPECT_FALSE(SetLoginDate(""));
  EXPECT_EQ(Crypter::EncryptAES("{}", kIv), "9gLaycWSgbOasEFhpdXaxA==");

  // Decryption takes the vector as Base64, while encryption takes its plain characters.
  const std::string iv = Crypter::ConvertBase64String(kIv);
  // Covers the edges of the padding: no text, a text that fills one block exactly, and multi-byte
  // characters.
  for (const std::string text : {"", "exactly 16 bytes", "魔界の家へようこそ"}) {
    EXPECT_EQ(Crypter::DecryptAESText(Crypter::EncryptAES(text, kIv), iv, false), text);
  }
  EXPECT_EQ(Crypter::DecryptAESText("dHITsVMzvwpmaVupYnxmpSyFZcuFG8axmkM6Mf/6S7g=", iv, true),
            "{\"name\":\"プニム\"}");
  // The last argument says that the text was deflated before encryption. Setting it for a plain
  // text throws instead of returning garbage.
  EXPECT_THROW(Crypter::DecryptAESText(Crypter::EncryptAES("not deflated", kIv), iv, true),
               DataError);

  EXPECT_THAT(Crypter::GenerateIv(), testing::MatchesRegex("[0-9a-f]{16}"));
  EXPECT_NE(Crypter::GenerateIv(), Crypter::GenerateIv());
}

TEST_F(CrypterTest, TheMasterKeyIsItsFirstSixteenBytes) {
  const auto decrypt = [](const char* key) {
    return Crypter::DecryptAES(platform::FromBase64("9gLaycWSgbOasEFhpdXaxA=="),
                               platform::ToBase64(key), "0123456789abcdef", false);
  };
  // Bytes after the sixteenth are ignored, but a key of fifteen is refused, not padded.
  EXPECT_EQ(decrypt("92a0359eb2da3d8c and more"), "{}");
  EXPECT_THROW(decrypt("925a1ebcee44684"), DataError);
}

}  // namespace
}  // namespace dovra
