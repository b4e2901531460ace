#include "engine/animation/animator.h"
#include "support/content_test.h"

namespace dovra {
namespace {

class GachaEffectTest : public ContentTest {
 protected:
  GachaEffectTest() {
    DownloadContent();
    Await(bundles_->LoadGachaEffect(Unowned([&](std::unique_ptr<Node> effect) {
      if (effect) effect_ = &Load(Widget().At(kCenter)).AddChild(std::move(effect));
    })));
    animator_ = effect_ ? effect_->Get<Animator>().get() : nullptr;
    if (!animator_) return;
    animator_->on_frame_event.Add(Unowned([&](const std::vector<std::string>& texts, Animator&) {
      for (const std::string& text : texts) ends_ += text == "OnExitAnmation_GachaEffect";
    }));
  }

  Node* effect_ = nullptr;
  Animator* animator_ = nullptr;
  int ends_ = 0;
};

TEST_F(GachaEffectTest, EachTierBuildsUpForLongerThanTheSkipWaitsAndOpensItsKind) {
  ASSERT_TRUE(animator_);
  Animator& effect = *animator_;
  EXPECT_TRUE(effect.Bounds().empty()) << "waiting shows nothing";
  struct Case {
    bool egg;
    int rarity;
    bool upper;
    std::string_view build_up, open;
  };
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
    Run(3);
    EXPECT_EQ(effect.sequence_name(), test.open);
    EXPECT_EQ(ends_, 1);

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
