/*
 * Reads a line-based notation and turns it into scores with times in seconds. Parser takes the
 * first word of a line as a command, or as an instrument name if it ends in a colon, and collects
 * notes in beats per instrument. EndSound converts them and files the sound, either when the next
 * "sound" command comes or in Finish. Instruments, phrases, tempo and settings carry over to later
 * sounds; the staves start afresh.
 */
#include "pack/score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <string_view>

namespace dovra::pack {
namespace {

using Words = std::span<const std::string>;

// Limits includes and phrases alike: eight levels may nest, the ninth fails.
constexpr int kMaxNesting = 8;
constexpr double kTolerance = 1e-6;

const std::map<std::string, std::vector<double>> kWaves = {
    {"sine", {1}},
    {"triangle", {1, 0, -0.11, 0, 0.04, 0, -0.02}},
    {"square", {1, 0, 0.33, 0, 0.2, 0, 0.14, 0, 0.11}},
    {"saw", {1, 0.5, 0.33, 0.25, 0.2, 0.17, 0.14, 0.12}},
    {"noise", {}},
};

// Pointers to members let Set store a number by name, so a new numeric setting of Instrument needs
// just an entry here.
const std::map<std::string, double Instrument::*> kSettings = {
    {"volume", &Instrument::volume},       {"attack", &Instrument::attack},
    {"decay", &Instrument::decay},         {"sustain", &Instrument::sustain},
    {"release", &Instrument::release},     {"mellow", &Instrument::mellow},
    {"vibrato", &Instrument::vibrato},     {"vibrato_rate", &Instrument::vibrato_rate},
    {"transpose", &Instrument::transpose}, {"echo", &Instrument::echo},
};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

// Removes the first of `marks` and all that follows from `text`, and returns it.
std::string CutFrom(std::string& text, const char* marks) {
  // Without a mark find_first_of gives npos, which min turns into the length, and the rest is
  // empty. The mark itself stays in front: "C4:2" cut at ":" leaves "C4" and returns ":2".
  const size_t at = std::min(text.find_first_of(marks), text.size());
  std::string rest = text.substr(at);
  text.erase(at);
  return rest;
}

double Number(std::string_view text) {
  // from_chars refuses a leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // from_chars stops at the first character it cannot use, so "3x" is caught by its end. It also
  // accepts "inf" and "nan", hence the test for finite.
  if (error != std::errc() || end != text.end() || !std::isfinite(value)) {
    Fail("\"{}\" is not a number", text);
  }
  return value;
}

// "2", "0.5" or "1/3".
double Positive(std::string text) {
  const std::string divisor = CutFrom(text, "/");
  const double above = Number(text);
  const double below = divisor.empty() ? 1 : Number(divisor.substr(1));
  if (above <= 0 || below <= 0) Fail("{}{} must be more than 0", text, divisor);
  return above / below;
}

double Pitch(const std::string& name) {
  const size_t step = std::string_view("C.D.EF.G.A.B").find(name[0]);
  const std::string sign = name.size() > 2 ? name.substr(1, name.size() - 2) : "";
  if (name.size() < 2 || step == std::string::npos || !std::isdigit(name.back()) ||
      (!sign.empty() && sign != "#" && sign != "b")) {
    Fail("\"{}\" is not a note", name);
  }
  // The position in the string above is the semitone, so A4 is 12 * 5 + 9 = 69 and C#4 is 60 + 0 +
  // 1 = 61, as in MIDI.
  return 12 * (name.back() - '0' + 1) + static_cast<int>(step) + (sign == "#") - (sign == "b");
}

template <typename Map>
auto& Find(Map& map, const std::string& name, const char* kind) {
  const auto found = map.find(name);
  if (found == map.end()) Fail("there is no {} \"{}\"", kind, name);
  return found->second;
}

class Parser {
 public:
  Parser(const std::string& name, const Files& shared)
      : file_name_(name), sound_name_(name), shared_(shared) {}

