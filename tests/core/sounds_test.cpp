/*
 * Checks the sound manager's music, voices, effects and volumes by looking at which audio sources
 * play and under which clip names. Music comes through a bundle bound in the fixture, whose
 * presence, delay and load count the tests control. Since clips load in tasks, Run() has to pass
 * enough time before a new track is heard.
 */
#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/core_test.h"

namespace dovra {
namespace {

using BGM = Sounds::BGM;
using Type = Sounds::SoundType;
using testing::ElementsAre;
using testing::IsEmpty;

// Each clip holds the same recording, so only its name tells which one is playing.
Sounds::Clip ClipNamed(std::string name) {
  return std::make_shared<platform::AudioClip>(
      std::move(name), platform::ReadFile(platform::ShareFolder() + "/packed/Sound/BGM/title.wav"));
}

std::vector<std::string> Playing(Type type) {
  std::vector<std::string> names;
  for (const platform::AudioSource& source : Sounds::instance()->sources(type)) {
    if (source.is_playing()) names.push_back(source.clip()->name());
  }
  return names;
}

// Holds all music but the shop's.
struct Bundle : Object {
  TaskOf<bool> Open() { co_return present; }
  TaskOf<Sounds::Clip> LoadClip(std::string name) {
    // Counted before the wait, so a load that ends without a clip counts as well.
    ++loads;
    co_await Seconds(delay);
    co_return name == "shop" ? nullptr : ClipNamed(name);
  }

  bool present = true;
  float delay = 0.5f;
  int loads = 0;
};

class SoundsTest : public CoreTest {
 protected:
  SoundsTest() {
    Sounds::SetMusicBundle({Bind(&bundle_, &Bundle::Open), Bind(&bundle_, &Bundle::LoadClip)});
  }

  Bundle bundle_;
};

TEST_F(SoundsTest, MusicChangesWhenItsClipHasLoadedAndIsLoadedOnce) {
  EXPECT_FALSE(Sounds::PlayBGM(BGM::NO_BGM));
  EXPECT_TRUE(Sounds::PlayBGM(BGM::TITLE));
  EXPECT_TRUE(Sounds::PlayBGM(BGM::MAIN_01));
  // The title keeps playing while the next clip takes its half second to load.
  EXPECT_THAT(Playing(Type::Bgm), ElementsAre("title"));
  Run(1);
  // Asking for the music that already plays changes nothing and returns false.
  EXPECT_FALSE(Sounds::PlayBGM(BGM::MAIN_01));
  EXPECT_TRUE(Sounds::StopBGM());
  EXPECT_TRUE(Sounds::PlayBGM("any", "main01"));
  EXPECT_THAT(Playing(Type::Bgm), ElementsAre("main01"));
  // Starting main01 twice cost one load. The title is not counted, so it did not come from the
  // bundle.
  EXPECT_EQ(bundle_.loads, 1);
}

TEST_F(SoundsTest, AFailedLoadKeepsTheOldMusicButAMissingClipSilencesIt) {
  Sounds::PlayBGM(BGM::TITLE);
  bundle_.present = false;
  Sounds::PlayBGM(BGM::MAIN_01);
  bundle_.present = true;
  bundle_.delay = 4;
  Sounds::PlayBGM(BGM::MAIN_02);
  // Five seconds outlast the delay of four, so the title plays on because the load was given up,
  // not because it is still pending.
  Run(5);
  EXPECT_TRUE(Logged("Sound Load Faild"));
  EXPECT_THAT(Playing(Type::Bgm), ElementsAre("title"));

  bundle_.delay = 0;
  Sounds::PlayBGM(BGM::SHOP);
  Run(1);
  EXPECT_THAT(Playing(Type::Bgm), IsEmpty());
  // The silent shop still counts as the current music, so asking for it again is refused.
  EXPECT_FALSE(Sounds::PlayBGM(BGM::SHOP));
}

TEST_F(SoundsTest, VoicesComeFromBundlesOrThePackAndShareSixteenChannels) {
  Sounds::PreLoadVoice({ClipNamed("OT_SHOP001")});
  // The first key is preloaded and the third comes from the pack. The second is in neither, and
  // the last is refused because it holds a path.
  for (const char* key :
       {"OT_SHOP001", "OT_SHOP002", "M001_STATIC_001", "../VOICE/M001_STATIC_001"}) {
    Sounds::PlayVIC(key);
  }
  EXPECT_THAT(Playing(Type::Voice), ElementsAre("OT_SHOP001", "M001_STATIC_001"));

  const Sounds::Clip clip = ClipNamed("line");
  // Two voices already play, so fourteen more fill the sixteen channels and the next is refused.
  // Passing true stops them all and plays the clip alone.
  for (int busy = 2; busy < 16; ++busy) EXPECT_TRUE(Sounds::PlayVIC(clip));
  EXPECT_FALSE(Sounds::PlayVIC(clip));
  EXPECT_TRUE(Sounds::PlayVIC(clip, true));
  EXPECT_THAT(Playing(Type::Voice), ElementsAre("line"));
}

TEST_F(SoundsTest, DialogsAndButtonsSound) {
  DialogManager::ShowMessageDialog("やあ");
  EXPECT_THAT(Playing(Type::Se), ElementsAre("SYS_SE007"));
  Tap("@dialogOk");
  EXPECT_THAT(Playing(Type::Se), testing::Contains("SYS_SE001"));
}

TEST_F(SoundsTest, AVolumeSetWhileMutedIsHeardAfterUnmutingAndIsSaved) {
  Sounds::SetBgmMute(true);
  Sounds::SetBgmVolume(0.5f);
  Sounds::SaveVolume();
  Sounds::SetBgmMute(false);
  // Looked up anew on each call, because spawning Sounds below replaces the instance.
  const auto music = [] { return &Sounds::instance()->sources(Type::Bgm).front(); };
  EXPECT_EQ(music()->volume(), 0.5f);
  EXPECT_FALSE(music()->mute());

  GlobalData::Load();
  Spawn<Sounds>();
  EXPECT_EQ(music()->volume(), 0.5f);
  // The volume was saved while the music was muted, so the new instance starts muted although the
  // old one had been unmuted since.
  EXPECT_TRUE(music()->mute());
  EXPECT_FALSE(Sounds::MuteSe());
}

TEST_F(SoundsTest, TheHomeMusicFollowsTheGameClock) {
  // The two December days count in full: one second before the 24th is still MAIN_01, and the 26th
  // returns to it.
  for (const auto [date, music] : {std::pair{"2024-12-23 23:59:59", BGM::MAIN_01},
                                   {"2024-12-24", BGM::MAIN_02},
                                   {"2024-12-25", BGM::MAIN_02},
                                   {"2024-12-26", BGM::MAIN_01},
                                   {"2025-01-01", BGM::MAIN_03}}) {
    GlobalData::SetServerTime(date);
    EXPECT_EQ(GlobalData::MainBGMKey(), music) << date;
  }
}

}  // namespace
}  // namespace dovra
