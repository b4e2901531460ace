/*
 * Reads the sample scenarios to their end, page by page, and checks that each page fits its box
 * and shows no leftover markup. A part runs until the story hides, either at a wait for the game
 * or at its end, and ends_ tells the two apart.
 */
#include "engine/text/text_layout.h"
#include "story/script/replace_all.h"
#include "story/story_test.h"

namespace dovra {
namespace {

class SampleStoriesTest : public StoryTest {
 protected:
  // Taps until the story waits for the game or ends, and gives the number of pages.
  int ReadPart() {
    for (int pages = 0;; ++pages) {
      WaitUntil("a page or a wait", [&] { return Hidden() || CanTap("@mesButton"); });
      if (Hidden()) return pages;
      const Ref<ui::Text> box = Part<ui::Text>("mesText");
      // The placeholder is replaced by an eight-character name, so that pages fit with a long name
      // too.
      const std::string text = ReplaceAll(box->text(), "[player]", "紅蓮大魔竜王丸様");
      // The width of 9999 keeps lines from wrapping, so size.x is that of the longest line as
      // written.
      const Vec2 size = TextLayout(text, box->style(), 9999).size();
      EXPECT_LE(size.x, box->node().size().x) << text;
      EXPECT_LE(size.y, box->node().size().y) << text;
      EXPECT_EQ(StripTags(text).find_first_of("[<"), text.npos) << text;
      Tap("@mesButton");
    }
  }
};

TEST_F(SampleStoriesTest, TheOpeningWaitsOnceForTheCharacter) {
  Await(story()->LoadScenario("opening"));
  Start("Main");
  EXPECT_GT(ReadPart(), 0);
  EXPECT_EQ(ends_, 0);
  VisualNovelScene::SystemInput();
  EXPECT_GT(ReadPart(), 0);
  EXPECT_EQ(ends_, 1);
}

// After a restart the story begins at whatever label the tutorial has reached.
TEST_F(SampleStoriesTest, TheTutorialPlaysFromEveryLabel) {
  std::vector<std::string> labels = {"Main", "Progress03", "Progress04"};
  for (const char* part : {"Accept", "Achievement", "Report"}) {
    // Gives Accept01 to Accept05 and likewise for the other two, 15 labels in all.
    for (int quest = 1; quest <= 5; ++quest) labels.push_back(Format("{0}{1:00}", part, quest));
  }
  labels.push_back("End");

  for (const std::string& label : labels) {
    SCOPED_TRACE(label);
    SceneLoadManager::UnLoadVisualNovel();
    Await(SceneLoadManager::LoadVisualNovel());
    Await(story()->LoadScenario("tutorial"));
    Start(label);
    // Waits for the first page, so that the figures and the text are there to be checked.
    Page();
    ASSERT_FALSE(Part("charRootRt")->children().empty());
    EXPECT_EQ(Shows("こちらが"), label == "Main") << "an unknown label plays from the top";
    ReadPart();
    // A Report part stops halfway for the game and needs a signal to go on.
    if (label.starts_with("Report")) {
      VisualNovelScene::SystemInput();
      EXPECT_GT(ReadPart(), 1);
    }
    // The other labels stop at a wait, so their count must be 0.
    EXPECT_EQ(std::exchange(ends_, 0), label == "End" || label == "Report05");
  }
}

}  // namespace
}  // namespace dovra
