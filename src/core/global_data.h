#pragma once

#include <optional>
#include <string>

#include "core/game_clock.h"
#include "core/version_info.h"

// What the device remembers between runs, and a few values of the running process.
namespace dovra::GlobalData {

// Forgets all of the last run (the game clock and the session key too) and reads the device's
// files. The boot scene does this first. Throws a StartupError when an unusable identity file
// cannot be moved out of the way.
void Load();

using GameClock::isEncroachment;
using GameClock::NowTime;
using GameClock::SetServerTime;

// The identity, in the enciphered file ".prefs", which falls back to its last good copy. Its
// setters write at once; when that fails it is logged, and the values hold for this run.

std::string DEF_PATH_SPREFS();
// Made at the first call, and stored with the next write.
std::string UUID();
std::string AuthID();
int PlayerID();
bool isRegister();
bool isMakePlayer();
// The name in the data folder under which this run kept an identity that it could not use, before
// starting afresh; empty when it kept none.
std::string UnusedIdentityFile();
void SetRegisterData(std::string auth_key, std::string salt_key);
void SetPlayerMake(bool make_player, int user_id);

// The session.

// Empty until the device has registered and logged in.
std::string AESKeyBase();
// Rebuilds the session key; false when there is nothing to build it from.
bool SetLoginDate(std::string date);
inline constexpr char Platform[] = "android";
// Empty when the system's description has no third word.
std::string GetOSVersion();
// Flags of this run, for their users to set.
inline bool JobsAcsessFlg = false;
inline bool FirstViewFlg = false;
inline bool MasterDownloadFlg = false;

// The master data.

// Where its archive is kept.
std::string DEF_PATH_FILE();
std::string MasterDataAdress();
std::string MasterDataKey();
// Takes both from the start-up reply, and sets MasterDownloadFlg.
void SetMasterInfo(std::string mst_data_dl_url, std::string mst_data_dl_key);
std::optional<trn::VersionInfo> Versions();
void SetVersions(const trn::VersionInfo& versions);
// A newer version counts only once its archive is written, so that a download that is cut short
// stays due. Committing also clears MasterDownloadFlg.
void SetPendingVersions(const trn::VersionInfo& versions);
void CommitPendingVersions();
void ResetVersions();

// The age bracket: 0 not given, 1 up to 15 years, 2 from 16 to 19, 3 older.

int PlayerAgeType();
void SetPlayerAge(int age_type);
// True when it was not given in this month.
bool PlayerAgeTypeUpdate();
// The most that may be bought in a month; 0 is no limit.
int GetPlayerVelLimit();

// Empty when nothing readable is stored.
std::string GetTutorialStatus();
void SaveTutorialStatus(const std::string& json);
// The deciphered text under a key of the settings store; empty when nothing readable is stored.
std::string GetPlayerPrefs(const std::string& pref_key);

// The game settings. The setters change only the memory, until SaveGameSetting.

float SeVolume();
bool SeMute();
float BgmVolume();
bool BgmMute();
float VoiceVolume();
bool VoiceMute();
bool MaouNotification();
bool PostNotification();
bool MakeNotification();
bool ExplorationNotification();
float ViewCommentSec();
void SetSEVolumes(float vol);
void SetSEMute(bool mute);
void SetBGMVolumes(float vol);
void SetBGMMute(bool mute);
void SetVoiceVolumes(float vol);
void SetVoiceMute(bool mute);
void SetMaouNotification(bool on);
void SetPostNotification(bool on);
void SetMakeNotification(bool on);
void SetExplorationNotification(bool on);
void SetViewCommentSec(float sec);
void LoadGameSetting();
void SaveGameSetting();

}  // namespace dovra::GlobalData
