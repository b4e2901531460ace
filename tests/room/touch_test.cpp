/*
 * Feeds pointer, wheel and pinch events to an entered room and checks the calls that reach the
 * home screen, the clips that play and where the camera rests. HomeCalls empties its list on each
 * read, so an expectation covers just what happened since the last one. The camera moves over
 * time, which is why a Run stands between an input and a look at the place where it settles.
 */
#include "panels/generic_panel_manager.h"
#include "room/room_test.h"
#include "story/tutorial_manager.h"

namespace dovra {
namespace {

using Event = platform::InputEvent::Type;
using Mode = MonsterObject::MotionMode;

constexpr Vec2 kHome = SceneCameraManager::DEF_CAMERA_POS;

class TouchTest : public RoomTest {
 protected:
  Vec2 CameraAt() { return room().RoomCamera()->node().world_position(); }
  float CameraSize() { return room().RoomCamera()->size(); }
  // Hungry, so that it stays where it is put.
  void Stand(int id, Vec3 cell) {
    store_->GetMonsterData(id)->satiety = 0;
    Monster(id).ReleaseMonster();
    Monster(id).node().Get<IsoObject>()->SetPosition(cell);
  }
  void ZoomIn() {
    Send({Event::PointerMove, {0, 0}});
    Wheel(10);
    Run(3);
  }
};

TEST_F(TouchTest, ATapSelectsAMonsterEvenBehindFurnitureButALongPressDoesNot) {
  Put(kShelf, 2, 2);
  AddMonster();
  Enter();
  Stand(1, {4, 4, 0});

  EXPECT_FALSE(CanTap("@furniture40009"));
  // The limit for a tap lies between the two holds: 0.3 is too long and neither opens the menu nor
  // starts the shelf's clip, while 0.13 still counts.
  Hold("@monster1", 0.3f);
  EXPECT_THAT(HomeCalls(), IsEmpty());
  EXPECT_EQ(Clip(*Piece(1)), "normal");

  Hold("@monster1", 0.13f);
  EXPECT_THAT(HomeCalls(), ElementsAre("open 1"));
  Run(3);
  EXPECT_NEAR(CameraSize(), 100, 0.01);
  EXPECT_LT((CameraAt() - Vec2{0, 4 * 48 + 48}).length(), 0.01);

  Tap("20,620");
  EXPECT_THAT(HomeCalls(), ElementsAre("close"));
  EXPECT_FALSE(room().CurrentMonsterObject());
  Run(3);
  EXPECT_EQ(CameraAt(), kHome);
  EXPECT_TRUE(room().camera().MinCameraSize());
}

TEST_F(TouchTest, TheSelectionFollowsTapsAndTheArrows) {
  for (int i = 0; i < 3; ++i) AddMonster();
  Enter();
  for (int id = 1; id <= 3; ++id) {
    // The cells are (4,4), (5,3) and (6,2). The sum x + y stays 8, which puts the monsters side by
    // side on the screen, so that a tap meets the one it names.
    Monster(id).node().Get<IsoObject>()->SetPosition({3.f + id, 5.f - id, 0});
  }
  Tap("@monster1");
  Tap("@monster2");
  EXPECT_THAT(HomeCalls(), ElementsAre("open 1", "open 2"));
  EXPECT_EQ(Monster(1).motionMode(), Mode::Nomal);
  EXPECT_EQ(Monster(2).motionMode(), Mode::Answer);

  EXPECT_EQ(room().SetNextMonster(Monster(3), +1)->UserMonsterID(), 1);
  EXPECT_EQ(room().SetNextMonster(nullptr, +1), nullptr);
  // A step of -1 from monster 1 wraps round to 3. The step already selects it, so the click opens
  // no menu and the release yields a lone close.
  room().SetNextMonster(Monster(1), -1)->OnClick_RoomObject();
  room().ReleaseCurrentMonster();
  EXPECT_EQ(Monster(3).motionMode(), Mode::Nomal) << "the one stepped to is the one released";
  EXPECT_THAT(HomeCalls(), ElementsAre("close"));

  room().SetNextMonster(Monster(1), +1);
  room().RemoveMonster(Monster(2));
  EXPECT_THAT(HomeCalls(), ElementsAre("close"));
  room().RemoveMonster(Monster(1));
  EXPECT_EQ(room().SetNextMonster(nullptr, -1)->UserMonsterID(), 3);
}

TEST_F(TouchTest, FurnitureActsByItsKindAndWaitsForTheTutorial) {
  Put(kBreaker, 7, 7);
  Put(kPost, 8, 0);
  Put(kChest, 0, 7);
  Put(kCandle, 0, 0);
  world_.RegisterScene(SceneLoadManager::SceneNameGenericPanels,
                       [] { return std::unique_ptr<Node>(Make<GenericPanelManager>()); });
  SceneLoadManager::ChangeScene("TitleScene");
  WaitForScreen("TitleScene");
  Enter();
  Spawn<TimerManager>();
  const Ref<TutorialManager> tutorial = Spawn<TutorialManager>();
  // The chest is tapped last, as its panel would lie over the others. With the tutorial alive the
  // post box and the chest stay silent, while the breaker answers both times.
  const auto tap_all = [&] {
    for (const int kind : {kBreaker, kPost, kCandle, kChest}) {
      Tap("@furniture" + std::to_string(kind));
    }
    EXPECT_EQ(Clip(*Piece(1)) + Clip(*Piece(2)) + Clip(*Piece(4)), "normalnormalactive");
    Run(1);
  };

  tap_all();
  EXPECT_THAT(HomeCalls(), ElementsAre("functions"));
  EXPECT_THAT(Texts(), IsEmpty());

  tutorial->node().Destroy();
  Run(3);
  tap_all();
  EXPECT_THAT(HomeCalls(), ElementsAre("functions", "post"));
  Wait("ゆらめく燭台");
  GenericPanelManager::CloseItemListPanel();
  Run(1);
}

TEST_F(TouchTest, APieceWithoutAnActiveClipPlaysItsNormalOneAgain) {
  // The timeline has a normal sequence and no active one. Once its 8 frames are over,
  // normalized_time is at least 1; a value below 1 after the tap proves a restart.
  constexpr char kOnce[] = R"({"timelines": [{"id": 1, "linkage": "once", "parts": [{"name": "a"}],
    "sequences": [{"name": "normal", "frames": 8}]}]})";
  Put(kTable, 3, 3);
  Enter();
  Animator& drawing = *Piece(1)->node().GetInChildren<Animator>();
  drawing.SetTimeline(AnimationAsset::Decode("once", kOnce), 1,
                      [](const auto&) { return Sprite(); });
  Run(1);
  ASSERT_GE(drawing.normalized_time(), 1);
  Tap("@furniture40006");
  EXPECT_LT(drawing.normalized_time(), 1);
}

