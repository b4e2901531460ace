/*
 * Tests the rite of reincarnation, from the success rate to the scene that performs it. The rate
 * is checked on bare records, without a game. The scene tests start with an expired player, whom
 * the start script leads straight to the rite, and compare the belongings before and after it.
 * They also measure the layout against the backdrop's SVG file and count the soul icons on the
 * result board.
 */
#include <algorithm>
#include <regex>

#include "activities/trance/trance_preparation.h"
#include "activities/trance/trance_scene.h"
#include "core/scene_load_manager.h"
#include "data/dovra_data_manager.h"
#include "drive/sight.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/view.h"
#include "net/trn/player.h"
#include "platform/files.h"
#include "support/empty_scene.h"
#include "support/game_test.h"

namespace dovra {
namespace {

constexpr int kCharm = 30000;

TEST(TranceRateTest, CountsWholeLivesAndSurvivesAnyRecord) {
  // Life counts in whole multiples of the base: 150 of 100 is one life and gives 90, 200 is two
  // and gives 100, while 99 is none and gives 0. A base of zero must not be divided by, a
  // knighthood of 6 or -1 gives 0, and the largest int must stop at 100 without overflowing.
  const struct {
    int knighthood, life, base_life, percent;
  } cases[] = {{1, 150, 100, 90}, {1, 200, 100, 100}, {5, 300, 100, 15}, {0, 99, 100, 0},
               {0, 10, 0, 0},     {6, 100, 100, 0},   {-1, 100, 100, 0}, {0, 2147483647, 1, 100}};
  for (const auto& c : cases) {
    EXPECT_EQ(TrancePreparation::SuccessRate(
                  {.knighthood = c.knighthood, .base_life = c.base_life, .life = c.life}),
              c.percent)
        << "case " << &c - cases;
  }
}

class TranceTest : public GameTest {
 protected:
  TranceTest() : GameTest(sandbox::Preset::kExpired) {}

  void Arrive() {
    // The rite is left for the home screen or the diary, depending on its outcome, so both need a
    // scene to arrive in.
    for (const char* name : {"RoomScene", "MainScene", "DiaryScene"}) RegisterEmptyScene(name);
    Play("include steps/start.drive\n screen TranceScene\n include steps/choose_supports.drive");
  }
  void Reincarnate() { Play("tap @tranceButton\n tap @dialogOk"); }

