/*
 * Holds the player's identity, game settings, data versions and session state for the whole
 * program, and keeps the lasting part on the device. The identity is one encrypted JSON file; the
 * settings store has the registration and player marks as plain numbers and the other values as
 * encrypted text. Load comes before other use: it clears the session state, then reads the
 * identity and the settings. If no usable identity is found, the marks that belong to it are
 * deleted and the device counts as unregistered.
 */
#include "core/global_data.h"

#include <filesystem>

#include "core/crypter.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/json.h"
#include "platform/kept_file.h"
#include "platform/log.h"
#include "platform/startup_error.h"

namespace dovra::GlobalData {
namespace {

// These names are the keys in the settings store, so changing one loses sight of what a device
// already holds under it.
constexpr char PrefKeyInitPlayer[] = "InitPlayer";
constexpr char PrefKeyInitRegister[] = "InitRegister";
constexpr char PrefKeyTutorialStatus[] = "TutorialStatus";
constexpr char PrefKeyVersionInfo[] = "VersionInfo";
constexpr char PrefKeyGameSetting[] = "GameSetting";

// The identity file's content. It is written as a whole, so a change to one field saves them all.
struct SPlayerPrefs {
  std::string UUID;
  int userID = 0;
  std::string authKey;
  std::string saltKey;
  std::string mst_data_dl_url;
  std::string mst_data_dl_key;
  int ageType = 0;
  int ageTypeSetMonth = 0;

  // Names each member for the JSON. A member missing from this list would be neither saved nor
  // loaded.
  void Fields(auto& field) {
    field("UUID", UUID);
    field("userID", userID);
    field("authKey", authKey);
    field("saltKey", saltKey);
    field("mst_data_dl_url", mst_data_dl_url);
    field("mst_data_dl_key", mst_data_dl_key);
    field("ageType", ageType);
    field("ageTypeSetMonth", ageTypeSetMonth);
  }
};

// The initial values double as the defaults when no readable setting is stored.
struct GameSetting {
  float SeVolume = 1;
  bool SeMute = false;
  float BgmVolume = 1;
  bool BgmMute = false;
  float VoiceVolume = 1;
  bool VoiceMute = false;
  bool MaouNotification = true;
  bool PostNotification = true;
  bool MakeNotification = true;
  bool ExplorationNotification = true;
  float ViewCommentSec = 3;

