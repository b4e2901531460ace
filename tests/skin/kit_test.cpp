#include "skin/kit.h"

#include <gmock/gmock.h>

#include "engine/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/engine_test.h"
#include "support/gallery.h"

namespace dovra {
namespace {

using platform::Key;
using testing::ElementsAre;
using EventType = platform::InputEvent::Type;

class KitTest : public EngineTest {
 protected:
  KitTest() { Step(); }

  Gallery& gallery_ = *Load(Make<Gallery>()).Get<Gallery>();
};

TEST_F(KitTest, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileUsable) {
  Tap("決定");
  EXPECT_THAT(gallery_.events, ElementsAre("ok"));

  Drag("決定", "1,1");
  EXPECT_FALSE(CanTap("使えない"));
  gallery_.node().Get<skin::ModalFrame>()->body->SetInteractable(false);
  EXPECT_FALSE(CanTap("決定"));
  EXPECT_THAT(gallery_.events, ElementsAre("ok"));
}

TEST_F(KitTest, AHigherLayerSwallowsThePointerWhateverTheOrderOfLoading) {
  Node& below = Load(skin::Screen(Layer::Room, skin::Wash(kBlack).Blocking()), "Below");
  EXPECT_TRUE(CanTap("決定"));
  below.Get<Canvas>()->Destroy();
  below.Add<Canvas>(Layer::Cover);
  EXPECT_FALSE(CanTap("決定"));
}

TEST_F(KitTest, TogglesAndSlidersReportRealChangesAtOnce) {
  Tap("お知らせを受け取る");
  gallery_.slider_->SetValue(0.25f);
  gallery_.slider_->SetValue(0.25f);
  EXPECT_THAT(gallery_.events, ElementsAre("toggle true", "slider 0.25"));

  Drag("@slider", "1135,320");
  EXPECT_EQ(gallery_.slider_->value(), 1);
}

TEST_F(KitTest, DraggingAListScrollsItAndPressesNoRow) {
  EXPECT_FALSE(Shows("12番目"));
  Drag("2番目", "1番目");
  EXPECT_GT(gallery_.list_->position(), 0);
  Wheel(-50);
  EXPECT_FALSE(CanTap("3番目"));
  Tap("12番目");
  EXPECT_THAT(gallery_.events, ElementsAre("row 12"));
  EXPECT_EQ(world_.input().pointer().pinch, 0);
}

TEST_F(KitTest, AFieldEditsByCharacterWithinItsLimitAndEndsBeforeTheClick) {
  gallery_.name_->SetCharacterLimit(4);
  Tap("@name");
  Send({.type = EventType::Composition, .text = "どぶ"});
  EXPECT_TRUE(Shows("どぶ"));
  EXPECT_EQ(gallery_.name_->text(), "");

  Type("ドヴ\nラ😀");  // the emoji is two units, and only one is left
  PressKey(Key::Left);
  PressKey(Key::Backspace);
  PressKey(Key::Right);
  Tap("決定");
  EXPECT_THAT(gallery_.events, ElementsAre("change ドヴラ", "change ドラ", "end ドラ", "ok"));
}

TEST_F(KitTest, AChangeListenerMayRewriteTheText) {
  ui::InputField& memo = *gallery_.memo_;
  memo.on_value_changed.Add(Bind(&memo, [&](std::string text) {
    std::erase(text, '-');
    memo.SetText(text);
  }));
  Tap("@memo");
  Type("a-b-");
  PressKey(Key::Enter);
  Type("c");
  EXPECT_EQ(memo.text(), "ab\nc");

  PressKey(Key::Home);
  for (const char* typed : {"x", "-", "y"}) Type(typed);
  EXPECT_EQ(memo.text(), "xyab\nc");
}

TEST_F(KitTest, ACoverKeepsTheKeysFromAFieldAndTheBarsRoundTheCanvasTakeNothing) {
  Tap("@name");
  Node& cover = Load(skin::Screen(Layer::Cover, skin::Wash(kBlack).Blocking()), "Cover");
  Type("a");
  const Vec2 bar{0, platform::kCanvasSize.y};
  Send({EventType::Wheel, bar, 1});
  EXPECT_EQ(world_.input().pointer().pinch, 0);
  Send({EventType::PointerDown, bar});
  EXPECT_FALSE(world_.input().pointer().held);

  cover.Destroy();
  Type("b");
  EXPECT_EQ(gallery_.name_->text(), "b");
}

TEST_F(KitTest, AStillFrameLaysOutNoText) {
  platform::DrawList list;
  world_.Draw(list, 1);
  const long layouts = TextLayout::made_count();
  Step();
  world_.Draw(list, 1);
  EXPECT_EQ(TextLayout::made_count(), layouts);
}

TEST_F(KitTest, AMoneyDisplayShowsWhatItFollowsAtOnceAndAfterEachChangeUntilItIsGone) {
  Signal<> changed;
  int amount = 1234567;
  Node& node = Load(Make<MoneyDisplay>("zec"), "Money");
  const Ref<ui::Text> text = node.GetInChildren<ui::Text>();
  node.Get<MoneyDisplay>()->Follow(changed, [&] { return amount; });
  EXPECT_EQ(text->text(), "1,234,567");
  amount = -5;
  changed.Fire();
  EXPECT_EQ(text->text(), "-5");

  world_.UnloadScene("Money");
  Step();
  amount = 7;
  changed.Fire();  // reaches no one
}

}  // namespace
}  // namespace dovra
