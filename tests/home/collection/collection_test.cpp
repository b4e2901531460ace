/*
 * Opens the collection book from the home screen and checks its pages, its cards and how it copes
 * with a failed request. The tests use the texts on screen for most facts, and look into the
 * scene's nodes where pictures, stars and positions matter. Open stops at the loaded scene and
 * OpenBook goes on until the first number is listed, so tests of a failing request must use Open.
 */
#include <gmock/gmock.h>

#include "content/bundles/asset_names.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "home/home_test.h"
#include "skin/pictures.h"

namespace dovra {
namespace {

// The settled player's book: species 1 to 8 of 30 numbers. ヒノコドラ is number 3, of rank 2, with
// its attribute bloomed; コモリン is number 2, not yet bloomed.
class CollectionTest : public HomeTest {
 protected:
  void Open() {
    Tap("@otherButton");
    Tap("@collectionButton");
    Screen("CollectionScene");
  }
  void OpenBook() {
    Open();
    Wait("ID:001");
    Run(0.5f);
  }

  // Looks in the book's scene alone, so a node of the same name in another loaded scene is not
  // taken by mistake. A missing node throws with its name, which fails the test readably instead
  // of handing back something empty.
  static Node& InBook(std::string_view name) {
    for (const auto& scene : world().scenes()) {
      if (scene->name() != "CollectionScene") continue;
      if (const Ref<Node> found = scene->Find(name)) return *found;
    }
    throw std::runtime_error("no " + std::string(name) + " in the book");
  }
  // The card's images that show the sprite.
  static int Showing(const Node& node, const Sprite& sprite) {
    const Ref<ui::Image> image = node.Get<ui::Image>();
    // Starts from 1 or 0 for this node and then adds the whole subtree. A node without an image
    // counts 0 but its children are still searched, and images hidden by a parent are left out.
    int count = image && node.active_in_hierarchy() && image->sprite() == sprite;
    for (const auto& child : node.children()) count += Showing(*child, sprite);
    return count;
  }
  // Filled stars first, then empty ones. The pair adds up to five on the cards tested: rank 2
  // gives (2, 3).
  static std::pair<int, int> Stars() {
    const Node& card = InBook("monsterCardView");
    return {Showing(card, skin::IconSprite("star")), Showing(card, skin::IconSprite("star_empty"))};
  }
  // Compares whole texts. That matters for the card's values, where "131" is also part of "4131".
  static int Count(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<int>(std::ranges::count(texts, text));
  }
};

TEST_F(CollectionTest, ShowsEveryNumberTenToAPageWithPlaceholdersForTheUnknown) {
  OpenBook();
  auto texts = Texts();
  EXPECT_THAT(texts, testing::IsSupersetOf({"プニム", "キノッコ", "ID:008", "ID:010", "1/3"}));
  // Page one holds numbers 1 to 10 and the player knows 1 to 8, which leaves 9 and 10.
  EXPECT_EQ(Count(texts, "？？？"), 2);
  EXPECT_FALSE(CanTap("ID:009"));

  // The skip button goes straight to the last page, 21 to 30, where nothing is known yet.
  Tap("@btnRightSkip");
  texts = Texts();
  EXPECT_EQ(Count(texts, "？？？"), 10);
  EXPECT_THAT(texts, testing::IsSupersetOf({"ID:021", "ID:030", "3/3"}));
  EXPECT_FALSE(Shows("ID:031"));
}

TEST_F(CollectionTest, TheCardTogglesItsValuesAndComesBackOnItsDetailPage) {
  OpenBook();
  Tap("コモリン");
  Wait("RANK 1");
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"ID:002", "未開花", "不明"}));
  EXPECT_EQ(Stars(), std::pair(1, 4));
  Tap("@backButton");
  Tap("ヒノコドラ");
  Wait("RANK 2");
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"ID:003", "探索値 140", "戦闘値 150", "131"}));
  EXPECT_FALSE(Shows("未開花"));
  EXPECT_EQ(Stars(), std::pair(2, 3));

  Tap("@maxParamTogleButton");
  auto texts = Texts();
  // The larger value takes the place of the first one, so "131" must be gone as a text of its own.
  EXPECT_EQ(Count(texts, "4131"), 1);
  EXPECT_EQ(Count(texts, "99"), 8);
  EXPECT_EQ(Count(texts, "131"), 0);
  Tap("@descriptionButton");
  EXPECT_TRUE(Shows("ドラゴンの赤ちゃん。") && Shows("竜"));
  EXPECT_FALSE(CanTap("@maxParamTogleButton"));
  // Coming back from the description also undoes the toggle: the card shows 131 again although it
  // was left showing 4131.
  Tap("@detaileButton");
  texts = Texts();
  EXPECT_EQ(Count(texts, "131"), 1);
  EXPECT_EQ(Count(texts, "4131"), 0);
  EXPECT_TRUE(CanTap("@maxParamTogleButton"));

  Tap("@monsterPreviewButton");
  Run(1);
  // One request serves the book, both cards and their pages.
  EXPECT_EQ(server().CallCount("/collection/monster_getdata"), 1);
}