  void Fields(auto& field) {
    field("SeVolume", SeVolume);
    field("SeMute", SeMute);
    field("BgmVolume", BgmVolume);
    field("BgmMute", BgmMute);
    field("VoiceVolume", VoiceVolume);
    field("VoiceMute", VoiceMute);
    field("MaouNotification", MaouNotification);
    field("PostNotification", PostNotification);
    field("MakeNotification", MakeNotification);
    field("ExplorationNotification", ExplorationNotification);
    field("ViewCommentSec", ViewCommentSec);
  }
};

SPlayerPrefs prefs;
GameSetting game_setting;
std::string login_date;
// Held only in memory until CommitPendingVersions, so a restart before that leaves the stored
// versions as they were.
std::optional<trn::VersionInfo> pending_versions;
// The path of the identity file that this run moved away, or empty.
std::string set_aside;

platform::SettingsStore& Store() { return platform::device().settings(); }

// Leaves Store().Save() to the caller.
void SetPlayerPrefs(const std::string& pref_key, const std::string& text) {
  Store().SetString(pref_key, Crypter::EncryptLocalAES(text));
}

void SaveSPlayerPrefs() {
  try {
    platform::WriteKeptFile(DEF_PATH_SPREFS(), Crypter::EncryptLocalAESbyts(WriteJson(prefs)));
  } catch (const DataError& error) {
    // Callers are not told. The new values stay in memory, and the next successful save takes them
    // along.
    LogError("{}", error.what());
    return;
  }
  // The device counts as registered only once its keys are safely on the disk.
  if (!prefs.authKey.empty()) Store().SetInt(PrefKeyInitRegister, 1);
  Store().Save();
}

// Takes the file out of the way. It may be the only way back to a player's account, for instance
// under an earlier local key, or after the settings were lost, so it is kept under another name.
void DeleteSPlayerPrefs(const std::string& why) {
  try {
    set_aside = platform::SetKeptFileAside(DEF_PATH_SPREFS(), why);
  } catch (const DataError& error) {
    // Stops the start instead of going on, since a later save would write a new identity over the
    // old file.
    throw platform::StartupError(fmt::format(
        "The identity file is unusable ({}): restore it, or move it away to start afresh.",
        error.what()));
  }
  if (set_aside.empty()) return;
  LogWarning("This device starts afresh; its old identity file is kept as {}", set_aside);
}

// Gives nothing unless the file, or its last good copy, holds an identity that can log in: both
// keys of the registration.
std::optional<SPlayerPrefs> ReadSPlayerPrefs() {
  std::optional<SPlayerPrefs> record;
  try {
    const bool found = platform::ReadKeptFile(DEF_PATH_SPREFS(), [&](const std::string& bytes) {
      record = ReadJson<SPlayerPrefs>(Crypter::DecryptLocalAESbyts(bytes));
      // Thrown inside the reader, so that a file without both keys is refused just like one that
      // cannot be decrypted or parsed.
      if (record->authKey.empty() || record->saltKey.empty()) throw DataError("it lacks a key");
    });
    // A file that does not exist is no failure, so nothing is set aside.
    if (!found) Log("sPrefsファイルがないので新規作成。");
    return found ? record : std::nullopt;
  } catch (const DataError& error) {
    Log("prefs読み込み失敗 : {0}", error.what());
  }
  DeleteSPlayerPrefs("unreadable");
  // Gives nothing rather than `record`, which may still hold an identity that was refused.
  return {};
}

// The registration mark lies in the store and the keys in the file, so one can be lost without the
// other. The identity is kept only if both are there; otherwise `prefs` starts empty.
void LoadSPlayerPrefs() {
  // An unregistered device starts afresh, but what may be an account's only key is kept.
  if (!isRegister()) DeleteSPlayerPrefs("unregistered");
  const std::optional<SPlayerPrefs> stored = ReadSPlayerPrefs();
  prefs = stored.value_or(SPlayerPrefs());
  if (stored) return;
  // The next registration makes a new account, to which these marks would not apply. The version
  // goes too, since only a newer one brings the master data's address and key, which were lost.
  for (const char* key :
       {PrefKeyInitRegister, PrefKeyInitPlayer, PrefKeyTutorialStatus, PrefKeyVersionInfo}) {
    Store().DeleteKey(key);
  }
  Store().Save();
}

}  // namespace

void Load() {
  // Clears what an earlier Load in the same process left behind. For set_aside this must come
  // before LoadSPlayerPrefs, which may fill it.
  login_date.clear();
  pending_versions.reset();
  set_aside.clear();
  JobsAcsessFlg = FirstViewFlg = MasterDownloadFlg = false;
  Crypter::Reset();
  GameClock::Reset();
  LoadSPlayerPrefs();
  LoadGameSetting();
  Log("isRegister : {0}", isRegister());
  Log("isMakePlayer : {0}", isMakePlayer());
}

std::string DEF_PATH_SPREFS() { return platform::device().data_dir() + "/.prefs"; }

// Made on first request and then kept in memory. It reaches the disk with the next
// SaveSPlayerPrefs, so a restart before that gives a different one.
std::string UUID() {
  if (prefs.UUID.empty()) prefs.UUID = platform::NewGuid();
  return prefs.UUID;
}

// Gives the file name without its folder, or an empty text if nothing was set aside.
std::string UnusedIdentityFile() {
  return set_aside.empty() ? "" : std::filesystem::path(set_aside).filename().string();
}

std::string AuthID() { return prefs.authKey; }
int PlayerID() { return prefs.userID; }
bool isRegister() { return Store().GetInt(PrefKeyInitRegister) == 1; }
bool isMakePlayer() { return Store().GetInt(PrefKeyInitPlayer) != 0; }

void SetRegisterData(std::string auth_key, std::string salt_key) {
  prefs.authKey = std::move(auth_key);
  prefs.saltKey = std::move(salt_key);
  SaveSPlayerPrefs();
}

void SetPlayerMake(bool make_player, int user_id) {
  Store().SetInt(PrefKeyInitPlayer, make_player);
  Store().Save();
  prefs.userID = user_id;
  SaveSPlayerPrefs();
}

// Empty while either key or the login date is missing, so an incomplete base is not handed out.
std::string AESKeyBase() {
  if (prefs.authKey.empty() || prefs.saltKey.empty() || login_date.empty()) return "";
  return prefs.authKey + prefs.saltKey + login_date;
}

// The date is stored before UpdateKey runs, so that a key base read there already includes it.
bool SetLoginDate(std::string date) {
  login_date = std::move(date);
  return Crypter::UpdateKey();
}

// Gives the third word: "iPhone OS 17.1" gives "17.1", and "Android OS 13 / API-33" gives "13". A
// text with fewer than two blanks, such as "iOS 17.1", gives an empty one.
std::string GetOSVersion() {
  std::string_view rest = platform::device().system().info().operating_system;
  Log("OS string : {0}", rest);
  for (int skipped = 0; skipped < 2; ++skipped) {
    const size_t blank = rest.find(' ');
    if (blank == rest.npos) return "";
    rest.remove_prefix(blank + 1);
  }
  return std::string(rest.substr(0, rest.find(' ')));
}

std::string DEF_PATH_FILE() { return platform::device().data_dir() + "/.mst"; }
std::string MasterDataAdress() { return prefs.mst_data_dl_url; }
std::string MasterDataKey() { return prefs.mst_data_dl_key; }

void SetMasterInfo(std::string mst_data_dl_url, std::string mst_data_dl_key) {
  prefs.mst_data_dl_url = std::move(mst_data_dl_url);
  prefs.mst_data_dl_key = std::move(mst_data_dl_key);
  SaveSPlayerPrefs();
  // Stays set until CommitPendingVersions or the next Load clears it.
  MasterDownloadFlg = true;
}

// A missing value, one that cannot be decrypted and one that is not valid JSON all give no
// versions.
std::optional<trn::VersionInfo> Versions() {
  const std::string json = GetPlayerPrefs(PrefKeyVersionInfo);
  Log("{0}", json);
  if (json.empty()) return {};
  std::string error;
  const auto versions = TryReadJson<trn::VersionInfo>(json, &error);
  if (!versions) Log("[GlobalData] Versions is null \n {0}", error);
  return versions;
}

void SetVersions(const trn::VersionInfo& versions) {
  SetPlayerPrefs(PrefKeyVersionInfo, WriteJson(versions));
  Store().Save();
}

void SetPendingVersions(const trn::VersionInfo& versions) { pending_versions = versions; }

void CommitPendingVersions() {
  // With nothing pending the stored versions stay as they are, but the download flag is cleared
  // all the same.
  if (pending_versions) SetVersions(*pending_versions);
  pending_versions.reset();
  MasterDownloadFlg = false;
}

// Stores a default record instead of deleting the key, so a later read finds a record and not an
// empty text.
void ResetVersions() { SetPlayerPrefs(PrefKeyVersionInfo, WriteJson(trn::VersionInfo())); }

int PlayerAgeType() { return prefs.ageType; }

namespace {

// The calendar month, so that the same month a year later asks again: 202606 for June 2026.
int CurrentMonth() { return NowTime().year() * 100 + NowTime().month(); }

}  // namespace

void SetPlayerAge(int age_type) {
  prefs.ageType = age_type;
  prefs.ageTypeSetMonth = CurrentMonth();
  SaveSPlayerPrefs();
}

// False only in the calendar month in which the age was set. Before any age is set the stored
// month is 0, which matches no month, so this is true.
bool PlayerAgeTypeUpdate() { return prefs.ageTypeSetMonth != CurrentMonth(); }

// Any type other than 1 and 2, including the initial 0, gives 0.
int GetPlayerVelLimit() { return prefs.ageType == 1 ? 5000 : prefs.ageType == 2 ? 20000 : 0; }

std::string GetTutorialStatus() { return GetPlayerPrefs(PrefKeyTutorialStatus); }

void SaveTutorialStatus(const std::string& json) {
  Log("【SaveTutorialStatus】\n{0}", json);
  SetPlayerPrefs(PrefKeyTutorialStatus, json);
  Store().Save();
}

// Text that cannot be decrypted comes back empty, so callers treat a damaged value like one that
// was never stored.
std::string GetPlayerPrefs(const std::string& pref_key) {
  try {
    return Crypter::DecryptLocalAES(Store().GetString(pref_key));
  } catch (const DataError&) {
    return "";
  }
}

float SeVolume() { return game_setting.SeVolume; }
bool SeMute() { return game_setting.SeMute; }
float BgmVolume() { return game_setting.BgmVolume; }
bool BgmMute() { return game_setting.BgmMute; }
float VoiceVolume() { return game_setting.VoiceVolume; }
bool VoiceMute() { return game_setting.VoiceMute; }
bool MaouNotification() { return game_setting.MaouNotification; }
bool PostNotification() { return game_setting.PostNotification; }
bool MakeNotification() { return game_setting.MakeNotification; }
bool ExplorationNotification() { return game_setting.ExplorationNotification; }
float ViewCommentSec() { return game_setting.ViewCommentSec; }
// The setters from here on change only the copy in memory; SaveGameSetting makes the values last.
void SetSEVolumes(float vol) { game_setting.SeVolume = vol; }
void SetSEMute(bool mute) { game_setting.SeMute = mute; }
void SetBGMVolumes(float vol) { game_setting.BgmVolume = vol; }
void SetBGMMute(bool mute) { game_setting.BgmMute = mute; }
void SetVoiceVolumes(float vol) { game_setting.VoiceVolume = vol; }
void SetVoiceMute(bool mute) { game_setting.VoiceMute = mute; }
void SetMaouNotification(bool on) { game_setting.MaouNotification = on; }
void SetPostNotification(bool on) { game_setting.PostNotification = on; }
void SetMakeNotification(bool on) { game_setting.MakeNotification = on; }
void SetExplorationNotification(bool on) { game_setting.ExplorationNotification = on; }
void SetViewCommentSec(float sec) { game_setting.ViewCommentSec = sec; }

void LoadGameSetting() {
  const std::string json = GetPlayerPrefs(PrefKeyGameSetting);
  std::string error;
  const auto stored = TryReadJson<GameSetting>(json, &error);
  game_setting = stored.value_or(GameSetting());
  if (stored) return;
  // Empty text is normal on a first start, so only text that fails to parse is logged.
  if (!json.empty()) Log("[GlobalData] new GameSetting {0} ", error);
  // Writes the defaults back, so the next start finds a readable setting.
  SaveGameSetting();
}

void SaveGameSetting() {
  SetPlayerPrefs(PrefKeyGameSetting, WriteJson(game_setting));
  Store().Save();
}

}  // namespace dovra::GlobalData