  void ReadText(const std::string& text, int depth) {
    int number = 0;
    for (const auto& line : Split(text, '\n')) {
      ++number;
      auto words = Split(line, ' ');
      std::erase(words, "");
      // A comment needs "#" as a word of its own, because note names such as C#4 contain it.
      words.erase(std::ranges::find(words, "#"), words.end());
      try {
        if (!words.empty()) ReadLine(words[0], Words(words).subspan(1), depth);
      } catch (const std::runtime_error& error) {
        Fail("line {}: {}", number, error.what());
      }
    }
  }

  std::map<std::string, Score> Finish() {
    EndSound();
    if (sounds_.empty()) Fail("there are no notes");
    return sounds_;
  }

 private:
  // What one instrument has played of the current sound.
  struct Staff {
    std::vector<Note> notes;
    double beat = 0;
    // Holds for later notes without a length of their own, also on the next line of this
    // instrument.
    double note_length = 1;
  };

  void ReadLine(const std::string& command, Words words, int depth) {
    const auto word = [&](size_t i) -> const std::string& {
      if (i >= words.size()) Fail("\"{}\" lacks a value", command);
      return words[i];
    };
    if (command.ends_with(':')) {
      const std::string name = command.substr(0, command.size() - 1);
      // Called just to fail on an unknown name before staves_ creates an entry. EndSound relies on
      // this.
      Find(instruments_, name, "instrument");
      Play(staves_[name], words, 0, 0);
    } else if (command == "instrument") {
      // Naming an instrument again changes the given settings and keeps the rest. EndSound copies
      // it, so a change also reaches notes already written for the current sound.
      Instrument& instrument = instruments_[word(0)];
      for (const auto& setting : words.subspan(1)) Set(instrument, setting);
    } else if (command == "phrase") {
      // word(0) has to run before words.begin() + 1, as it fails on an empty list. The notes of a
      // phrase are not parsed until it is played.
      auto& phrase = phrases_[word(0)];
      phrase.assign(words.begin() + 1, words.end());
    } else if (command == "include") {
      Include(word(0) + ".notes", depth);
    } else if (command == "sound") {
      // The finished sound needs its old name, so this comes before the assignment.
      EndSound();
      sound_name_ = word(0).starts_with('*') ? file_name_ + word(0).substr(1) : word(0);
    } else if (command == "tempo") {
      // Beats per minute: 120 gives 0.5 seconds. The value that stands when the sound ends applies
      // to the whole of it.
      beat_seconds_ = 60 / Positive(word(0));
    } else if (command == "bar") {
      bar_beats_ = Positive(word(0));
    } else if (command == "loudness") {
      settings_.loudness = Number(word(0));
    } else if (command == "echo") {
      settings_.echo_delay = Positive(word(0));
      settings_.echo_feedback = Positive(word(1));
      if (settings_.echo_feedback >= 1) Fail("this echo would never fade");
    } else if (command == "loop") {
      settings_.loop = true;
    } else {
      Fail("there is no command \"{}\"", command);
    }
  }

  void Include(const std::string& file, int depth) {
    if (depth == kMaxNesting) Fail("{} includes itself", file);
    const std::string& text = Find(shared_, file, "shared score");
    try {
      ReadText(text, depth + 1);
    } catch (const std::runtime_error& error) {
      Fail("{}: {}", file, error.what());
    }
  }

  static void Set(Instrument& instrument, const std::string& setting) {
    const auto pair = Split(setting, '=');
    if (pair.size() != 2) Fail("\"{}\" is not a setting", setting);
    if (pair[0] == "wave") {
      instrument.harmonics = Find(kWaves, pair[1], "wave");
    } else if (pair[0] == "harmonics") {
      instrument.harmonics.clear();
      for (const auto& level : Split(pair[1], ',')) instrument.harmonics.push_back(Number(level));
    } else {
      const double value = Number(pair[1]);
      if (value < 0 && pair[0] != "transpose") Fail("{} must not be negative", pair[0]);
      instrument.*Find(kSettings, pair[0], "setting") = value;
    }
  }

