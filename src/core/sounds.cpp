/*
 * Plays music, effects and voices on audio sources grouped by sound type, finding clips by name in
 * one cache per type. Effects are read from the packed folder at start-up, voices are handed in
 * through PreLoadVoice or read when first played, and music is fetched by a task on request.
 * SetMusicBundle has to come before the first music other than the title's. The static calls do
 * nothing without an instance, except that volume and mute live in a static table, which
 * SaveVolume copies to the game settings.
 */
#include "core/sounds.h"

#include <algorithm>

#include "core/global_data.h"
#include "engine/ui/control.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"

namespace dovra {
namespace {

constexpr char DEF_SE_PATH[] = "Sound/SE/";
constexpr char DEF_TITLE_BGM_PATH[] = "Sound/BGM/";
constexpr char DEF_TITLE_VOICE_PATH[] = "Sound/VOICE/";
constexpr std::string_view kExtension = ".wav";
constexpr double DEF_LOAD_TIMEOUT = 3;  // seconds for one piece of music

std::string PackedFolder(const char* folder) {
  return platform::ShareFolder() + "/packed/" + folder;
}

// Null when there is none. A name may come from a script, so it must not lead out of the folder.
Sounds::Clip LoadPacked(const char* folder, const std::string& name) {
  const std::string path = PackedFolder(folder) + name + std::string(kExtension);
  if (name.find('/') != name.npos || !platform::FileExists(path)) return nullptr;
  try {
    return std::make_shared<platform::AudioClip>(name, platform::ReadFile(path));
  } catch (const DataError& error) {
    LogError("The sound {0} is unreadable: {1}", name, error.what());
    return nullptr;
  }
}

Sounds::Clip Cached(const std::map<std::string, Sounds::Clip>& cache, const std::string& name) {
  const auto found = cache.find(name);
  return found == cache.end() ? nullptr : found->second;
}

Sounds::SE EffectOf(ui::Cue cue) {
  switch (cue) {
    case ui::Cue::Ok:
      return Sounds::SE::BUTTON_OK;
    case ui::Cue::Cancel:
      return Sounds::SE::BUTTON_CANCEL;
    case ui::Cue::Normal:
      return Sounds::SE::BUTTON_NOMAL;
    case ui::Cue::Select:
      return Sounds::SE::BUTTON_SELECT;
    case ui::Cue::Refused:
      return Sounds::SE::BUTTON_NG;
    case ui::Cue::Paging:
      return Sounds::SE::BUTTON_PAGING;
    case ui::Cue::None:
      break;
  }
  return Sounds::SE::NO_SE;
}

}  // namespace

// Copies the levels out of GlobalData, so the game settings must have been loaded by then; a later
// load does not reach the sources by itself.
void Sounds::Initialize() {
  level(SoundType::Bgm) = {GlobalData::BgmVolume(), GlobalData::BgmMute()};
  level(SoundType::Se) = {GlobalData::SeVolume(), GlobalData::SeMute()};
  level(SoundType::Voice) = {GlobalData::VoiceVolume(), GlobalData::VoiceMute()};
  for (const SoundType type : {SoundType::Bgm, SoundType::Se, SoundType::Voice}) ApplyLevel(type);
  SourcesOf(SoundType::Bgm).front().set_loop(true);

  for (std::string name : platform::ListFiles(PackedFolder(DEF_SE_PATH))) {
    if (!name.ends_with(kExtension)) continue;
    // The cache key is the bare name: "SYS_SE001.wav" is stored as "SYS_SE001", which is what
    // SoundResourceExt::Name gives.
    name.resize(name.size() - kExtension.size());
    seDB_[name] = LoadPacked(DEF_SE_PATH, name);
  }
  ui::CueRequested().Add(Bind(this, [](ui::Cue cue) { PlaySE(EffectOf(cue)); }));
}

void Sounds::SetMusicBundle(MusicBundle bundle) {
  if (instance()) instance()->music_bundle_ = std::move(bundle);
}

void Sounds::PreLoadVoice(const std::vector<Clip>& clips) {
  if (!instance()) return;
  Log("PreLoadVoice");
  for (const Clip& clip : clips) {
    // Null clips are skipped, and of two clips with one name the first stays, because emplace does
    // not overwrite.
    if (clip && instance()->voiceDB_.emplace(clip->name(), clip).second) {
      Log("PreLoadVoice : {0}", clip->name());
    }
  }
}

bool Sounds::PlayBGM(BGM key, const std::string& load) {
  return PlayBGM(SoundResourceExt::Name(key), load);
}

bool Sounds::PlayBGM(const std::string& key, const std::string& load) {
  const Ref<Sounds> self = instance();
  if (!self || key == self->currentBGM_ || (key.empty() && load.empty())) return false;
  // The task may still give up, so true means only that the request was accepted. When the bundle
  // does not open or the load times out, the music that was playing goes on.
  self->StartTask(self->PlayMusic(load.empty() ? key : load));
  return true;
}

Task Sounds::PlayMusic(std::string name) {
  Clip clip = Cached(bgmDB_, name);
  // The title music is read from the packed folder and so needs no bundle.
  if (!clip && name == SoundResourceExt::Name(BGM::TITLE)) {
    clip = LoadPacked(DEF_TITLE_BGM_PATH, name);
  } else if (!clip) {
    if (!co_await music_bundle_.open()) co_return;
    // The time starts once the bundle is open, so a slow opening does not use up the three
    // seconds.
    const DateTime deadline = platform::Now() + TimeSpan::FromSeconds(DEF_LOAD_TIMEOUT);
    // The outer optional stays empty until the load has finished, which tells a timeout from a
    // finished load that brought a null clip. Both coroutines share it, so it lives as long as
    // either needs it.
    const auto loaded = std::make_shared<std::optional<Clip>>();
    const TaskHandle loading = StartTask(LoadMusic(name, loaded));
    while (loading.running() && platform::Now() <= deadline) co_await NextFrame();
    loading.Stop();
    if (!*loaded) co_return LogError("Sound Load Faild");
    // Another request loaded the same music meanwhile, and has started it.
    if (bgmDB_.contains(name)) co_return;
    clip = **loaded;
  }
  // A null clip is not cached, so a later run for this name tries to load it again.
  if (clip) bgmDB_[name] = clip;
  currentBGM_ = name;
  SourcesOf(SoundType::Bgm).front().Play(clip);
}

Task Sounds::LoadMusic(std::string name, std::shared_ptr<std::optional<Clip>> result) {
  *result = co_await music_bundle_.load_clip(std::move(name));
}

bool Sounds::StopBGM() {
  if (!instance()) return false;
  StopAll(SoundType::Bgm);
  // Without this, PlayBGM would take the stopped music for the current one and refuse to start it
  // again.
  instance()->currentBGM_.clear();
  return true;
}

void Sounds::UnloadAllBGM() {
  // Only the cache lets go of its clips. currentBGM_ stays, so asking for the current music still
  // starts nothing.
  if (instance()) instance()->bgmDB_.clear();
}

bool Sounds::PlaySE(SE key) { return PlaySE(SoundResourceExt::Name(key)); }

bool Sounds::PlaySE(const std::string& key) {
  const Ref<Sounds> self = instance();
  if (!self || key.empty()) return false;
  if (self->PlayOnIdleSource(SoundType::Se, Cached(self->seDB_, key))) {
    Log("PlaySoundExec Play{0}", key);
  }
  // True for any key that is not empty, even when no such effect exists or no source is idle. The
  // overload that takes a clip returns false in those cases.
  return true;
}

bool Sounds::PlaySE(const Clip& clip) {
  if (!instance() || !instance()->PlayOnIdleSource(SoundType::Se, clip)) return false;
  Log("PlaySoundExec Play : {0}", clip->name());
  return true;
}

void Sounds::StopSE() { StopAll(SoundType::Se); }

bool Sounds::PlayVIC(const std::string& key, bool stop) {
  const Ref<Sounds> self = instance();
  if (!self || key.empty()) return false;
  Clip clip = Cached(self->voiceDB_, key);
  // Only names containing "STATIC" are looked for in the packed folder, and are cached once read.
  // Any other voice stays silent unless PreLoadVoice has brought it.
  if (!clip && key.find("STATIC") != key.npos) {
    clip = LoadPacked(DEF_TITLE_VOICE_PATH, key);
    if (clip) self->voiceDB_[key] = clip;
  }
  // Stopping comes before the search for an idle source, so that the voices cut off here free
  // theirs for the new one. They are cut off even when the new clip was not found.
  if (stop) StopVIC();
  if (self->PlayOnIdleSource(SoundType::Voice, clip)) Log("PlaySoundExec Play{0}", key);
  return true;
}

bool Sounds::PlayVIC(const Clip& clip, bool stop) {
  if (stop) StopVIC();
  if (!instance() || !instance()->PlayOnIdleSource(SoundType::Voice, clip)) return false;
  Log("PlaySoundExec Play : {0}", clip->name());
  return true;
}

void Sounds::StopVIC() { StopAll(SoundType::Voice); }

bool Sounds::PlayOnIdleSource(SoundType type, const Clip& clip) {
  Sources& sources = SourcesOf(type);
  // Nothing is queued or interrupted: while every source of the type is playing, the new sound is
  // dropped.
  const auto idle = std::ranges::find_if_not(sources, &platform::AudioSource::is_playing);
  if (!clip || idle == sources.end()) return false;
  idle->Play(clip);
  return true;
}

void Sounds::StopAll(SoundType type) {
  if (!instance()) return;
  for (platform::AudioSource& source : instance()->SourcesOf(type)) source.Stop();
}

Sounds::Level& Sounds::level(SoundType type) {
  // Static, so levels can be read and set without an instance, though Initialize overwrites them.
  // The enumerator's value is the index, so a fourth SoundType would need a fourth entry.
  static Level levels[] = {{1, false}, {1, false}, {1, false}};
  return levels[static_cast<int>(type)];
}

// A muted source keeps its volume, so that unmuting is heard at once.
void Sounds::ApplyLevel(SoundType type) {
  if (!instance()) return;
  for (platform::AudioSource& source : instance()->SourcesOf(type)) {
    source.set_volume(level(type).volume);
    source.set_mute(level(type).mute);
  }
}

void Sounds::SetVolume(SoundType type, float vol) {
  level(type).volume = vol;
  ApplyLevel(type);
}

void Sounds::SetMute(SoundType type, bool mute) {
  level(type).mute = mute;
  ApplyLevel(type);
}

void Sounds::SaveVolume() {
  GlobalData::SetBGMMute(MuteBgm());
  GlobalData::SetSEMute(MuteSe());
  GlobalData::SetVoiceMute(MuteVoise());
  GlobalData::SetBGMVolumes(BgmVolume());
  GlobalData::SetSEVolumes(SeVolume());
  GlobalData::SetVoiceVolumes(VoiceVolume());
  // The setters above change only the memory, so this must come last for the levels to outlast the
  // run. SetVolume and SetMute alone do not store anything.
  GlobalData::SaveGameSetting();
}

}  // namespace dovra