// The pictures of a card that was left do not come onto the next one.
TEST_F(CollectionTest, AnotherCardShowsOnlyItsOwnPictures) {
  OpenBook();
  Tap("ヒノコドラ");
  Wait("RANK 2");
  // Leaves as soon as the rank is shown, without waiting for the pictures of this card.
  Tap("@backButton");
  Tap("プニム");
  Wait("RANK 1");
  Run(0.5f);
  const Node& stand = InBook("monsterStandRect");
  // Exactly one child: a picture arriving late from the card before would make it two. The check
  // on front() below also needs one to be there.
  ASSERT_EQ(stand.children().size(), 1u);
  EXPECT_EQ(stand.children().front()->name(),
            "GameObject" + AssetNames::GetMonsterStandImageKey(1));
  const Node& figure = InBook("monsterView");
  EXPECT_TRUE(figure.active_in_hierarchy());
  EXPECT_EQ(figure.children().size(), 1u);
  EXPECT_EQ(InBook("monsterCardView").Get<ui::Group>()->alpha(), 1);
}

// The standing picture and the walking figure both stand in the picture's frame, apart, however
// the figure moves.
TEST_F(CollectionTest, TheStandingPictureAndTheFigureDoNotOverlap) {
  const auto on_canvas = [](const Node& node, const Rect& rect) {
    return node.WorldTransform().Bounds(rect);
  };
  // A rectangle lies inside another when cutting it to that other leaves it unchanged.
  const auto inside = [](const Rect& inner, const Rect& outer) {
    return inner.Intersect(outer) == inner;
  };
  OpenBook();
  for (const char* name : {"ヒノコドラ", "ネコマタン", "プニム"}) {
    Tap(name);
    Run(1);
    const Node& stand = InBook("monsterStandRect");
    const Rect frame = on_canvas(*stand.parent(), stand.parent()->rect());
    const Rect portrait = on_canvas(stand, stand.rect());
    EXPECT_TRUE(inside(portrait, frame)) << name;
    // Looked up again for each card, as the figure belongs to the card that is open.
    const Ref<Animator> figure = InBook("monsterView").GetInChildren<Animator>();
    ASSERT_TRUE(figure && figure->node().active_in_hierarchy()) << name;
    // Samples the figure at twelve moments of its movement, since a single frame could miss the
    // one where it strays.
    for (int step = 0; step < 12; ++step) {
      const Rect drawn = on_canvas(figure->node(), figure->Bounds());
      // An empty rectangle overlaps nothing, so it would pass the next check without a figure
      // being drawn.
      ASSERT_FALSE(drawn.empty()) << name;
      EXPECT_TRUE(drawn.Intersect(portrait).empty()) << name << " at step " << step;
      EXPECT_TRUE(inside(drawn, frame)) << name << " at step " << step;
      Step(5);
    }
    Tap("@backButton");
    Run(0.5f);
  }
}

TEST_F(CollectionTest, AFailedRequestLeavesOnlyTheWayHome) {
  // Set before the book is opened, because the scene sends its request on opening.
  server().FailCall("/collection/monster_getdata", sandbox::Fault::kRefusal);
  Open();
  Dismiss(sandbox::kInjectedRefusal);
  EXPECT_FALSE(Shows("ID:001") || CanTap("@backButton"));
  Tap("@backHomeButton");
  Screen("MainScene");

  // A reply that cannot be read says so too.
  server().FailCall("/collection/monster_getdata", sandbox::Fault::kHollow);
  Open();
  Dismiss("結果処理に失敗しました。");
  EXPECT_FALSE(Shows("ID:001"));
}

}  // namespace
}  // namespace dovra
