/*
 * Plays stage commands, for figures, images, backgrounds, full-screen effects and sounds, and
 * checks the parts of the scene they change. A test hands over its defines and a list of steps;
 * each step sits between two short pages, so one tap plays exactly one step. Animated values are
 * read partway, by running less than the animation's length, and again after its end.
 */
#include <algorithm>

#include "content/widgets/monster_face_ctrl.h"
#include "story/story_test.h"

namespace dovra {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

class StageTest : public StoryTest {
 protected:
  // Each step is some lines of script, and is played by Next().
  void Script(const std::string& defines, const std::vector<std::string>& steps) {
    // The page before the first step holds the story, so the test can look up parts before
    // anything plays.
    std::string script = defines + "\n@end\n#Main\n次[p]\n";
    for (const std::string& step : steps) script += step + "\n次[p]\n";
    Play(script);
  }
  // The default second lets the usual movements end; tests that look at a fade halfway pass less.
  void Next(float seconds = 1) {
    NextPage();
    Run(seconds);
  }
  static Ref<MonsterFaceCtrl> Front() {
    // The last child is the one in front. There must be at least one figure, since back() on an
    // empty list is undefined.
    return Part("charRootRt")->children().back()->Get<MonsterFaceCtrl>();
  }
};

TEST_F(StageTest, TheSpeakerStandsInFrontAndTheOthersAreGrey) {
  Script(
      "@char name=a type=npc id=1 vname=甲\n@char name=b type=monster id=2\n"
      "@char name=lost type=player id=99 vname=丙",
      {"[char_show name=a]", "[char_show name=b pos=200 face=2]\n[char_show name=a]", ";a face=3",
       "[char_show name=lost]\n[char_hide name=lost]\n;lost face=1", "[char_hide name=a]\n;b",
       "[char_show name=a pos=-100]"});
  Next();
  const Ref<MonsterFaceCtrl> a = Front();
  // Without a pos a figure stands 20 units lower than with one: b is at (200, 0).
  EXPECT_EQ(a->node().anchored_position(), (Vec2{0, -20}));

  Next();
  // The same step also shows a again, but a was already there, so it does not come forward.
  const Ref<MonsterFaceCtrl> b = Front();
  EXPECT_EQ(b->node().anchored_position(), (Vec2{200, 0}));
  EXPECT_EQ(b->currentFace(), MonsterFaceCtrl::Facetype::Anger);
  EXPECT_EQ(a->color(), kGrey);

  Next();
  EXPECT_EQ(Front(), a);
  EXPECT_EQ(a->color(), kWhite);
  EXPECT_EQ(b->color(), kGrey);
  EXPECT_TRUE(Shows("甲"));

  Next();
  // The name of the speaker changes, but the figure on stage stays lit.
  EXPECT_TRUE(Shows("丙"));
  EXPECT_EQ(a->color(), kWhite);

  Next();
  EXPECT_EQ(a->alpha(), 0);
  // b was defined without a vname, so the name plate goes away.
  EXPECT_FALSE(Part("nameGo")->active());

  Next();
  // Unlike before, a was hidden this time, so showing it does bring it forward and light it.
  EXPECT_EQ(Front(), a);
  EXPECT_EQ(a->color(), kWhite);
  EXPECT_EQ(a->node().anchored_position(), (Vec2{-100, 0}));
}

TEST_F(StageTest, ImagesMoveAndAReusedRowFadesIn) {
  Script("@img name=a type=bg id=1",
         {"[img_pos name=a x=1]\n[img_show name=a x=10 y=20 width=300]",
          "[img_pos name=a x=110 y=20 time=1]", "[img_hide name=a]", "[img_show name=a time=1]"});
  Next();
  const Ref<ui::Image> image = Part<ui::Image>("imageBoard");
  // Only a width was given; the height stays 640.
  EXPECT_EQ(image->node().size(), (Vec2{300, 640}));
  EXPECT_EQ(image->node().anchored_position(), (Vec2{10, 20}));

  Next(0.45f);
  // Seven eighths of the way from 10 to 110 after about half the time: the move starts fast and
  // slows down.
  EXPECT_NEAR(image->node().anchored_position().x, 97.5, 3);
  Run(1);
  Next();
  EXPECT_FALSE(image->node().active_in_hierarchy());
  Next(0.45f);
  // The same image object as before the hiding, and its fade starts again from nothing.
  EXPECT_NEAR(image->color().a, 0.875, 0.03);
}

TEST_F(StageTest, BackgroundsCrossFadeWithoutHoldingTheStory) {
  Script("@img name=a type=bg id=1", {"[bg_show type=img name=a time=1]",
                                      "[bg_show type=fill color=red time=1]", "[bg_hide time=1]"});
  const Ref<ui::Image> main = Part<ui::Image>("mainSR");
  const Ref<ui::Image> next = Part<ui::Image>("nextSR");
  Next(0.45f);
  // The new picture fades in above while the old one stays as it is; only at the end does main
  // take it over and next become clear.
  EXPECT_EQ(main->color(), kBlack);
  EXPECT_NEAR(next->color().a, 0.875, 0.03);
  Run(1);
  EXPECT_TRUE(main->sprite());
  EXPECT_EQ(next->color(), kClear);

  Next(0.45f);
  // A plain fill has no picture to fade in, so the old one fades out instead, leaving an eighth.
  EXPECT_NEAR(main->color().a, 0.125, 0.03);
  Run(1);
  EXPECT_FALSE(main->sprite());
  EXPECT_EQ(main->color(), Color::Hex(0xff0000));

  Next(1.5f);
  EXPECT_EQ(main->color(), kClear);
}

TEST_F(StageTest, EffectsHoldTheStoryUntilTheyEnd) {
  struct Case {
    std::string command;
    // How long the story is held, which is not always the time given: the flash asks for 9 and
    // takes 0.2.
    float seconds;
    // The colour left on the effect image, from which the next row starts, so the order of the
    // rows matters.
    Color left;
  };
  const Case kCases[] = {
      {"[effect_fi color=#ff0000 time=1]", 1, {1, 0, 0, 1}},
      {"[effect_fo]", 0, {1, 0, 0, 0}},
      {"[effect_flash color=#ffffff time=9]", 0.2f, {1, 1, 1, 0}},
      {"[effect_quake]", 0, {1, 1, 1, 0}},
      {"[effect_fi color=#00ff00]", 0, {0, 1, 0, 1}},
      {"[effect_fo time=0.5]", 0.5f, kClear},
  };
  std::vector<std::string> steps;
  for (const Case& c : kCases) steps.push_back(c.command);
  Script("", steps);
  // Waits for the first page, so that the start of the story is not part of the first measurement.
  Page();
  for (const Case& c : kCases) {
    const double began = FrameTime();
    NextPage();
    // Turning the page takes time too, so from 0.03 to 0.21 seconds on top are accepted.
    EXPECT_NEAR(FrameTime() - began, c.seconds + 0.12, 0.09) << c.command;
    EXPECT_EQ(Part<ui::Image>("effectImage")->color(), c.left) << c.command;
  }
}

TEST_F(StageTest, SoundsPlayAndStopByTheirKind) {
  const auto playing = [](Sounds::SoundType type) {
    return std::ranges::any_of(Sounds::instance()->sources(type),
                               [](const auto& source) { return source.is_playing(); });
  };
  Script(
      "@sound name=music type=bgm id=8\n@sound name=se type=se id=thunder\n"
      "@sound name=voice type=vic id=laugh",
      {"[sound_play name=music]\n[sound_play name=se]\n[sound_play name=voice]",
       "[sound_stop name=music]\n[sound_stop name=se]"});
  // No extra time is run, as a short sound could be over before it is checked.
  Next(0);
  // The script gives a number for the music, while currentBGM() gives the name it stands for.
  EXPECT_EQ(Sounds::instance()->currentBGM(), "event02");
  EXPECT_TRUE(playing(Sounds::SoundType::Se));
  EXPECT_TRUE(playing(Sounds::SoundType::Voice));
  Next(0);
  EXPECT_EQ(Sounds::instance()->currentBGM(), "");
  EXPECT_FALSE(playing(Sounds::SoundType::Se));
}

}  // namespace
}  // namespace dovra
