#include "home/care/monster_menu.h"

#include "core/dialog/dialog_manager.h"
#include "core/global_data.h"
#include "home/home_test.h"

namespace dovra {
namespace {

using Motion = MonsterObject::MotionMode;
using MonsterMenuTest = HomeTest;

TEST_F(MonsterMenuTest, TheMonsterSteppedToIsSelectedAndGoesItsWayAfterwards) {
  Select(0);
  Tap("@monsterLeftArrow");
  EXPECT_TRUE(Shows(Record(4).name));
  EXPECT_EQ(room().CurrentMonsterObject(), Monster(4));
  EXPECT_NE(Monster(0)->motionMode(), Motion::Answer);
  EXPECT_EQ(Monster(4)->motionMode(), Motion::Answer);

  Tap("@releaseButton");
  const Vec3 start = Monster(4)->position();
  WaitUntil("a walk", [&] { return Monster(4)->position() != start; });
}

TEST_F(MonsterMenuTest, AReplyActsOnTheMonsterThatWasSent) {
  Select(0);
  Click("playButton");
  Click("monsterRightArrow");
  Run(1);
  EXPECT_EQ(Monster(0)->motionMode(), Motion::Play);
  EXPECT_EQ(Monster(1)->motionMode(), Motion::Answer);

  const int sent = Monster(1)->UserMonsterID();
  const Ref<MonsterObject> next = Monster(2);
  Click("unSummonButton");
  Click("monsterRightArrow");
  Run(1);
  EXPECT_FALSE(room().FindMonsterObject(sent));
  EXPECT_EQ(room().monsterObjects().size(), 4);
  EXPECT_EQ(room().CurrentMonsterObject(), next);
  EXPECT_TRUE(CanTap("@mealButton"));
}

TEST_F(MonsterMenuTest, TheBarFollowsTheStore) {
  Select(1);
  Record(1).encroachment = false;
  store().Touch(DovraDataManager::Record::Monsters);
  Run(0.5f);
  EXPECT_TRUE(Visible("setEncroachmentButton"));
  // Whatever changes the record, a reply to another screen too, shows on the bar.
  auto changed = std::make_shared<trn::MonsterData>(Record(1));
  changed->name = "ベルゼ";
  changed->encroachment = true;
  store().UpdateMonsterData(changed);
  Run(0.5f);
  EXPECT_TRUE(Shows("ベルゼ"));
  EXPECT_FALSE(Visible("setEncroachmentButton"));
  EXPECT_TRUE(Visible("cancelEncroachmentButton"));
}

TEST_F(MonsterMenuTest, RepliesAndAnswersAfterTheBarHasClosedStillCount) {
  Select(1);
  Play("tap @mealButton\ntap @itemRow\ntap-until @itemRow @useButton");
  Tap("@useButton");
  room().ReleaseCurrentMonster();
  WaitUntil("the meal", [&] { return Monster(1)->motionMode() == Motion::Eats; });

  const int sent = Monster(2)->UserMonsterID();
  Select(2);
  Tap("@goodbyeButton");
  room().ReleaseCurrentMonster();
  Dismiss("とお別れします。");
  Dismiss("戻ってきません。");
  Run(1);
  EXPECT_FALSE(room().FindMonsterObject(sent) || store().GetMonsterData(sent));
  EXPECT_TRUE(CanTap("@mainMenuButton"));
}

TEST_F(MonsterMenuTest, PlayIsRefusedForTheFirstReasonThatHolds) {
  const int me = store().GetPlayerData()->id;
  const struct {
    bool injured;
    int satiety, plays, cry_mode;
    std::string refusal;
  } cases[] = {
      {true, 0, 10, me, "けがのためあそべません。"},
      {false, 0, 10, me, "空腹のためあそべません。"},
      {false, 50, 10, 0, "プニムはあそびつかれているためこれ以上遊べません。"},
      {false, 50, 10, me, "泣かせた本人がなぐさめることはできません。"},
      {false, 50, 10, me + 1, ""},
      {false, 50, 9, 0, ""},
  };
  Select(1);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.refusal);
    Record(1).injury_mode = ConstSetting::MonsterCondition(test.injured);
    Record(1).satiety = test.satiety;
    Record(1).play_limit = test.plays;
    Record(1).cry_mode = test.cry_mode;
    const int before = server().CallCount("/monster/play");
    Tap("@playButton");
    if (!test.refusal.empty()) Dismiss(test.refusal);
    Run(1);
    EXPECT_EQ(server().CallCount("/monster/play") - before, test.refusal.empty());
  }
}

