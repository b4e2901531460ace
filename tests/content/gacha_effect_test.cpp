/*
 * Drives the animator of the gacha effect by its triggers and parameters and checks which sequence
 * plays and when it ends. The fixture binds the asset from the bundle to a node and counts the
 * exit events in ends_. A pass sets Wait, then the parameters, then ReStart; the build-up gives
 * way to the open sequence by itself or at a Skip.
 */
#include "engine/animation/animator.h"
#include "engine/bundle/bind_animation.h"
#include "engine/bundle/bundle.h"
#include "platform/files.h"
#include "support/engine_test.h"

namespace dovra {
namespace {

// The sample bundle of the gacha's draw effect, as the build packs it.
class GachaEffectTest : public EngineTest {
 protected:
  GachaEffectTest() {
    const auto asset = bundle_.Load<AnimationAsset>("GachaEffect");
    Node& node = Load(Widget().At(kCenter));
    // A fatal assertion cannot be used in a constructor, so animator_ stays null and the test
    // checks it first.
    if (!asset || !BindAnimation(node, bundle_, asset, asset->timelines.front().id)) return;
    animator_ = node.Get<Animator>().get();
    animator_->on_frame_event.Add(Unowned([&](const std::vector<std::string>& texts, Animator&) {
      for (const std::string& text : texts) ends_ += text == "OnExitAnmation_GachaEffect";
    }));
  }

  Bundle bundle_{"gachaeffect", platform::ReadFile(DOVRA_CONTENT_DIR "/bundles/gachaeffect")};
  Animator* animator_ = nullptr;
  int ends_ = 0;
};

TEST_F(GachaEffectTest, EachTierBuildsUpForLongerThanTheSkipWaitsAndOpensItsKind) {
  ASSERT_TRUE(animator_);
  Animator& effect = *animator_;
  EXPECT_TRUE(effect.Bounds().empty()) << "waiting shows nothing";
  for (const char* sprite : {"end_monster", "end_item"}) {
    EXPECT_TRUE(bundle_.Load<Sprite>(sprite)) << sprite;
  }
  struct Case {
    bool egg;
    int rarity;
    bool upper;
    std::string_view build_up, open;
  };
  // With isUpper set, the build-up is the upper one and the gold sequence opens: an egg of rarity
  // 5 ends in rainbow without the flag and in gold with it.
  for (const Case& test : std::initializer_list<Case>{
           {true, 1, false, "egg_plain", "open_egg_plain"},
           {true, 3, false, "egg_silver", "open_egg_silver"},
           {true, 4, false, "egg_gold", "open_egg_gold"},
           {true, 5, false, "egg_rainbow", "open_egg_rainbow"},
           {true, 5, true, "egg_upper", "open_egg_gold"},
           {false, 0, false, "item_plain", "open_item_plain"},
           {false, 3, false, "item_silver", "open_item_silver"},
           {false, 4, true, "item_upper", "open_item_gold"},
           {false, 5, false, "item_rainbow", "open_item_rainbow"},
       }) {
    SCOPED_TRACE(test.build_up);
    effect.SetTrigger("Wait");
    effect.SetBool("isEgg", test.egg);
    effect.SetBool("isUpper", test.upper);
    effect.SetInteger("Rarity", test.rarity);
    effect.SetTrigger("ReStart");
    EXPECT_EQ(effect.sequence_name(), test.build_up);
    Run(3.2f);
    EXPECT_EQ(effect.sequence_name(), test.build_up) << "the skip frame comes 3 s after the start";
    EXPECT_FALSE(effect.Bounds().empty());
    ends_ = 0;
    // By now 6.2 s have passed since the start, enough for the build-up to finish and the open
    // sequence to send its one exit event.
    Run(3);
    EXPECT_EQ(effect.sequence_name(), test.open);
    EXPECT_EQ(ends_, 1);

    // The second pass keeps the parameters. The counter is not reset either, so the 2 below is one
    // end for each pass.
    effect.SetTrigger("Wait");
    effect.SetTrigger("ReStart");
    Run(1);
    effect.SetTrigger("Skip");
    EXPECT_EQ(effect.sequence_name(), test.open);
    Run(3);
    effect.SetTrigger("Skip");
    Run(3);
    EXPECT_EQ(ends_, 2) << "a skip in the open sequence does not start it again";
  }
}

}  // namespace
}  // namespace dovra
