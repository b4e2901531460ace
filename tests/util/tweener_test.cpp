/*
 * Plays tweens in a world stepped at 30 frames a second and checks values, frame numbers and
 * activity. Tween and Prop describe changes to a node, Serial and Parallel combine them, and
 * TwPlay or TweenExec starts them. The callbacks note the frame they run in, so timing can be
 * compared exactly. The tests also stop lists halfway, play them again and take their targets
 * away.
 */
#include "util/tweener.h"

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "platform/log.h"
#include "skin/kit.h"
#include "support/engine_test.h"

namespace dovra {
namespace {

using namespace Tweener;
using testing::ElementsAre;
using testing::IsEmpty;

class TweenerTest : public EngineTest {
 protected:
  // Notes the frame in which it is called.
  Action Mark() {
    return Unowned([this] { marks_.push_back(FrameCount()); });
  }
  // Shows four frames, and reaches its end in the fifth.
  TweenSetter Short(TweenTarget target) { return Tween(std::move(target), 0.11f, Ease::Line); }

  Ref<Node> node_ = Load(Widget().Size(10, 10));
  std::vector<long> marks_;
};

TEST_F(TweenerTest, GoesFromTheValuesAtPlayTimeExactlyToItsTarget) {
  const TweenSetter setter = Tween(node_, 0.25f, Ease::Line).TwAnchorY(-75).TwCallBack(Mark());
  // Moved after the tween was described, so x stays 7 only if the start is read when it is played.
  node_->SetAnchoredPosition({7, 0});
  node_->SetActive(false);
  setter.TwPlay();
  EXPECT_TRUE(node_->active());
  EXPECT_EQ(node_->anchored_position(), (Vec2{7, 0}));
  Step(7);
  // Seven of the 7.5 frames in 0.25 seconds have passed: -75 x 7 / 7.5 = -70. The eighth frame
  // goes past the end and sets the target exactly.
  EXPECT_NEAR(node_->anchored_position().y, -70, 0.01);
  Step();
  EXPECT_EQ(node_->anchored_position(), (Vec2{7, -75}));
  EXPECT_THAT(marks_, ElementsAre(8));
}

TEST_F(TweenerTest, PropSetsEveryPropertyAtOnceAndAddsWhatItNeeds) {
  node_->SetAnchors(kRight, kRight);
  Prop(node_)
      .TwXY(5)
      .TwScaleX(2)
      .TwSizeY(30)
      .TwAlpha(1.5f)
      .TwImageColorG(2)
      .TwImageAlpha(-1)
      .TwPlay();
  EXPECT_EQ(node_->local_position(), (Vec2{5, 5}));
  EXPECT_EQ(node_->scale(), (Vec2{2, 1}));
  EXPECT_EQ(node_->size(), (Vec2{10, 30}));
  // The node had neither a group nor an image, so both were added. The alphas are limited to 0 and
  // 1, while the green of 2 is kept.
  EXPECT_EQ(node_->Get<ui::Group>()->alpha(), 1);
  EXPECT_EQ(node_->Get<ui::Image>()->color(), (Color{1, 2, 1, 0}));
}

TEST_F(TweenerTest, ASizeHoldsInsideARow) {
  Ref<Node> cell;
  Load(skin::Row(Widget().Size(10, 10).Into(cell)));
  Short(cell).TwSizeX(50).TwPlay();
  Run(1);
  // The row must not lay the cell out at its old width again.
  EXPECT_EQ(cell->size(), (Vec2{50, 10}));
}

TEST_F(TweenerTest, ATurnTakesTheShortWay) {
  node_->SetRotation({0, 0, 10});
  Tween(node_, 1, Ease::Line).TwRotateZ(350).TwPlay();
  Step(15);
  // From 10 to 350 the short way is 20 back, not 340 forward, so half the time leads to 0.
  EXPECT_NEAR(node_->rotation().z, 0, 0.01);
}

TEST_F(TweenerTest, EveryElementOfAListTakesAFrameMore) {
  Serial(Func(Mark()), Tweener::Wait(0), Func(Mark()), Short(node_).TwX(1).TwCallBack(Mark()),
         Func(Mark()), Parallel(Tweener::Wait(0.5f), Short(node_)), Func(Mark()))
      .TwPlay();
  Run(2);
  // The parallel part lasts as long as its longest member, 0.5 seconds or 15 frames. The other 5
  // of the 20 frames between 12 and 32 are spent on passing from element to element.
  EXPECT_THAT(marks_, ElementsAre(0, 4, 10, 12, 32));
}

TEST_F(TweenerTest, AStoppedListStaysWhereItIsAndCanBePlayedAgain) {
  const TweensList list = Serial(Parallel(Short(node_).TwX(110).TwCallBack(Mark())));
  list.TwPlay();
  Step(2);
  StopTween(list);
  Run(1);
  // 110 in 0.11 seconds is 33.33 a frame, so two frames give 66.67. The stop neither jumps to the
  // end nor calls back.
  EXPECT_NEAR(node_->local_position().x, 66.67, 0.01);
  EXPECT_THAT(marks_, IsEmpty());

  // The second run begins at 66.67, where the first one stopped.
  list.TwPlay();
  Run(1);
  EXPECT_EQ(node_->local_position().x, 110);
}

TEST_F(TweenerTest, AStepWakesItsTargetWhenItStartsButTweenExecOnlyAtItsEnd) {
  Node& area = Load(skin::Area(Widget("listed"), Widget("exec"), Widget("prop")), "Other");
  for (const auto& child : area.children()) child->SetActive(false);
  const auto active = [&](const char* name) { return area.Find(name)->active(); };
  Serial(Tweener::Wait(0.2f), Short(area.Find("listed")).TwX(5)).TwPlay();
  const Ref<Component> runner = Spawn<Component>();
  runner->StartTask(TweenExec(Short(area.Find("exec")).TwX(5)));
  runner->StartTask(TweenExec(Serial(Prop(area.Find("prop")).TwY(3))));
  // Already awake before a frame has passed, since Prop takes effect as soon as the task starts.
  EXPECT_TRUE(active("prop"));
  Step(3);
  // The wait of 0.2 seconds is 6 frames, and the tween under TweenExec has not yet reached its end
  // in the fifth.
  EXPECT_FALSE(active("listed") || active("exec"));
  Step(5);
  EXPECT_TRUE(active("listed"));
  EXPECT_TRUE(active("exec"));
  EXPECT_EQ(area.Find("exec")->local_position(), (Vec2{5, 0}));
}

TEST_F(TweenerTest, TweenExecEndsWithItsCallersTask) {
  const TaskHandle task = Spawn<Component>()->StartTask(TweenExec(Serial(Short(node_).TwX(110))));
  Step();
  task.Stop();
  Run(1);
  // Stopping the calling task also stops the list inside it, after one frame of 33.33.
  EXPECT_NEAR(node_->local_position().x, 33.33, 0.01);
}

TEST_F(TweenerTest, AListOutlivesTheSceneOfItsTargets) {
  std::vector<std::string> log;
  const auto subscription =
      SubscribeToLog([&](const LogLine& line) { log.push_back(line.message); });
  Serial(Short(node_).TwAlpha(0).TwCallBack(Mark()), Prop(node_).TwX(1), Func(Mark())).TwPlay();
  Step();
  // Destroys the node during the first tween. The list itself goes on without a target, logs that
  // once and still makes one mark.
  world_.UnloadScene("Test");
  Run(1);
  EXPECT_EQ(marks_.size(), 1u);
  EXPECT_THAT(log, ElementsAre("Twenner does not have an effective target."));
}

}  // namespace
}  // namespace dovra
