#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/local_mono_manager.h"
#include "platform/audio.h"

namespace dovra {

// Plays all music, effects and voices. Without a manager every play is refused and the setters
// only store their values.
class Sounds : public LocalMonoManager<Sounds> {
 public:
  using Clip = std::shared_ptr<const platform::AudioClip>;

  enum class SoundType { Bgm, Se, Voice };
  enum class VoiceType { Battle, Life, Other };
  enum class SE {
    NO_SE,
    BUTTON_OK,
    BUTTON_CANCEL,
    BUTTON_NOMAL,
    BUTTON_SELECT,
    BUTTON_NG,
    BUTTON_PAGING,
    OPEN_DIALOG,
    OPEN_MENUE,
  };
  enum class BGM {
    NO_BGM,
    A_MOI,
    BATTLE_01,
    BATTLE_02,
    BATTLE_03,
    BATTLE_04,
    BATTLE_05,
    EVENY_01,
    EVENY_02,
    EVENY_03,
    MAIN_01,
    MAIN_02,
    MAIN_03,
    SHOP,
    TITLE,
  };

  // Where all music but the title's comes from.
  struct MusicBundle {
    // Gives false when there is no bundle.
    Callback<TaskOf<bool>()> open;
    // Gives null when the bundle has no such clip.
    Callback<TaskOf<Clip>(std::string name)> load_clip;
  };

  static constexpr int DEF_SOUND_CHANNEL_NUM = 16;

  static void SetMusicBundle(MusicBundle bundle);
  // Keeps the clips of a voice bundle, by their names, for PlayVIC.
  static void PreLoadVoice(const std::vector<Clip>& clips);

  // A play by name gives false only when it is refused: for no name, or for the music that is
  // playing. `load`, when not empty, names the clip in place of `key`.
  static bool PlayBGM(BGM key, const std::string& load = "");
  static bool PlayBGM(const std::string& key, const std::string& load = "");
  static bool StopBGM();
  static void UnloadAllBGM();
  static bool PlaySE(SE key);
  static bool PlaySE(const std::string& key);
  // A play of a clip gives false when it is null or all channels of its kind are busy.
  static bool PlaySE(const Clip& clip);
  static void StopSE();
  // With `stop` the other voices fall silent first.
  static bool PlayVIC(const std::string& key, bool stop = false);
  static bool PlayVIC(const Clip& clip, bool stop = false);
  static void StopVIC();

  static float BgmVolume() { return level(SoundType::Bgm).volume; }
  static float SeVolume() { return level(SoundType::Se).volume; }
  static float VoiceVolume() { return level(SoundType::Voice).volume; }
  static bool MuteBgm() { return level(SoundType::Bgm).mute; }
  static bool MuteSe() { return level(SoundType::Se).mute; }
  static bool MuteVoise() { return level(SoundType::Voice).mute; }
  static void SetVolume(SoundType type, float vol);
  static void SetBgmVolume(float vol) { SetVolume(SoundType::Bgm, vol); }
  static void SetSeVolume(float vol) { SetVolume(SoundType::Se, vol); }
  static void SetVoiceVolume(float vol) { SetVolume(SoundType::Voice, vol); }
  static void SetMute(SoundType type, bool mute);
  static void SetBgmMute(bool mute) { SetMute(SoundType::Bgm, mute); }
  static void SetSeMute(bool mute) { SetMute(SoundType::Se, mute); }
  static void SetVoiceMute(bool mute) { SetMute(SoundType::Voice, mute); }
  // Stores the volumes and mutes in the game settings.
  static void SaveVolume();

  // Empty when there is none.
  const std::string& currentBGM() const { return currentBGM_; }
  const std::vector<platform::AudioSource>& sources(SoundType type) const {
    return sources_[static_cast<int>(type)];
  }

 private:
  using Sources = std::vector<platform::AudioSource>;

  struct Level {
    float volume;
    bool mute;
  };

  static Level& level(SoundType type);
  static void ApplyLevel(SoundType type);
  static void StopAll(SoundType type);

  void Initialize() override;
  Sources& SourcesOf(SoundType type) { return sources_[static_cast<int>(type)]; }
  bool PlayOnIdleSource(SoundType type, const Clip& clip);
  Task PlayMusic(std::string name);
  Task LoadMusic(std::string name, std::shared_ptr<std::optional<Clip>> result);

  std::array<Sources, 3> sources_{Sources(1), Sources(DEF_SOUND_CHANNEL_NUM),
                                  Sources(DEF_SOUND_CHANNEL_NUM)};
  std::map<std::string, Clip> seDB_;
  std::map<std::string, Clip> bgmDB_;
  std::map<std::string, Clip> voiceDB_;
  std::string currentBGM_;
  MusicBundle music_bundle_;
};

// The names of the clips; empty for a value that has none.
namespace SoundResourceExt {
std::string Name(Sounds::SE key);
std::string Name(Sounds::BGM key);
std::string Name(Sounds::VoiceType type);
}  // namespace SoundResourceExt

namespace GlobalData {
// The home screen's music for the game clock's date.
Sounds::BGM MainBGMKey();
}  // namespace GlobalData

}  // namespace dovra