  void Play(Staff& staff, Words words, double shift, int depth) {
    for (const auto& word : words) {
      if (word == "|") {
        // remainder rounds to the nearest bar, so a beat of 7.9999999 in bars of 4 is off by a
        // tiny negative amount; fmod would give nearly 4.
        const double off = std::remainder(staff.beat, bar_beats_);
        if (std::abs(off) > kTolerance) Fail("a bar line is off by {:g} beats", off);
      } else if (word.starts_with('$')) {
        PlayPhrase(staff, word.substr(1), shift, depth);
      } else {
        PlayChord(staff, word, shift);
      }
    }
  }

  void PlayPhrase(Staff& staff, std::string name, double shift, int depth) {
    // The repeat count is cut first, since it follows the shift: "riff+5*2" gives "*2", then "+5",
    // and leaves "riff".
    const std::string times = CutFrom(name, "*");
    const std::string semitones = CutFrom(name, "+-");
    if (depth == kMaxNesting) Fail("the phrase \"{}\" plays itself", name);
    if (!semitones.empty()) shift += Number(semitones);
    for (auto left = std::lround(times.empty() ? 1 : Positive(times.substr(1))); left > 0; --left) {
      Play(staff, Find(phrases_, name, "phrase"), shift, depth + 1);
    }
  }

  static void PlayChord(Staff& staff, std::string chord, double shift) {
    const std::string length = CutFrom(chord, ":");
    if (!length.empty()) staff.note_length = Positive(length.substr(1));
    // "C4+E4>G4:1/2" makes two notes that start together, the second with two pitches, and moves
    // on by half a beat. A rest just moves on.
    if (chord != "r") {
      for (const auto& slide : Split(chord, '+')) {
        Note note{.start = staff.beat, .length = staff.note_length};
        for (const auto& name : Split(slide, '>')) note.pitches.push_back(Pitch(name) + shift);
        staff.notes.push_back(note);
      }
    }
    staff.beat += staff.note_length;
  }

  void EndSound() {
    // Nothing has been played, so no sound is filed. This lets a file begin with a "sound"
    // command.
    if (staves_.empty()) return;
    Score score = settings_;
    double beats = 0;
    for (const auto& [name, staff] : staves_) beats = std::max(beats, staff.beat);
    score.length = beats * beat_seconds_;
    for (auto& [name, staff] : staves_) {
      // `beats` comes from the longest staff, so a one-sided test is enough.
      if (score.loop && beats - staff.beat > kTolerance) {
        Fail("{} plays {:g} of the loop's {:g} beats", name, staff.beat, beats);
      }
      for (Note& note : staff.notes) {
        note.start *= beat_seconds_;
        note.length *= beat_seconds_;
      }
      score.tracks.push_back({instruments_.at(name), std::move(staff.notes)});
    }
    staves_.clear();
    if (!sounds_.emplace(sound_name_, score).second) Fail("{} is there twice", sound_name_);
  }

  const std::string file_name_;
  std::string sound_name_;
  // Must outlive the parser, as it is not copied.
  const Files& shared_;
  Score settings_;
  double beat_seconds_ = 0.5;
  double bar_beats_ = 4;
  std::map<std::string, Instrument> instruments_;
  std::map<std::string, std::vector<std::string>> phrases_;
  std::map<std::string, Staff> staves_;
  std::map<std::string, Score> sounds_;
};

}  // namespace

std::map<std::string, Score> ParseNotes(const std::string& name, const std::string& text,
                                        const Files& shared) {
  Parser parser(name, shared);
  parser.ReadText(text, 0);
  return parser.Finish();
}

}  // namespace dovra::pack
