/*
 * Turns a score into mono samples and packs samples into the bytes of a WAV. Render plays a
 * track's notes through one Player into a buffer of that track's own, so the dry sound can go to
 * the mix and, scaled, to an echo buffer shared by the tracks. The echoes are made once from that
 * buffer, a looping score then folds its tail back, and loudness is set after both because they
 * change the peaks. Wav does no clamping, so it relies on that scaling.
 */
#include "pack/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <span>

namespace dovra::pack {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kTableSize = 2048;
// Pitch and envelope are worked out once for so many samples.
constexpr int kBlock = 16;
constexpr double kHighestFrequency = 0.45 * kSampleRate;
constexpr double kVibratoOnset = 0.15;
constexpr double kPeakLimit = 0.9;
constexpr double kInaudible = 0.002;

using Table = std::array<float, kTableSize>;

size_t Samples(double seconds) { return std::lround(seconds * kSampleRate); }
double Frequency(double pitch) { return 440 * std::exp2((pitch - 69) / 12); }

// What is left after `time` of something that falls to about a third in each `period`.
double Fade(double time, double period) { return period > 0 ? std::exp(-time / period) : 1; }

// The decay runs from the note's start, alongside the attack. With sustain 0.5 and decay 0.3, the
// level at 0.3 s is 0.5 + 0.5 * 0.37, about 0.68. Zero attack or release never reaches its
// division, and a zero decay holds the level at 1 whatever the sustain.
double Envelope(const Instrument& instrument, double length, double time) {
  double level = std::lerp(instrument.sustain, 1, Fade(time, instrument.decay));
  if (time < instrument.attack) level *= time / instrument.attack;
  if (time > length) {
    if (time >= length + instrument.release) return 0;
    level *= std::pow(1 - (time - length) / instrument.release, 2);
  }
  return level * instrument.volume;
}

// Needs at least one pitch. The slide gives equal time to the steps between pitches: for 60, 64,
// 67 over one second, 0.75 s gives way 1.5, halfway from 64 to 67, so 65.5. During the release the
// last pitch holds.
double PitchAt(const Instrument& instrument, const Note& note, double time) {
  const size_t last = note.pitches.size() - 1;
  const double way = std::min(time / note.length, 1.0) * static_cast<double>(last);
  const auto from = static_cast<size_t>(way);
  const double pitch =
      std::lerp(note.pitches[from], note.pitches[std::min(from + 1, last)], way - std::floor(way));
  const double depth = instrument.vibrato * std::min(time / kVibratoOnset, 1.0);
  return pitch + instrument.transpose + depth * std::sin(kTurn * instrument.vibrato_rate * time);
}

// Keeps a reference to the instrument, which must outlive it. The noise generator and its filters
// run on from note to note, while the phase starts afresh.
class Player {
 public:
  explicit Player(const Instrument& instrument) : instrument_(instrument) {
    Table sum{};
    for (const double level : instrument.harmonics) {
      const auto turns = static_cast<double>(tables_.size() + 1);
      for (int i = 0; i < kTableSize; ++i) {
        sum[i] += static_cast<float>(level * std::sin(kTurn * turns * i / kTableSize));
      }
      tables_.push_back(sum);
    }
  }

  void Play(const Note& note, std::vector<float>& out) {
    const size_t start = Samples(note.start);
    // The extra block lets the level ramp down to zero even with no release. The last block may
    // overrun count, hence the further kBlock in the buffer: 0.2 s gives 4410 + 16 = 4426, played
    // as 277 blocks or 4432 samples.
    const size_t count = Samples(note.length + instrument_.release) + kBlock;
    out.resize(std::max(out.size(), start + count + kBlock));
    phase_ = 0;
    double level = 0;
    for (size_t done = 0; done < count; done += kBlock) {
      // This is the time at the block's end, the point the level ramps to, so volume moves in
      // small steps without clicks.
      const double time = static_cast<double>(done + kBlock) / kSampleRate;
      const double frequency = Frequency(PitchAt(instrument_, note, time));
      const Block block =
          tables_.empty() ? Noise(frequency) : Tone(frequency, Fade(time, instrument_.mellow));
      const double step = (Envelope(instrument_, note.length, time) - level) / kBlock;
      for (int i = 0; i < kBlock; ++i) {
        level += step;
        out[start + done + i] += static_cast<float>(block[i] * level);
      }
    }
  }

 private:
  using Block = std::array<double, kBlock>;

  Block Tone(double frequency, double brightness) {
    // Overtones that the sample rate cannot carry would come back as false notes.
    const auto fitting = static_cast<size_t>(kHighestFrequency / frequency);
    // At 440 Hz, 9922.5 / 440 allows 22 harmonics. The clamp keeps the fundamental for very high
    // notes and stops at the richest table for low ones.
    const Table& full = tables_[std::clamp<size_t>(fitting, 1, tables_.size()) - 1];
    const Table& plain = tables_[0];
    // A whole turn is 2^32, so phase_ wraps by unsigned overflow exactly at the end of a period,
    // and its top 11 bits index the table. The cap of 0.5 keeps the step within 32 bits.
    const auto step = static_cast<uint32_t>(std::min(frequency / kSampleRate, 0.5) * 0x1p32);
    Block block;
    for (double& sample : block) {
      const size_t i = uint64_t{phase_} * kTableSize >> 32;
      sample = plain[i] + (full[i] - plain[i]) * brightness;
      phase_ += step;
    }
    return block;
  }

