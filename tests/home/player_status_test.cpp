#include "home/player_status/player_status.h"

#include "home/home_test.h"
#include "skin/radar_chart.h"

namespace dovra {
namespace {

class PlayerStatusTest : public HomeTest {
 protected:
  PlayerStatusTest() { Open(); }

  void Open() {
    Tap("@playerStatus");
    Wait("世代目");
    Run(0.5f);
  }
  void Close() {
    Tap("@closeStatus");
    Run(0.5f);
  }
  static trn::PlayerData& Player() { return *store().GetPlayerData(); }
  static skin::RadarChart& Chart() { return *Named("raderChart").Get<skin::RadarChart>(); }
  static int Held(int item) { return store().GetStackItemPossesionNum(item); }
};

// The first norm is the sketchy one and the fourth the punctual one, by their names, their items,
// the chart and the check of the top alike.
TEST_F(PlayerStatusTest, EachNormShowsAndSpendsItsOwnValueAndItem) {
  Player().behave_sketchy = 100;
  Player().behave_punctual = 20;
  Tap("行動規範");
  Run(0.5f);
  EXPECT_FLOAT_EQ(Chart().Value(0), 1);
  EXPECT_FLOAT_EQ(Chart().Value(3), 0.2f);

  Tap("おおざっぱ");
  Wait("■おおざっぱ");
  Tap("@changeParamButton");
  Dismiss("これ以上、パラメーターを操作できません。");

  const int held = Held(ConstSetting::StackItemID::PlayerAddParamPunctual);
  Tap("@closeDescription");
  Run(0.5f);
  Tap("きちょうめん");
  Tap("@changeParamButton");
  Wait(std::to_string(held) + " → " + std::to_string(held - 1));
  Tap("@dialogOk");
  Dismiss("行動規範パラメーターが変更されました。");
  // The sandbox knows the values of its own, at which the others wait.
  EXPECT_EQ(Player().behave_punctual, 60);
  EXPECT_EQ(Player().behave_sketchy, 40);
  EXPECT_FLOAT_EQ(Chart().Value(3), 0.6f);
  EXPECT_FLOAT_EQ(Chart().Value(0), 0.4f);
  EXPECT_EQ(Held(ConstSetting::StackItemID::PlayerAddParamPunctual), held - 1);
}

// A description stands level with its norm's button, a little left of the buttons on the right
// and well left of the others, with its box towards the chart's middle: the whole of it on the
// screen, and its close button inside it and clear of the norm's button, also in the shorter box
// of a visited player, which has no change button.
TEST_F(PlayerStatusTest, ANormsDescriptionStandsBesideItsButton) {
  struct Place {
    float left_of_button;
    float box_y;
  };
  constexpr Place kPlaces[] = {{150, -100}, {60, -100}, {60, 100},
                               {150, 100},  {150, 100}, {150, -100}};
  for (const bool visiting : {false, true}) {
    SCOPED_TRACE(visiting ? "visiting" : "at home");
    if (visiting) {
      Close();
      Visit(RoomScene::DataMode::Friend);
      Open();
    }
    Tap("行動規範");
    Run(0.5f);
    for (int axis = 0; axis < PlayerStatus::DEF_MAXPARAM_NUM; ++axis) {
      SCOPED_TRACE(axis);
      Tap("@axisButton" + std::to_string(axis));
      Run(0.5f);
      const Vec2 button = Chart().AxisButton(axis).anchored_position();
      const Vec2 popup = button - Vec2{kPlaces[axis].left_of_button, 0};
      const Node& box = Named("dscriptionInfo");
      EXPECT_EQ(Named("dscriptionView").anchored_position(), popup);
      EXPECT_EQ(box.anchored_position().y, kPlaces[axis].box_y);
      EXPECT_EQ(Visible("changeParamButton"), !visiting);
      const Rect shown = CanvasTransform(box).Bounds(box.rect());
      EXPECT_EQ(shown.Intersect(platform::kCanvasRect), shown);
      const Node& close = Named("closeDescription");
      const Node& own = Chart().AxisButton(axis);
      const Rect cross = CanvasTransform(close).Bounds(close.rect());
      EXPECT_EQ(cross.Intersect(shown), cross);
      EXPECT_TRUE(cross.Intersect(CanvasTransform(own).Bounds(own.rect())).empty());
      Tap("@closeDescription");
      Run(0.5f);
    }
  }
}

TEST_F(PlayerStatusTest, ADayOfLifeComesBackWithItsEffectAndStopsAtTheLimit) {
  Player().recovery_life_count = 4;
  Tap("@lifeButton");
  Wait("使用上限 残り1回");
  EXPECT_TRUE(Shows("残寿命 28日→29日"));
  Tap("@dialogOk");
  WaitUntil("the effect", [] { return Visible("lifeHealEffect"); });
  Run(2.5f);
  EXPECT_FALSE(Shows("寿命を一日回復しました。")) << "after 3 seconds";
  Dismiss("寿命を一日回復しました。");
  EXPECT_TRUE(Shows("29日"));

  // The reply's count, which the sandbox began at 0, is what the panel goes by.
  EXPECT_EQ(Player().recovery_life_count, 1);
  Player().recovery_life_count = 5;
  Tap("@lifeButton");
  Dismiss("これ以上、寿命を回復できません。");
  Player().recovery_life_count = 0;
  Player().knighthood = 0;
  Tap("@lifeButton");
  Wait("は、寿命を回復できません。");
  EXPECT_TRUE(Shows("エラー"));
}

TEST_F(PlayerStatusTest, ASoulFillsTheContainerAndTheLimitIsOnlyAMessage) {
  EXPECT_EQ(Named("soulListRoot").children().size(), 3u);
  Tap("@soulButton");
  Wait("使用上限 残り25回");
  Tap("@dialogOk");
  Run(1.2f);
  EXPECT_TRUE(Shows("3 / 3"));
  EXPECT_FALSE(Shows("魂器に魂を１つ補充しました。")) << "after 1.5 seconds";
  Dismiss("魂器に魂を１つ補充しました。");
  for (const auto& slot : Named("soulListRoot").children()) {
    EXPECT_TRUE(slot->Find("soul")->active());
  }

  Player().recovery_soul_count = 25;
  Tap("@soulButton");
  Wait("これ以上、魂を回復できません。");
  EXPECT_FALSE(Shows("エラー"));
}

TEST_F(PlayerStatusTest, ARenameAsksForANameAndShowsItEverywhere) {
  Tap("@renameButton");
  Wait("転生悪魔名入力");
  Tap("@dialogCancel");
  Dismiss("名前を入力してください。");

  Tap("@renameButton");
  Tap("タップして入力");
  Type("ベルゼ");
  Tap("@dialogOk");
  Wait("ルシアから");
  Tap("@dialogOk");
  Dismiss("に変更しました。");
  EXPECT_EQ(Player().name, "ベルゼ");
  Close();
  EXPECT_TRUE(Shows("ベルゼ")) << "in the player frame";
  EXPECT_FALSE(Shows("ルシア"));
}

TEST_F(PlayerStatusTest, AReopenedPanelStartsOnTheLifeTabWithWhatTheRecordSaysNow) {
  Tap("行動規範");
  Close();
  // As a reply of another screen changes it: in place.
  Player().knighthood = 3;
  Player().id = 4321;
  Open();
  EXPECT_TRUE(Visible("lifeTabMode"));
  EXPECT_FALSE(Visible("standardTabMode"));
  EXPECT_TRUE(Shows("ID:4321"));
  EXPECT_TRUE(Shows(Player().KnighthoodStr()));
}

// Whose house it is: a visited player's status offers nothing to do.
TEST_F(PlayerStatusTest, TheStatusOfAVisitedPlayerIsTheirsAndOnlyToLookAt) {
  Close();
  Visit(RoomScene::DataMode::Friend);
  Open();
  EXPECT_TRUE(Shows("おとなりさん"));
  EXPECT_FALSE(Visible("renameButton") || Visible("actions"));
  Tap("行動規範");
  Tap("ぼうけん");
  Wait("■ぼうけん");
  EXPECT_FALSE(Visible("changeParamButton"));
}

}  // namespace
}  // namespace dovra
