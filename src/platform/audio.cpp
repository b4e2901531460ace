#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/device.h"
#include "platform/log.h"

namespace dovra::platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

SDL_RWops* Stream(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), bytes.size());
}

bool OpenSpeakers() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No format changes are allowed, so that a converted clip suits any later output too.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0)
    return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// SDL reserves what a chunk's header claims before it reads the chunk, so one damaged length could
// ask for gigabytes. Every chunk must fit in the file.
bool ChunksFit(std::string_view wav) {
  if (wav.size() < 12 || !wav.starts_with("RIFF") || wav.substr(8, 4) != "WAVE") return false;
  for (size_t at = 12; at + 8 <= wav.size();) {
    const auto byte = [&](size_t i) { return uint32_t(uint8_t(wav[at + 4 + i])) << (8 * i); };
    const uint32_t size = byte(0) | byte(1) | byte(2) | byte(3);
    at += 8;
    if (size > wav.size() - at) return false;
    at += size + (size & 1);
  }
  return true;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string wav)
    : name_(std::move(name)), wav_(std::move(wav)) {
  if (!ChunksFit(wav_)) throw DataError("the sound " + name_ + " is cut short or no WAV file");
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV_RW(Stream(wav_), /*freesrc=*/1, &format, &samples, &size)) {
    throw DataError("the sound " + name_ + " is broken: " + SDL_GetError());
  }
  SDL_FreeWAV(samples);
  const int frame_size = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
  length_ = static_cast<float>(size) / frame_size / format.freq;
  // A tiny file with an absurd rate would swell without bound when converted for the speakers.
  if (format.freq < 4000) throw DataError("the sound " + name_ + " has too low a sample rate");
  counted_ = CountedBytes(MemoryOwner::Sounds, wav_.size());
}

AudioOutput::AudioOutput(bool use_speakers) : has_speakers_(use_speakers && OpenSpeakers()) {
  if (use_speakers && !has_speakers_)
    LogWarning("No sound device; playing silently: {}", SDL_GetError());
}

AudioOutput::~AudioOutput() {
  for (AudioSource* source : playing_) {
    if (source) source->Stop();
  }
  if (!has_speakers_) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Advance(float seconds) {
  for (AudioSource* source : playing_) {
    if (source && (source->seconds_left_ -= seconds) <= 0) source->Release();
  }
}

void AudioSource::Play(std::shared_ptr<const AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
  if (!clip_) return;
  output_ = &device().audio();
  seconds_left_ = loop_ ? INFINITY : clip_->length();

  // The speakers lag a little, so a channel whose source has ended may still sound its tail.
  auto& playing = output_->playing_;
  const bool speakers = output_->has_speakers_;
  const int count = static_cast<int>(playing.size());
  channel_ = 0;
  while (channel_ < count && (playing[channel_] || (speakers && Mix_Playing(channel_)))) ++channel_;
  if (channel_ == count) playing.push_back(nullptr);
  playing[channel_] = this;
  if (!speakers) return;

  if (channel_ >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel_ + 1);
  if (!clip_->chunk_)
    clip_->chunk_.reset(Mix_LoadWAV_RW(Stream(clip_->wav_), /*freesrc=*/1), Mix_FreeChunk);
  ApplyVolume();
  Mix_PlayChannel(channel_, clip_->chunk_.get(), loop_ ? -1 : 0);
}

void AudioSource::Stop() {
  if (!output_) return;
  if (output_->has_speakers_) Mix_HaltChannel(channel_);
  Release();
}

void AudioSource::Release() {
  output_->playing_[channel_] = nullptr;
  output_ = nullptr;
}

void AudioSource::set_volume(float volume) {
  volume_ = volume > 0 ? std::min(volume, 1.0f) : 0;
  ApplyVolume();
}

void AudioSource::set_mute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  if (!output_ || !output_->has_speakers_) return;
  Mix_Volume(channel_, mute_ ? 0 : std::lround(volume_ * MIX_MAX_VOLUME));
}

}  // namespace dovra::platform
