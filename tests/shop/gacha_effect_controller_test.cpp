#include "shop/gacha/gacha_effect_controller.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "skin/kit.h"
#include "support/engine_test.h"

namespace dovra {
namespace {

// A reveal of four seconds for eggs, one of five for cards, and the opening that a skip jumps to;
// each ends on the event.
constexpr char kEffect[] = R"({"timelines": [{"id": 1, "linkage": "GachaEffect",
  "parts": [{"name": "card", "sprite": "slot"}, {"name": "item", "sprite": "slot"}],
  "sequences": [
    {"name": "wait", "frames": 8, "loop": true},
    {"name": "egg", "frames": 64, "events": {"64": ["OnExitAnmation_GachaEffect"]}},
    {"name": "card", "frames": 80, "events": {"80": ["OnExitAnmation_GachaEffect"]}},
    {"name": "open", "frames": 8, "events": {"8": ["OnExitAnmation_GachaEffect"]}}],
  "transitions": [
    {"from": "wait", "trigger": "ReStart", "when": {"isEgg": true}, "to": "egg"},
    {"from": "wait", "trigger": "ReStart", "to": "card"},
    {"from": "*", "trigger": "Skip", "to": "open"},
    {"from": "*", "trigger": "Wait", "to": "wait"}]}]})";

Sprite Svg(const std::string& name) {
  return Sprite::Decode(name, R"(<svg width="40" height="40"/>)");
}

class GachaEffectControllerTest : public EngineTest {
 protected:
  GachaEffectControllerTest() {
    Node& effect = Load(skin::Area().Fill());
    effect.Add<Animator>().SetTimeline(AnimationAsset::Decode("GachaEffect", kEffect), 1,
                                       [](const std::string& name) { return Svg(name); });
    controller_ = GachaEffectController::Attach(effect, end_monster_, end_item_);
    animator_ = effect.Get<Animator>();
    Step();
  }

  void Start(bool monster, Sprite picture = {}) {
    controller_->StartGachaEffect(monster, monster, false, 4, std::move(picture),
                                  Unowned([this](bool end) { ends_.push_back(end); }));
  }
  bool Offers(const std::string& button) const { return CanTap("@" + button); }
  Sprite EndSprite() const {
    return controller_->node().Find("endImage")->Get<ui::Image>()->sprite();
  }

  Sprite end_monster_ = Svg("end_monster");
  Sprite end_item_ = Svg("end_item");
  Ref<GachaEffectController> controller_;
  Ref<Animator> animator_;
  std::vector<bool> ends_;
};

// Behind the screen while it waits and for the first seconds of a reveal; above it while a frame is
// offered; back behind once the result is closed.
TEST_F(GachaEffectControllerTest, AResultGoesThroughTheSkipAndEndFrames) {
  EXPECT_EQ(animator_->sequence_name(), "wait");
  controller_->StartGachaEffect(true, true, true, 5, Svg("face"),
                                Unowned([this](bool end) { ends_.push_back(end); }));
  EXPECT_TRUE(animator_->GetBool("isEgg"));
  EXPECT_TRUE(animator_->GetBool("isMonster"));
  EXPECT_TRUE(animator_->GetBool("isUpper"));
  EXPECT_EQ(animator_->GetInteger("Rarity"), 5);
  EXPECT_EQ(animator_->sequence_name(), "egg");

  Run(2.9f);
  EXPECT_FALSE(Offers("skipButton"));
  EXPECT_EQ(controller_->depth(), GachaEffectController::kDepthBehind);
  Run(0.2f);
  EXPECT_TRUE(Offers("skipButton"));
  EXPECT_TRUE(Offers("skipAllButton"));
  EXPECT_EQ(controller_->depth(), GachaEffectController::kDepthAbove);

  Tap("@skipButton");
  EXPECT_EQ(animator_->sequence_name(), "open");
  EXPECT_FALSE(Offers("skipButton"));
  Tap("@closeEffectButton");
  EXPECT_EQ(EndSprite(), end_monster_);
  EXPECT_EQ(ends_, std::vector<bool>{false});
  EXPECT_FALSE(Offers("closeEffectButton"));
  EXPECT_EQ(controller_->depth(), GachaEffectController::kDepthBehind);
  EXPECT_EQ(animator_->sequence_name(), "wait");

  // An item plays its card to the end, whose frame then also ends the whole draw.
  Start(false);
  EXPECT_FALSE(animator_->GetBool("isMonster"));
  EXPECT_EQ(animator_->sequence_name(), "card");
  Tap("@endSkipAllButton");
  EXPECT_EQ(EndSprite(), end_item_);
  EXPECT_EQ(ends_, (std::vector<bool>{false, true}));
  EXPECT_EQ(controller_->depth(), GachaEffectController::kDepthBehind);
}

// Skipping all while the reveal still plays ends the draw there and then.
TEST_F(GachaEffectControllerTest, SkippingAllDuringTheRevealEndsTheDrawAtOnce) {
  Start(true);
  Tap("@skipAllButton");
  EXPECT_EQ(ends_, std::vector<bool>{true});
  EXPECT_EQ(animator_->sequence_name(), "wait");
  EXPECT_FALSE(Offers("skipButton"));
  EXPECT_EQ(controller_->depth(), GachaEffectController::kDepthBehind);
  // Nothing is heard of it again.
  Run(5);
  EXPECT_EQ(ends_, std::vector<bool>{true});
}

// A result without a picture shows both slots empty, even after one that had its picture.
TEST_F(GachaEffectControllerTest, AResultWithoutAPictureLeavesBothSlotsEmpty) {
  Start(true, Svg("face"));
  EXPECT_FALSE(animator_->Bounds().empty());
  Start(false);
  EXPECT_TRUE(animator_->Bounds().empty());
}

// The offer of the skip frame is not taken back: a result closed within three seconds of its start
// lets the next one's skip frame come early.
TEST_F(GachaEffectControllerTest, AQuickCloseBringsTheNextSkipFrameEarly) {
  Start(false);
  Run(1);
  controller_->OnExitAnmation_GachaEffect();
  Tap("@closeEffectButton");
  Start(false);
  Run(1.5f);
  EXPECT_FALSE(Offers("skipButton"));
  Run(0.6f);
  EXPECT_TRUE(Offers("skipButton"));
}

// An effect that cannot reveal, such as a download without its sequences: the skip does nothing
// there, so the frame stays and skipping all ends the draw.
TEST_F(GachaEffectControllerTest, ASkipThatTheRevealCannotTakeKeepsTheWayOut) {
  animator_->SetTimeline(
      AnimationAsset::Decode("GachaEffect", R"({"timelines": [{"id": 1, "linkage": "GachaEffect",
        "parts": [{"name": "card", "sprite": "slot"}], "sequences": [{"name": "still", "frames": 1}]}]})"),
      1, [](const std::string& name) { return Svg(name); });
  Start(true);
  Tap("@skipButton");
  EXPECT_TRUE(Offers("skipAllButton"));
  Tap("@skipAllButton");
  EXPECT_EQ(ends_, std::vector<bool>{true});
}

}  // namespace
}  // namespace dovra
