/*
 * Checks how monsters are given rooms and cells, how they rest, walk and react, and which pose and
 * voice they show. Most tests add monsters to the store, enter the house and then let frames run,
 * reading motion mode, clip and position from the room's objects. Times are counted in frames, 30
 * to the second: a rest is 150 frames and a step to the next cell 90. Walking depends on two marks
 * on each floor cell, invasion where furniture stands and moveFlg where a monster has reserved it.
 */
#include <set>

#include "engine/effects/particle_emitter.h"
#include "room/room_test.h"
#include "util/pauser.h"

namespace dovra {
namespace {

using Mode = MonsterObject::MotionMode;

class MonsterTest : public RoomTest {
 protected:
  // Runs frames until the condition holds and returns how many passed, so calls in a row measure
  // one phase after another.
  int FramesUntil(const std::function<bool()>& done) {
    const long start = FrameCount();
    WaitUntil("the monster", done);
    return static_cast<int>(FrameCount() - start);
  }
  int FramesUntil(Mode mode) {
    return FramesUntil([&] { return Monster(1).motionMode() == mode; });
  }
  std::string Emotion(int id) {
    return Clip(*Monster(id).node().Find("monsterEmotion")->Get<Animator>());
  }
  int Particles(int id) {
    const Ref<ParticleEmitter> emitter = Monster(id).node().GetInChildren<ParticleEmitter>();
    return emitter ? emitter->particle_count() : 0;
  }
  // Counts over the nine by nine floor, with i = 80 as cell 8,8. A monster holds one cell, even in
  // mid-step.
  int ReservedCells() {
    int reserved = 0;
    for (int i = 0; i < 81; ++i) reserved += rooms().GetPosNode(i % 9, i / 9, 0)->moveFlg;
    return reserved;
  }
};

TEST_F(MonsterTest, TheHouseShowsTenToARoomAndMastersInTheirOwn) {
  AddMonster(3).summon = false;
  house_.exploration_data->push_back(std::make_shared<trn::ExplorationData>());
  house_.exploration_data->back()->user_monster_id = AddMonster(5).user_monster_id;
  // These are ids 3 to 13. Id 1 is not summoned and id 2 is away exploring, so eleven are left for
  // ten places and id 13 stays out. Species 5 is still listed, though its only monster is away.
  for (int i = 0; i < 11; ++i) AddMonster(i % 2 ? 7 : 3);
  Enter();
  EXPECT_THAT(MonsterManager::GetMonsterSpeciesList(), ElementsAre(3, 5, 7));
  EXPECT_EQ(room().monsterObjects().size(), 10);
  for (const int absent : {1, 2, 13}) EXPECT_FALSE(room().FindMonsterObject(absent)) << absent;

  // Monster 1 becomes the master of room 2, so it is refused in the room shown and its stay room
  // is 2. The added room also gives monster 13 a place.
  AddRoom({1, 0, 0}).user_monster_id = 1;
  Enter();
  EXPECT_NE(MonsterManager::instance()->GetMonsterStayRoomID(13), 0);
  EXPECT_FALSE(room().AddMonster(store_->GetMonsterData(1)));
  EXPECT_EQ(MonsterManager::instance()->GetMonsterStayRoomID(1), 2);
}

TEST_F(MonsterTest, RestsThenWalksThreeSecondsToTheCell) {
  // Only the cells the condition accepts stay free. With two of them, each walk must lead to the
  // other cell.
  FillFloor([](int x, int y) { return x == 0 && y < 2; });
  AddMonster();
  Enter();
  FramesUntil(Mode::Move);
  // The first walk may go either way. Waiting for a rest at y = 1 fixes the next one as the walk
  // to 0,0.
  WaitUntil("a rest at the far cell",
            [&] { return Monster(1).position().y == 1 && Monster(1).motionMode() == Mode::Nomal; });
  EXPECT_EQ(FramesUntil(Mode::Move), 150 + 1 + 1);
  const Node& body = *Monster(1).node().Find("charMovieClip");
  EXPECT_EQ(Clip(Monster(1)), "walk_front");
  EXPECT_EQ(body.scale(), (Vec2{-0.5f, 0.5f}));
  EXPECT_EQ(FramesUntil(Mode::Nomal), 90 + 1);
  EXPECT_EQ(Monster(1).position(), (Vec3{0, 0, 0}));

  FramesUntil(Mode::Move);
  EXPECT_EQ(Clip(Monster(1)), "walk_back");
  EXPECT_EQ(body.scale(), (Vec2{0.5f, 0.5f}));

  // A tap or a modal panel stops it in mid-step, and it goes on from there.
  Run(1);
  // One second, or 30 of the 90 frames, has been walked here. Neither the pause nor the answer
  // uses up any of the step, so 60 frames are left after the release and a full rest.
  const Vec3 stopped = Monster(1).position();
  Pauser::Pause();
  Run(1);
  Pauser::Resume();
  Monster(1).OnClick_RoomObject();
  Run(10);
  EXPECT_EQ(Clip(Monster(1)), "answer");
  Monster(1).ReleaseMonster();
  EXPECT_EQ(FramesUntil([&] { return Monster(1).position() != stopped; }), 150 + 1);
  EXPECT_EQ(FramesUntil(Mode::Nomal), 60);
}

TEST_F(MonsterTest, WalksRoundFurnitureAndIsDrawnOnTheRightSideOfIt) {
  Put(kShelf, 4, 3);
  Put(kBed, 0, 6);
  Put(kRug, 2, 2);
  for (int i = 1; i <= 8; ++i) AddMonster(i);
  Enter();

  std::set<bool> sides;
  for (int sample = 0; sample < 300; ++sample) {
    // Eleven frames share no factor with a step of 90 or a rest of 150, so the samples fall at
    // changing points of a walk.
    Step(11);
    std::vector<const Node*> drawn;
    VisitGraphics(
        {}, [&](ui::Graphic& graphic, const ViewState&) { drawn.push_back(&graphic.node()); });
    // A higher rank is drawn later, and so on top.
    const auto rank = [&](const Component& object) {
      return std::ranges::find(drawn, &object.node().GetInChildren<Animator>()->node());
    };
    for (const Ref<MonsterObject>& monster : room().monsterObjects()) {
      const Vec3 at = monster->position();
      // In mid-step a monster touches two cells, and the nudges look at both: x = 2.5 gives 2.51
      // and 3.49. At rest on 2 they give 2.01 and 2.99, the same cell.
      for (const float nudge : {0.01f, 0.99f}) {
        ASSERT_FALSE(rooms().GetPosNode(at.x + nudge, at.y + nudge, 0)->invasion);
      }
      ASSERT_TRUE(rank(*monster) > rank(*Piece(3)));
      // The shelf fills 4,3 and 4,4, so this picks monsters in the columns right beside it.
      const bool passes_shelf = std::abs(at.x - 4) == 1 && at.y >= 3 && at.y <= 4;
      if (!passes_shelf) continue;
      const bool in_front = at.x < 4;
      ASSERT_EQ(rank(*monster) > rank(*Piece(1)), in_front) << at.x << "," << at.y;
      sides.insert(in_front);
    }
    ASSERT_EQ(ReservedCells(), 8);
  }
  // Without a monster seen on each side, the order checks above could have passed untested.
  EXPECT_EQ(sides.size(), 2);
}

TEST_F(MonsterTest, FindsAPlaceInTheFullestRoomAndGivesItUpOnLeaving) {
  // Leaves ten cells free, nine in row 3 and one at 4,2, for ten monsters. After each removal only
  // the cell just given up is open, and the monster put back must find it.
  FillFloor([](int x, int y) { return y == 3 || (x == 4 && y == 2); });
  for (int i = 0; i < 10; ++i) AddMonster();
  Enter();
  for (int round = 0; round < 30; ++round) {
    const int id = round % 10 + 1;
    room().RemoveMonster(room().FindMonsterObject(id));
    ASSERT_EQ(ReservedCells(), 9);
    ASSERT_TRUE(room().AddMonster(store_->GetMonsterData(id)));
    ASSERT_EQ(ReservedCells(), 10);
  }

  // With no cell left at all it shares one.
  room().RemoveMonster(room().FindMonsterObject(1));
  // The one cell still open is marked as taken by furniture.
  rooms().GetRoomData()->FindPlaceToStand().invasion = true;
  ASSERT_TRUE(room().AddMonster(store_->GetMonsterData(1)));
  EXPECT_FALSE(rooms().GetPosNode(Monster(1).position().x, Monster(1).position().y, 0)->invasion);
  // Six seconds outlast the five of a rest, so the monsters also reach the point of looking for a
  // way with no free cell.
  Run(6);
}

TEST_F(MonsterTest, TheWorstTroubleSetsThePose) {
  trn::MonsterData& monster = AddMonster();
  Enter();
  // The release makes the monster choose its pose anew from the data. Each trouble below is added
  // to the earlier ones, so a changed pose shows that the new one outranks them.
  const auto pose = [&] {
    Monster(1).ReleaseMonster();
    return Clip(Monster(1)) + " " + Emotion(1);
  };
  monster.mood = 11;
  EXPECT_EQ(pose(), "nomal_front EmotionNomal");
  monster.mood = 10;
  EXPECT_EQ(pose(), "sulky EmotionAnger");
  store_->GetPlayerData()->max_map = 0;
  EXPECT_EQ(pose(), "laziness EmotionLack");
  monster.satiety = 0;
  EXPECT_EQ(pose(), "down EmotopnHunger");
  monster.injury_mode = ConstSetting::MonsterCondition::SlightInjury;
  EXPECT_EQ(pose(), "injury EmotionInjury");

  Monster(1).OnClick_RoomObject();
  EXPECT_EQ(Clip(Monster(1)), "injury");
  EXPECT_TRUE(Logged("M001_LIFE016"));
}

TEST_F(MonsterTest, AStarvingMonsterLiesStillUntilItHasEaten) {
  trn::MonsterData& monster = AddMonster();
  monster.satiety = 0;
  Enter();
  const Vec3 start = Monster(1).position();
  // Raising the value alone does not get it up, even over ten seconds, which is twice a rest. The
  // meal does.
  monster.satiety = 30;
  Run(10);
  EXPECT_EQ(Monster(1).position(), start);

  Monster(1).ActionMealMonster(MonsterManager::EffectType::Eat);
  Run(1);
  EXPECT_EQ(Clip(Monster(1)), "eats");
  EXPECT_GT(Particles(1), 0);
  // One second of eating has already run, so the whole meal takes about five.
  EXPECT_NEAR(FramesUntil(Mode::Nomal), 4 * 30, 2);
  EXPECT_NEAR(FramesUntil(Mode::Move), 150, 2);
}

TEST_F(MonsterTest, ALaterReactionIsNotCutShortByAnEarlierOne) {
  AddMonster();
  Enter();
  Monster(1).ActionMealMonster(MonsterManager::EffectType::MonsterTap);
  EXPECT_EQ(Particles(1), 0);
  // Pauses of four seconds let a later reaction run on past the time an earlier one began to count
  // from, so an ending left over from the earlier one would change the clip.
  Run(4);
  Monster(1).ActionPlayMonster();
  Run(4);
  EXPECT_EQ(Clip(Monster(1)), "play");
  Monster(1).OnClick_RoomObject();
  Run(4);
  EXPECT_EQ(Clip(Monster(1)), "answer");

  MonsterObject& gone = Monster(1);
  room().RemoveMonster(gone);
  // No frame has run since the removal, and the calls go through a reference taken before it. The
  // removed monster then gives 0 as its id.
  gone.ActionPlayMonster();
  gone.ReleaseMonster();
  EXPECT_EQ(gone.UserMonsterID(), 0);
}

TEST_F(MonsterTest, OneSpeciesHasAnotherVoiceForEverySeventhAnswer) {
  AddMonster(ConstSetting::MonsterSpeciesID::Bushido);
  Enter();
  std::vector<int> other_voice;
  int answer = 0;
  const auto listening = SubscribeToLog([&](const LogLine& line) {
    if (line.message.ends_with("M005_OT001")) other_voice.push_back(answer);
  });
  // The count goes up before the test, so the answers are 1 to 16. The other voice comes at 8 and
  // then seven later, at 15.
  while (++answer <= 16) {
    // No time passes between the taps, so the voice of the last answer is stopped before the next
    // one.
    Sounds::StopVIC();
    Monster(1).OnClick_RoomObject();
  }
  EXPECT_THAT(other_voice, ElementsAre(8, 15));
}

}  // namespace
}  // namespace dovra