TEST_F(MonsterMenuTest, OnlyAFitMonsterGoesOut) {
  MonsterMenu& bar = *Named("monsterMenu").Get<MonsterMenu>();
  Select(1);
  EXPECT_TRUE(bar.CheckExploration());
  const auto expect_refusal = [&](const std::string& text) {
    EXPECT_FALSE(bar.CheckExploration());
    Dismiss(text);
  };
  Record(1).mood = 10;
  expect_refusal("ごきげんななめのため");
  store().GetPlayerData()->max_map = 1;
  expect_refusal("魔力が足りないため");
  Record(1).satiety = 0;
  expect_refusal("空腹のため");
  Record(1).injury_mode = ConstSetting::MonsterCondition::SlightInjury;
  expect_refusal("けがのため");

  bar.StartExploration(Record(1).user_monster_id);
  Run(1);
  EXPECT_EQ(room().monsterObjects().size(), 4);
  EXPECT_FALSE(bar.isOpened());
}

TEST_F(MonsterMenuTest, DutyIsLimitedAndFixedDuringTheEncroachmentHours) {
  // The outing and the workshop job end in the hours that pass here.
  Play("skip-hours 1");
  Dismiss("がおでかけから帰りました！");
  Dismiss("作成成功！");
  Select(1);
  store().GetPlayerData()->max_encroachment = 1;
  Tap("@setEncroachmentButton");
  Dismiss("これ以上、侵蝕の刻の担当に登録することはできません。");

  while (!GlobalData::isEncroachment()) Play("skip-hours 1");
  Tap("@setEncroachmentButton");
  Dismiss("侵蝕の刻の間は担当に登録することはできません。");
  Play("tap @monsterLeftArrow\ntap @cancelEncroachmentButton\nrun 1");
  EXPECT_FALSE(DialogManager::isOpened());
  EXPECT_TRUE(Record(0).encroachment);
}

TEST_F(MonsterMenuTest, AFriendsMonsterCanOnlyBeFedAndPlayedWithAndAStrangersNotAtAll) {
  Visit(RoomScene::DataMode::Friend);
  Select(0);
  for (const char* shown :
       {"mealButton", "statusButton", "monsterLeftArrow", "monsterRightArrow"}) {
    EXPECT_TRUE(Visible(shown)) << shown;
  }
  for (const char* own : {"goOutButton", "goodbyeButton", "unSummonButton", "mischiefButton",
                          "setEncroachmentButton", "cancelEncroachmentButton", "fusionButton"}) {
    EXPECT_FALSE(Visible(own)) << own;
  }
  Record(0).play_limit = 10;  // the owner's count is not the visitor's
  server().FailCall("/friend/play", sandbox::Fault::kRefusal);
  Tap("@playButton");
  Dismiss(sandbox::kInjectedRefusal);
  Dismiss("遊ぶコマンドの結果処理に失敗しました。");

  Visit(RoomScene::DataMode::Other);
  Select(0);
  EXPECT_FALSE(Visible("mealButton") || Visible("playButton") || Visible("fusionButton"));
  EXPECT_TRUE(Visible("statusButton"));
  Click("playButton");
  Dismiss("データに不備があるため通信開始に失敗しました。");
  EXPECT_EQ(server().CallCount("/friend/play"), 1);
  EXPECT_EQ(server().CallCount("/monster/play"), 0);
}

class LastMonsterTest : public HomeTest {
 protected:
  LastMonsterTest() : HomeTest(sandbox::Preset::kEmptyHanded) {}
};

TEST_F(LastMonsterTest, StaysSelectedUnderTheArrowsAndCannotBeSentAway) {
  Select(0);
  Tap("@monsterRightArrow");
  EXPECT_EQ(Monster(0)->motionMode(), Motion::Answer);
  Tap("@goodbyeButton");
  Dismiss("これ以上おわかれできません。");
}

}  // namespace
}  // namespace dovra
