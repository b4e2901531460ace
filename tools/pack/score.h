#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/files.h"

namespace dovra::pack {

// docs/content.md describes each setting. Times are seconds and pitches semitones (A4 is 69).
struct Instrument {
  std::vector<double> harmonics = {1};  // None: noise, filtered round the note's pitch.
  double volume = 1;
  double attack = 0.005;
  double decay = 0.3;
  double sustain = 1;
  double release = 0.05;
  double mellow = 0;
  double vibrato = 0;
  double vibrato_rate = 5.5;
  double transpose = 0;
  double echo = 0;
};

struct Note {
  double start = 0;
  double length = 0;
  std::vector<double> pitches;  // More than one: a slide through them all.
};

struct Track {
  Instrument instrument;
  std::vector<Note> notes;
};

struct Score {
  std::vector<Track> tracks;
  double length = 0;
  bool loop = false;
  double loudness = -18;
  double echo_delay = 0.2;
  double echo_feedback = 0.3;
};

// Reads the text of `<name>.notes` into its sounds, by name. `shared` is what it may include.
std::map<std::string, Score> ParseNotes(const std::string& name, const std::string& text,
                                        const Files& shared);

}  // namespace dovra::pack