TEST_F(TouchTest, TheViewStaysInAnAreaThatShrinksAsItZoomsOut) {
  Enter();
  // At the widest view, size 312, there is no room to move, so a drag ends at kHome. At size 100
  // four long drags push the view to the corner of its area, and zooming out draws it back.
  Drag("500,300", "900,500");
  Run(3);
  EXPECT_EQ(CameraAt(), kHome);

  ZoomIn();
  EXPECT_EQ(CameraSize(), 100);
  for (int i = 0; i < 4; ++i) Drag("50,50", "1100,600");
  Run(3);
  EXPECT_EQ(CameraAt(), (Vec2{-384, 456}));

  Wheel(-10);
  Run(3);
  EXPECT_EQ(CameraSize(), 312);
  EXPECT_EQ(CameraAt(), kHome);
}

TEST_F(TouchTest, APinchZoomsByItsSpreadCentresOnTheFingersAndIsNoTap) {
  AddMonster();
  Enter();
  Stand(1, {4, 4, 0});
  // Down and up at one point would be a tap but for the pinch between them. The spread is taken
  // from the size: 312 - 112 = 200, then 200 - 30 = 170.
  Send({Event::PointerDown, {0, 0}});
  Send({Event::Pinch, {0, 0}, 112});
  Send({Event::PointerUp, {0, 0}});
  Run(3);
  EXPECT_EQ(CameraSize(), 200);
  EXPECT_THAT(HomeCalls(), IsEmpty());

  Send({Event::Pinch, {160, 0}, 30});
  Run(3);
  EXPECT_EQ(CameraSize(), 170);
  EXPECT_NEAR(CameraAt().x, 100, 0.01);

  // Following a monster, and then the view from before.
  const Vec2 view = CameraAt();
  Tap("@monster1");
  Run(3);
  EXPECT_NEAR(CameraSize(), 100, 0.01);
  Tap("20,620");
  Run(3);
  EXPECT_EQ(CameraSize(), 170);
  EXPECT_EQ(CameraAt(), view);
}

TEST_F(TouchTest, TheUiKeepsPressesFromTheRoomButNotReleases) {
  AddMonster();
  Enter();
  Stand(1, {4, 4, 0});
  Node& panel = Load(Widget().Size(200, 200).At(kCenter).Blocking(), "Panel");
  Tap(At({4.5f, 4.5f, 0.7f}));
  EXPECT_THAT(HomeCalls(), IsEmpty());

  panel.SetActive(false);
  ZoomIn();
  panel.SetActive(true);
  // The pointer is pressed beside the panel and let go on it. Were the release lost there, the
  // bare move that follows would still drag the view.
  Drag("300,320", "568,320");
  Run(3);
  const Vec2 rested = CameraAt();
  EXPECT_NE(rested, kHome);
  Send({Event::PointerMove, {300, 0}});
  Run(1);
  EXPECT_EQ(CameraAt(), rested);
  EXPECT_THAT(HomeCalls(), IsEmpty());
}

}  // namespace
}  // namespace dovra