  // The souls that float in the backdrop must not show through the boards or the portrait's frame.
  void ExpectBackdropSoulsInTheOpen() {
    const std::string art = platform::ReadFile(platform::ShareFolder() + "/packed/art/trance.svg");
    // The pattern itself contains a bracket followed by a quote, which would end a plain raw
    // string; hence the named delimiter.
    const std::regex glow(
        R"re(<ellipse cx="(\d+)" cy="(\d+)" rx="46" ry="46" fill="url\(#glow-7fe8e0)re");
    int souls = 0;
    for (std::sregex_iterator each(art.begin(), art.end(), glow), end; each != end; ++each) {
      ++souls;
      const Vec2 soul = *drive::ParsePoint((*each)[1].str() + "," + (*each)[2].str());
      Node& scene = world().Find<TranceScene>()->node();
      for (const char* name : {"playerImageRect", "trancePreparation", "tranceResult"}) {
        const Node& board = name == std::string_view("playerImageRect")
                                ? *scene.Find(name)->parent()  // its frame
                                : *scene.Find(name);
        // As far as a soul reaches out from its centre.
        const Rect bounds = CanvasTransform(board).Bounds(board.rect());
        // A soul centred up to 24 outside a board would still show at its border, so the bounds
        // grow by that much on each side.
        const Rect reach{bounds.min - Vec2{24, 24}, bounds.max + Vec2{24, 24}};
        // Hidden boards pass. The check is therefore called twice in a test, once before the rite
        // and once with its result on show.
        EXPECT_TRUE(!board.active() || !reach.Contains(soul)) << name << " " << (*each)[0];
      }
    }
    // Also catches a pattern that matches nothing, with which the loop would check no soul.
    EXPECT_EQ(souls, 3);
  }

  static DovraDataManager& store() { return *DovraDataManager::instance(); }
  // Monsters and charms.
  static std::pair<size_t, int> Belongings() {
    return {store().GetMonsters().size(), store().GetStackItemPossesionNum(kCharm)};
  }
};

TEST_F(TranceTest, ARefusalCostsNothingAndAFailedRiteCostsTheSupports) {
  Arrive();
  // Kept as plain numbers, because the store changes as the test goes on.
  const auto [monsters, charms] = Belongings();
  server().FailCall("/player/trans", sandbox::Fault::kRefusal);
  Reincarnate();
  Wait(sandbox::kInjectedRefusal);
  // Two messages follow a refusal, the server's and then the scene's own. After them the rite can
  // be asked for again with the same supports.
  Play("tap @dialogOk\n wait 転生処理に失敗しました。\n tap @dialogOk");
  EXPECT_EQ(Belongings(), std::pair(monsters, charms));

  server().ForceReincarnation(false);
  Reincarnate();
  Play("wait 転生失敗\n tap @resultButton\n screen MainScene");
  EXPECT_EQ(Belongings(), std::pair(monsters - 1, charms - 1));

  // The restarted game has to fetch its data anew, so a loss noted just on the device would come
  // to light. The start now leads to the home screen, no longer to the rite.
  Restart();
  for (const char* name : {"RoomScene", "MainScene"}) RegisterEmptyScene(name);
  Play("include steps/start.drive\n screen MainScene");
  EXPECT_EQ(Belongings(), std::pair(monsters - 1, charms - 1)) << "as the server has them";
}

TEST_F(TranceTest, EmptiedSlotsCostNothingAndTheRiteCannotBeAskedForTwice) {
  Play("skip-hours 24");
  Arrive();
  const auto before = Belongings();
  // The slots were filled on arrival. Cancelling the dialog must leave the rite open to be asked
  // for again.
  Play("tap @removeMonster\n tap @removeItem\n tap @tranceButton\n tap @dialogCancel");
  server().ForceReincarnation(true);
  Reincarnate();
  ExpectBackdropSoulsInTheOpen();
  // Taps the start button over and over until the result appears; the count of calls below shows
  // that one request went out.
  Play("tap-until @tranceButton @resultButton\n run 3");
  ExpectBackdropSoulsInTheOpen();
  EXPECT_EQ(server().CallCount("/player/trans"), 1);
  EXPECT_EQ(Belongings(), before);

  // The board shows a soul for each container of the new generation, as many as it says.
  Node& board = world().Find<TranceScene>()->node();
  // Read after the rite, so that it is the new generation's number.
  const int souls = store().GetPlayerData()->soul_container;
  EXPECT_EQ(std::ranges::count_if(board.Find("soulListRoot")->children(),
                                  [](const auto& icon) { return icon->active(); }),
            souls);
  EXPECT_EQ(board.Find("playerSoulText")->Get<ui::Text>()->text(), std::to_string(souls));
  // No other soul on the board blurs the count.
  int shown = 0;
  // The lambda receives itself as an argument, since it cannot call itself by name.
  const auto count = [&shown](const auto& self, const Node& node) -> void {
    // A hidden node hides its children too, so the whole branch is left out.
    if (!node.active()) return;
    const auto image = node.Get<ui::Image>();
    if (image && image->sprite().name() == "icons/soul") ++shown;
    for (const auto& child : node.children()) self(self, *child);
  };
  count(count, *board.Find("tranceResult"));
  // The list's icons alone make up this number; one more soul anywhere on the board would break
  // it.
  EXPECT_EQ(shown, souls);

  Play("tap @resultButton\n screen DiaryScene");
  EXPECT_EQ(SceneLoadManager::CurrentSceneMode(), "Encroachment");
}

}  // namespace
}  // namespace dovra