  // White noise through a broad band-pass: the difference of two low-passes.
  Block Noise(double frequency) {
    const double rate = 1 - std::exp(-kTurn * frequency / kSampleRate);
    Block block;
    for (double& sample : block) {
      const double white = 2.0 * static_cast<double>(random_()) / std::minstd_rand::max() - 1;
      upper_ += rate * (white - upper_);
      lower_ += rate / 2 * (upper_ - lower_);
      sample = 2 * (upper_ - lower_);
    }
    return block;
  }

  const Instrument& instrument_;
  std::vector<Table> tables_;  // One period with the first 1, 2, 3... harmonics.
  uint32_t phase_ = 0;
  std::minstd_rand random_;
  double upper_ = 0;
  double lower_ = 0;
};

void Mix(std::span<const float> from, double level, std::vector<float>& into) {
  into.resize(std::max(into.size(), from.size()));
  for (size_t i = 0; i < from.size(); ++i) into[i] += static_cast<float>(from[i] * level);
}

// The repeats of `dry`, each duller than the last, until they have died away.
std::vector<float> Echoes(std::vector<float> dry, const Score& score) {
  const size_t delay = std::max<size_t>(Samples(score.echo_delay), 1);
  // Feedback must be at least 0 and below 1. At 0.3 this gives 5, and the buffer grows by six
  // delays: the sixth repeat is at 0.3^5, about 0.0024, and the next would be below kInaudible.
  const auto repeats = static_cast<size_t>(std::log(kInaudible) / std::log(score.echo_feedback));
  dry.resize(dry.size() + delay * (repeats + 1));
  std::vector<float> wet(dry.size());
  double dulled = 0;
  for (size_t i = delay; i < wet.size(); ++i) {
    // Reading wet one delay back feeds earlier repeats in again, so they pass through this
    // low-pass once more. It needs a delay of at least one sample.
    dulled += 0.5 * (dry[i - delay] + wet[i - delay] * score.echo_feedback - dulled);
    wet[i] = static_cast<float>(dulled);
  }
  return wet;
}

// Loudness is that of the loudest tenth of a second, which suits a click as well as a tune.
void SetLoudness(std::vector<float>& samples, double decibels) {
  const size_t window = Samples(0.1);
  double peak = 0;
  double energy = 0;
  double most_energy = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    peak = std::max<double>(peak, std::abs(samples[i]));
    energy += samples[i] * samples[i];
    // Drops the sample that leaves the window, keeping a running sum instead of adding up 2205
    // squares every time.
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most_energy = std::max(most_energy, energy);
  }
  if (peak == 0) return;
  const double loudness = std::sqrt(most_energy / static_cast<double>(window));
  // The smaller gain wins. A lone sample of 1 has loudness 0.021, so -18 dB asks for a gain of
  // 5.9, but the peak limit holds it to 0.9.
  const double gain = std::min(std::pow(10, decibels / 20) / loudness, kPeakLimit / peak);
  for (float& sample : samples) sample *= static_cast<float>(gain);
}

// Writes the lowest byte first, as WAV requires: 22050 in four bytes is 22 56 00 00 in hex.
void AppendNumber(std::string& out, size_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> 8 * i);
}

}  // namespace

std::vector<float> Render(const Score& score) {
  // At least one sample, so the remainder by length below is defined.
  const size_t length = std::max<size_t>(Samples(score.length), 1);
  std::vector<float> mix(length);
  std::vector<float> echoed;
  for (const Track& track : score.tracks) {
    std::vector<float> samples;
    Player player(track.instrument);
    for (const Note& note : track.notes) player.Play(note, samples);
    Mix(samples, 1, mix);
    if (track.instrument.echo > 0) Mix(samples, track.instrument.echo, echoed);
  }
  if (!echoed.empty()) Mix(Echoes(std::move(echoed), score), 1, mix);
  if (score.loop) {
    // What still rings at the end belongs to the next time round, so the seam cannot be heard.
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
  }
  SetLoudness(mix, score.loudness);
  while (mix.size() > length && std::abs(mix.back()) < kInaudible / 4) mix.pop_back();
  return mix;
}

std::string Wav(const std::vector<float>& samples) {
  const size_t data_size = 2 * samples.size();
  std::string out = "RIFF";
  AppendNumber(out, 36 + data_size, 4);
  out += "WAVEfmt ";
  AppendNumber(out, 16, 4);  // The size of this chunk.
  AppendNumber(out, 1, 2);   // Plain PCM.
  AppendNumber(out, 1, 2);   // Channels.
  AppendNumber(out, kSampleRate, 4);
  AppendNumber(out, size_t{2} * kSampleRate, 4);  // Bytes a second.
  AppendNumber(out, 2, 2);                        // Bytes a sample.
  AppendNumber(out, 16, 2);                       // Bits a sample.
  out += "data";
  AppendNumber(out, data_size, 4);
  size_t at = out.size();
  out.resize(at + data_size);
  char* bytes = out.data();
  for (const float sample : samples) {
    // Samples must lie within -1 to 1 to fit; a peak of 0.9 becomes 29490.
    const auto value = static_cast<int16_t>(sample * INT16_MAX);
    bytes[at++] = static_cast<char>(value);
    bytes[at++] = static_cast<char>(value >> 8);
  }
  return out;
}

}  // namespace dovra::pack
