/*
 * Follows a tune from its text to a sound file: ParseNotes makes a Score of timed notes, Render
 * turns that into samples, and Wav packs them into bytes, while ConvertFolder does all of it for a
 * folder of sources. The Notes tests look at times, pitches and error messages. The Synth tests
 * measure pitch, loudness and loops from the samples, so they don't depend on exact waveforms.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "pack/convert.h"
#include "pack/score.h"
#include "pack/synth.h"

namespace dovra::pack {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::HasSubstr;
using ::testing::Key;
using ::testing::ThrowsMessage;

// At tempo 60 a beat lasts one second, so lengths in beats can be read as seconds unless the text
// sets another tempo.
Score Parse(const std::string& text) {
  return ParseNotes("tune", "tempo 60\ninstrument a\n" + text, {}).at("tune");
}

// Looks at both signs, as the lowest sample may lie further from zero than the highest. There must
// be at least one sample.
double Peak(const std::vector<float>& samples) {
  return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

TEST(Notes, PlacesNotesChordsSlidesAndPhrasesInTime) {
  const Score score = Parse(
      "tempo 120\n"
      "phrase hop C4:1/2\n"
      "a: A4:2 r:1 C#4+Eb4 |  # a comment\n"
      "a: $hop-12*2 C4>G4>C5\n");
  EXPECT_EQ(score.length, 2.75);
  // At tempo 120 a beat is 0.5 s: A4 takes 0 to 1, the rest ends at 1.5, and the chord becomes two
  // notes with one start. The second line goes on at 2 with the phrase 12 semitones lower, 60 to
  // 48, played twice. The slide is one note with three pitches and keeps the phrase's half beat,
  // ending at 2.75.
  EXPECT_THAT(score.tracks.at(0).notes,
              ElementsAre(FieldsAre(0, 1, ElementsAre(69)), FieldsAre(1.5, 0.5, ElementsAre(61)),
                          FieldsAre(1.5, 0.5, ElementsAre(63)), FieldsAre(2, 0.25, ElementsAre(48)),
                          FieldsAre(2.25, 0.25, ElementsAre(48)),
                          FieldsAre(2.5, 0.25, ElementsAre(60, 67, 72))));
}

TEST(Notes, ASharedScoreMakesSeveralSoundsInTheVoiceOfTheFileThatIncludesIt) {
  const Files assets = {
      {"scores/calls.notes", "sound *_HI\nvoice: C5\nsound *_BYE\nvoice: G4\n"},
      {"packed/v/CAT.notes", "instrument voice\ninclude calls\n"},
      {"packed/v/DOG.notes", "instrument voice transpose=-12\ninclude calls\n"},
  };
  const Files sounds = ConvertFolder(assets, "packed");
  // The * stands for the name of the including file, so one score gives each animal its own pair
  // of sounds.
  ASSERT_THAT(sounds, ElementsAre(Key("v/CAT_BYE.wav"), Key("v/CAT_HI.wav"), Key("v/DOG_BYE.wav"),
                                  Key("v/DOG_HI.wav")));
  EXPECT_NE(sounds.at("v/CAT_HI.wav"), sounds.at("v/DOG_HI.wav"));
}

TEST(Notes, NamesTheFileTheLineAndTheMistake) {
  const std::pair<std::string, std::string> cases[] = {
      {"a: H4", "line 2: \"H4\" is not a note"},
      {"a: C4+", "line 2: \"\" is not a note"},
      {"a: C4:0", "line 2: 0 must be more than 0"},
      {"a: C4:3 |", "line 2: a bar line is off by -1 beats"},
      {"b: C4", "line 2: there is no instrument \"b\""},
      {"instrument a loud=1", "line 2: there is no setting \"loud\""},
      {"tempo", "line 2: \"tempo\" lacks a value"},
      {"echo 0.1 1", "line 2: this echo would never fade"},
      {"phrase p $p\na: $p", "line 3: the phrase \"p\" plays itself"},
      {"include ring", "line 2: ring.notes: line 1: ring.notes"},
      {"loop\ninstrument b\na: C4:4\nb: C4:3", "b plays 3 of the loop's 4 beats"},
      {"sound x\na: C4\nsound x\na: C4", "x is there twice"},
      {"", "there are no notes"},
  };
  for (const auto& [text, message] : cases) {
    const Files assets = {{"packed/bad.notes", "instrument a\n" + text},
                          {"scores/ring.notes", "include ring"}};
    EXPECT_THAT([&] { ConvertFolder(assets, "packed"); },
                ThrowsMessage<std::exception>(HasSubstr("assets/packed/bad.notes: " + message)));
  }
}

TEST(Synth, PlaysInTuneAtTheAskedLoudness) {
  const auto samples = Render(Parse("loudness -20\ninstrument a transpose=12\na: A4"));
  int periods = 0;
  // Each upward crossing of zero is one period, so the count over one second is the frequency: 440
  // Hz an octave up is 880.
  for (int i = 1; i < kSampleRate; ++i) periods += samples[i - 1] < 0 && samples[i] >= 0;
  EXPECT_NEAR(periods, 880, 1);
  // -20 dB is a mean level of 0.1, and a sine's peak is √2 times that.
  EXPECT_NEAR(Peak(samples), 0.1 * std::sqrt(2), 0.002);
  EXPECT_NEAR(samples.back(), 0, 0.001);
}

TEST(Synth, NeverClips) {
  // 6 dB asks for about twice full scale, which the peak mustn't follow.
  EXPECT_LT(Peak(Render(Parse("loudness 6\ninstrument a wave=saw\na: C3+E3+G3+C4"))), 1);
}

TEST(Synth, ALoopSoundsAsTheMiddleOfTheTunePlayedOverAndOver) {
  const std::string tune = "echo 0.3 0.2\ninstrument a release=0.4 echo=0.5\nphrase p C4:1/2 G4\n";
  const auto loop = Render(Parse(tune + "loop\na: $p"));
  const auto repeated = Render(Parse(tune + "a: $p*5"));
  ASSERT_EQ(loop.size(), kSampleRate);
  // The fourth of five rounds already holds the echoes and releases of those before it, as a loop
  // must from its first sample. The gain evens out the different levels of the two renderings.
  const std::vector middle(&repeated[3 * loop.size()], &repeated[4 * loop.size()]);
  const double gain = Peak(loop) / Peak(middle);
  for (size_t i = 0; i < loop.size(); ++i) ASSERT_NEAR(loop[i], middle[i] * gain, 0.001) << i;
}

TEST(Synth, WritesAWavFile) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes, which would otherwise end the text. 40 is 36 bytes of
  // header plus 4 of data, and 44100 bytes a second is 22050 samples of 2 bytes. 0.5 × 32767 is
  // cut to 16383, 3FFF in hex, and -1 becomes -32767, 8001, low byte first.
  EXPECT_EQ(Wav({0.5f, -1}),
            "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x22\x56\0\0\x44\xac\0\0"
            "\2\0\x10\0data\4\0\0\0\xff\x3f\x01\x80"s);
}

}  // namespace
}  // namespace dovra::pack
