/*
 * Sends gacha and diary requests through the client's own data managers to the sandbox server and
 * checks what the managers hold afterwards. A request goes through Exchange, which hands the send
 * call a view step, runs the game until that step has been called and returns the data state it
 * received. Listed and PlayOption read the list that Send_GachaGetData fills, so a test has to
 * fetch before it lists or plays.
 */
#include <gmock/gmock.h>

#include "data/dovra_data_manager.h"
#include "data/requests/diary_data_manager.h"
#include "data/requests/gacha_data_manager.h"
#include "engine/callback.h"
#include "engine/ref.h"
#include "support/game_test.h"

namespace dovra {
namespace {

using Mode = GachaDataManager::GachaMode;

// The client's gacha and diary data, as the sandbox's replies fill them.
class GachaSessionTest : public GameTest {
 protected:
  GachaSessionTest() { Play("include steps/start.drive\nscreen MainScene"); }

  // Makes the call and gives the data state.
  bool Exchange(const std::function<CommunicationBiginStatus(ViewStep)>& send) {
    // Empty until the step runs, so that a reply with a false data state also ends the wait.
    std::optional<bool> outcome;
    const Object screen;
    EXPECT_EQ(send(Bind(&screen,
                        [&](CommunicationResponse, bool data_state) {
                          outcome = data_state;
                          return Task();
                        })),
              CommunicationBiginStatus::OK);
    WaitUntil("the view step", [&] { return outcome.has_value(); });
    return *outcome;
  }
  static GachaDataManager& gacha() { return *GachaDataManager::instance(); }
  std::vector<int> Listed(Mode mode) {
    std::vector<int> groups;
    for (const auto& gacha : gacha().GetGachaData(mode))
      groups.push_back(gacha->mst_gacha_group_id);
    return groups;
  }
  bool PlayOption(int group, int index) {
    trn::GachaPlayData play;
    // The option is copied out of the list before the call, because a play can change the list. A
    // group that is not listed leaves the play data at its defaults.
    for (const auto& offer : gacha().GetGachaData(Mode::All)) {
      if (offer->mst_gacha_group_id == group) play = offer->gacha_play_data.at(index);
    }
    return Exchange([&](ViewStep view) { return gacha().Send_GachaPlay(group, play, view); });
  }
};

TEST_F(GachaSessionTest, TheClientListsPlaysAndRefillsTheSandboxsGachas) {
  ASSERT_TRUE(Exchange([](ViewStep view) { return gacha().Send_GachaGetData(0, view); }));
  EXPECT_THAT(Listed(Mode::Nomal), testing::ElementsAre(1, 2, 4, 5, 6));
  EXPECT_THAT(Listed(Mode::Limit), testing::ElementsAre(3));

  // A ticket: the client takes it out of its own stock, as the sandbox does.
  auto& store = *DovraDataManager::instance();
  // Compared as a difference, so the test does not depend on how many tickets the player starts
  // with.
  const int tickets = store.GetStackItemPossesionNum(20800);
  ASSERT_TRUE(PlayOption(4, 0));
  EXPECT_EQ(store.GetStackItemPossesionNum(20800), tickets - 1);
  EXPECT_EQ(gacha().GachaResultList().size(), 1u);

  ASSERT_TRUE(PlayOption(6, 0));
  // The result list holds the last play alone: the ticket's one result is gone, or there would be
  // six.
  EXPECT_EQ(gacha().GachaResultList().size(), 5u);
  EXPECT_THAT(Listed(Mode::All), testing::Not(testing::Contains(6))) << "the one-time one is gone";

  int stock = 0;
  int max = 0;
  ASSERT_TRUE(PlayOption(5, 0));
  // The two numbers come back through the reference arguments. One play leaves 15 of 16, and the
  // refill below brings it back to 16.
  ASSERT_TRUE(gacha().GetStockNums(5, stock, max));
  EXPECT_EQ(stock, 15);
  EXPECT_EQ(max, 16);
  ASSERT_TRUE(
      Exchange([](ViewStep view) { return gacha().Send_GachaBoxSupplementation(5, view); }));
  gacha().GetStockNums(5, stock, max);
  EXPECT_EQ(stock, 16);
}

TEST_F(GachaSessionTest, TheDiarysDaysComeByTheFiveTypes) {
  auto& diary = *DiaryDataManager::instance();
  ASSERT_TRUE(Exchange([&](ViewStep view) { return diary.Send_DiaryGetData(1, view); }));
  for (int type = 1; type <= 5; ++type) {
    // Both assertions guard the check that follows, which reads the first entry.
    ASSERT_TRUE(diary.GetDialyData(1, type)) << type;
    ASSERT_EQ(diary.GetDialyData(1, type)->size(), 1u) << type;
    // The friends' deeds lead to their houses.
    EXPECT_EQ(diary.GetDialyData(1, type)->front()->uid > 0, type == 2 || type == 3 || type == 5);
  }
}

}  // namespace
}  // namespace dovra
