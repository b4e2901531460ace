#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/data_error.h"
#include "platform/memory_use.h"

struct Mix_Chunk;

namespace dovra::platform {

class AudioClip {
 public:
  // Throws a DataError when the bytes are not a WAV file.
  AudioClip(std::string name, std::string wav);

  const std::string& name() const { return name_; }
  float length() const { return length_; }  // in seconds

 private:
  friend class AudioSource;

  std::string name_;
  std::string wav_;
  float length_ = 0;
  CountedBytes counted_;
  mutable std::shared_ptr<Mix_Chunk> chunk_;  // in the speakers' format, from the first play on
};

class AudioSource;

// The speakers. Without them everything goes on as usual, in silence.
class AudioOutput {
 public:
  explicit AudioOutput(bool use_speakers);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool has_speakers() const { return has_speakers_; }
  void Advance(float seconds);

 private:
  friend class AudioSource;

  bool has_speakers_ = false;
  std::vector<AudioSource*> playing_;  // by mixer channel; null where that is free
};

// Plays one clip at a time on the device's output. Whether it still plays goes by frame time, not
// by the speakers, so the game behaves the same with and without them.
class AudioSource {
 public:
  AudioSource() = default;
  ~AudioSource() { Stop(); }
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // From the start, in place of whatever plays. A null clip only stops.
  void Play(std::shared_ptr<const AudioClip> clip);
  void Stop();
  bool is_playing() const { return output_ != nullptr; }
  // The clip that was played last.
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

  float volume() const { return volume_; }
  void set_volume(float volume);  // 0 to 1
  bool mute() const { return mute_; }
  void set_mute(bool mute);
  bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }  // from the next Play on

 private:
  friend class AudioOutput;

  void ApplyVolume();
  void Release();

  std::shared_ptr<const AudioClip> clip_;
  AudioOutput* output_ = nullptr;  // null unless playing
  int channel_ = 0;
  double seconds_left_ = 0;
  float volume_ = 1;
  bool mute_ = false;
  bool loop_ = false;
};

}  // namespace dovra::platform
