/*
 * Drives the skin kit's widgets as a player would, with taps, drags, typed text and passing
 * frames, and compares what the gallery writes to its event list with what is expected. One
 * fixture loads the gallery and steps once; the other also turns to the next page and empties the
 * list. Events pile up in order through a test, so an expected list covers everything since the
 * last clear, and a report too many fails as surely as a missing one. A few tests load a node of
 * their own beside the gallery, and the last one checks drawn pixels in a small window.
 */
#include "skin/kit.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

#include "engine/input.h"
#include "engine/ui/countdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/zoom_view.h"
#include "engine/view.h"
#include "engine/world.h"
#include "platform/unicode.h"
#include "platform/window.h"
#include "skin/radar_chart.h"
#include "support/engine_test.h"
#include "support/gallery.h"
#include "support/test_device.h"
#include "util/simple_buttons.h"

namespace dovra {
namespace {

using platform::Key;
using testing::ElementsAre;
using testing::IsEmpty;
using EventType = platform::InputEvent::Type;

class KitTest : public EngineTest {
 protected:
  // The initializer of gallery_ runs before this body, so the step already includes the loaded
  // gallery.
  KitTest() { Step(); }

  // Compares addresses, so only this very field counts; a null focus equals no field and gives
  // false.
  bool Focused(const ui::InputField& field) { return world_.input().focus().get() == &field; }

  // A plain reference to the component inside the loaded scene, so it is good only while that
  // scene stays loaded.
  Gallery& gallery_ = *Load(Make<Gallery>()).Get<Gallery>();
};

// The newer pieces, on the gallery's second page.
class KitPageTest : public KitTest {
 protected:
  // The base constructor has loaded the gallery and stepped by now, so there is a button to tap.
  // The clear comes last, to keep anything the page turn reports out of the expected lists.
  KitPageTest() {
    Tap("次のページ");
    gallery_.events.clear();
  }
};

TEST_F(KitTest, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileUsable) {
  Tap("決定");
  EXPECT_THAT(gallery_.events, ElementsAre("ok"));

  // Pressed on the button but released in the corner, so the list below must still hold a single
  // "ok".
  Drag("決定", "1,1");
  EXPECT_FALSE(CanTap("使えない"));
  // Only the body around the button is switched off, so the button has to take its state from its
  // parent.
  gallery_.node().Get<skin::ModalFrame>()->body->SetInteractable(false);
  EXPECT_FALSE(CanTap("決定"));
  EXPECT_THAT(gallery_.events, ElementsAre("ok"));
}

// The window script taps the points that `where` gives, from the top left of the canvas.
TEST_F(KitTest, WhereGivesThePointThatATapPresses) {
  const Vec2 point = Where("@ok");
  EXPECT_GT(point.y, 320);  // the button sits low, so a point counted from the bottom would miss
  Tap(fmt::format("{:.0f},{:.0f}", point.x, point.y));
  EXPECT_THAT(gallery_.events, ElementsAre("ok"));
}

TEST_F(KitTest, AHigherLayerSwallowsThePointerWhateverTheOrderOfLoading) {
  // Loaded after the gallery and blocking, yet on the Room layer, so the gallery's button stays
  // within reach.
  Node& below = Load(skin::Screen(Layer::Room, skin::Wash(kBlack).Blocking()), "Below");
  EXPECT_TRUE(CanTap("決定"));
  below.Get<Canvas>()->Destroy();
  // Only the layer changes here, not the order of loading, so the lost tap is due to the layer
  // alone.
  below.Add<Canvas>(Layer::Cover);
  EXPECT_FALSE(CanTap("決定"));
}

TEST_F(KitTest, TogglesAndSlidersReportRealChangesAtOnce) {
  Tap("お知らせを受け取る");
  gallery_.slider_->SetValue(0.25f);
  // The same value again is no change: the list below has "slider 0.25" once.
  gallery_.slider_->SetValue(0.25f);
  EXPECT_THAT(gallery_.events, ElementsAre("toggle true", "slider 0.25"));

  // The release is at the far right of the canvas, beyond the value range, so the value has to
  // stop at 1.
  Drag("@slider", "1135,320");
  EXPECT_EQ(gallery_.slider_->value(), 1);
}

TEST_F(KitTest, DraggingAListScrollsItAndPressesNoRow) {
  EXPECT_FALSE(Shows("12番目"));
  // Pulling the second row up to the place of the first scrolls the list. Press and release both
  // fall on rows, yet the event list later holds only the tap on row 12.
  Drag("2番目", "1番目");
  EXPECT_GT(gallery_.list_->position(), 0);
  Wheel(-50);
  EXPECT_FALSE(CanTap("3番目"));
  Tap("12番目");
  EXPECT_THAT(gallery_.events, ElementsAre("row 12"));
  // The list used the wheel itself, so none of it may arrive as a pinch for the world behind.
  EXPECT_EQ(world_.input().pointer().pinch, 0);
}

TEST_F(KitTest, AFieldEditsByCharacterWithinItsLimitAndEndsBeforeTheClick) {
  gallery_.name_->SetCharacterLimit(4);
  Tap("@name");
  // Text still being composed is shown but is not yet part of text(), and it sends no change
  // event.
  Send({.type = EventType::Composition, .text = "どぶ"});
  EXPECT_TRUE(Shows("どぶ"));
  EXPECT_EQ(gallery_.name_->text(), "");

  // The line break is dropped in this field, so three units are taken. The whole run gives one
  // change event, "ドヴラ".
  Type("ドヴ\nラ😀");  // the emoji is two units, and only one is left
  // The caret moves in front of "ラ", so Backspace removes "ヴ" and leaves "ドラ".
  PressKey(Key::Left);
  PressKey(Key::Backspace);
  PressKey(Key::Right);
  // The tap takes the focus away, and "end" must come before "ok" so that a button's handler finds
  // the finished text.
  Tap("決定");
  EXPECT_THAT(gallery_.events, ElementsAre("change ドヴラ", "change ドラ", "end ドラ", "ok"));
}

TEST_F(KitTest, AChangeListenerMayRewriteTheText) {
  ui::InputField& memo = *gallery_.memo_;
  // The listener calls SetText on the field that is just reporting, so the field has to cope with
  // its text changing during the call. "a-b-" arrives whole and becomes "ab".
  memo.on_value_changed.Add(Bind(&memo, [&](std::string text) {
    std::erase(text, '-');
    memo.SetText(text);
  }));
  Tap("@memo");
  Type("a-b-");
  PressKey(Key::Enter);
  Type("c");
  EXPECT_EQ(memo.text(), "ab\nc");

  // Home goes to the start of the whole text, not of the second line. The caret must also outlast
  // the rewriting: "-" is typed after "x" and erased, and "y" still lands behind "x".
  PressKey(Key::Home);
  for (const char* typed : {"x", "-", "y"}) Type(typed);
  EXPECT_EQ(memo.text(), "xyab\nc");
}

TEST_F(KitPageTest, AByteLimitKeepsWholeCharactersOfWhatIsTypedOrPasted) {
  ui::InputField& comment = *gallery_.comment_;
  EXPECT_EQ(ShiftJisLength(comment.text()), 58) << "the gallery's own text fits";
  const struct {
    // Counted in Shift_JIS bytes, not in characters.
    int limit;
    const char* before;
    const char* typed;
    // The last row types 32 double-byte characters, 64 bytes, and keeps the first 30, which fill
    // the limit of 60.
    const char* after;
  } cases[] = {
      {5, "", "あいう", "あい"},  // a double-byte character is never split
      {6, "", "あいう", "あいう"},
      {2, "", "aあ", "a"},
      {2, "", "ｱｲｳ", "ｱｲ"},         // half-width katakana are one byte each
      {5, "あ", "いうえ", "あい"},  // a paste takes only what is left
      {5, "あいa", "b", "あいa"},   // nothing is left
      {4, "a", "😀😀", "a😀"},      // without a code of its own, a character counts two
      {60, "", "魔界の片すみの小さな家で、モンスターたちと楽しく暮らしています。",
       "魔界の片すみの小さな家で、モンスターたちと楽しく暮らしていま"},
  };
  Tap("@comment");
  for (const auto& c : cases) {
    // The limit goes first because SetText cuts to the limit in force, which would otherwise be
    // that of the row before.
    comment.SetByteLimit(c.limit);
    comment.SetText(c.before);
    PressKey(Key::End);
    // Cleared after the setup, so that only the typing is counted.
    gallery_.events.clear();
    Type(c.typed);
    EXPECT_EQ(comment.text(), c.after) << "case " << &c - cases;
    // One report for the whole run however many characters it has, and none when nothing fitted.
    // The std::string makes this a comparison of contents instead of pointers.
    EXPECT_EQ(gallery_.events.size(), std::string(c.before) == c.after ? 0u : 1u)
        << "case " << &c - cases;
  }

  comment.SetByteLimit(4);
  comment.SetText("あい");
  PressKey(Key::Home);
  // The field is full and the caret is at the front: the new character is refused, where cutting
  // the joined text would have pushed out "い".
  Type("う");
  EXPECT_EQ(comment.text(), "あい") << "what was there stays";

  // "あ" takes two bytes and the next character would make four, so one byte stays unused.
  comment.SetByteLimit(3);
  comment.SetText("あいう");
  EXPECT_EQ(comment.text(), "あ") << "a text from code is cut too";
}

TEST_F(KitPageTest, AReadOnlyFieldTakesNoKeysAndCodeCanHandItTheFocus) {
  ui::InputField& visit = *gallery_.visitComment_;
  const std::string before = visit.text();
  Tap("@visitComment");
  // Sent as a raw event while the field lacks the focus, so the text must stay as it was.
  Send({.type = EventType::Text, .text = "x"});
  EXPECT_FALSE(Focused(visit));
  EXPECT_EQ(visit.text(), before);

  Tap("編集する");
  EXPECT_TRUE(Focused(visit)) << "without a tap on the field";
  Type("！");
  EXPECT_EQ(visit.text(), before + "！");

  Tap("決定する");
  EXPECT_FALSE(Focused(visit));
  Send({.type = EventType::Text, .text = "x"});
  EXPECT_EQ(visit.text(), before + "！");

  // A field that nobody can see does not take the keys.
  Tap("前のページ");
  // Writable again, so that being on the hidden page is the only thing left to refuse the focus.
  visit.SetReadOnly(false);
  visit.Focus();
  EXPECT_FALSE(Focused(visit));
}

TEST_F(KitPageTest, ASteppedSliderStopsOnItsCaptionsAndReportsOnlyAMove) {
  // The captions なし, 1秒, 3秒 and 5秒 stand for the values 0 to 3. Tapping オン or 3秒 a second time
  // moves nothing and adds no event.
  for (const char* step : {"オン", "オン", "オフ", "3秒", "3秒", "5秒", "なし"}) Tap(step);
  EXPECT_THAT(gallery_.events,
              ElementsAre("switch 1", "switch 0", "seconds 2", "seconds 3", "seconds 0"));

  gallery_.events.clear();
  ui::Slider& selector = *gallery_.selector_;
  // Values round to the nearest step and are held in range: 0.4 gives 0, where the slider already
  // is, 1.4 gives 1, 0.6 gives 1 again, 9 gives 3 and NAN gives 0. That makes three moves out of
  // five calls.
  for (const float value : {0.4f, 1.4f, 0.6f, 9.f, NAN}) selector.SetValue(value);
  EXPECT_THAT(gallery_.events, ElementsAre("seconds 1", "seconds 3", "seconds 0"));
  Drag("なし", "1秒");
  EXPECT_EQ(selector.value(), 1);
}

// The pool holds 5 points; a seed costs 1 and a fruit 2. Two fruits leave 3 and then 1, and a seed
// leaves 0. Giving back a fruit leaves 2, the next seed 1, and the last fruit costs 2 with 1 left,
// which is shown as 0.
TEST_F(KitPageTest, SteppersShareTheirPoolAndStopAtTheirCaps) {
  const auto counts = [this] {
    return std::pair(gallery_.seed_->count(), gallery_.fruit_->count());
  };
  EXPECT_FALSE(CanTap("@fruitMinus"));
  Tap("@fruitPlus");
  Tap("@fruitPlus");
  EXPECT_FALSE(CanTap("@fruitPlus"));  // at its cap
  Tap("@seedPlus");
  EXPECT_EQ(counts(), std::pair(1, 2));
  EXPECT_FALSE(CanTap("@seedPlus"));  // the pool is spent
  gallery_.seed_->OnClick_Plus();     // and a call from code changes nothing either
  EXPECT_EQ(counts(), std::pair(1, 2));
  Tap("@fruitMinus");
  EXPECT_TRUE(CanTap("@seedPlus"));
  EXPECT_EQ(gallery_.fruit_->numText->text(), "1");

  // A step that costs more than is left may still be taken, and the pool stops at 0.
  Tap("@seedPlus");
  Tap("@fruitPlus");
  // Two seeds and two fruits come to 6, one more than the pool: spent() counts the full price
  // although the rest stops at 0.
  EXPECT_EQ(gallery_.points_->spent(), 6);
  EXPECT_THAT(gallery_.events,
              ElementsAre("left 3", "left 1", "left 0", "left 2", "left 1", "left 0"));
}

TEST_F(KitPageTest, AnEffectSwallowsThePointerForItsLengthAndStartsAgainWhenShownAgain) {
  Tap("演出を見る");
  EXPECT_FALSE(CanTap("演出を見る"));
  Run(1);
  // Hidden one second in, the effect must free the pointer at once and must not report an end.
  gallery_.flourish_->node().SetActive(false);
  EXPECT_TRUE(CanTap("演出を見る"));
  EXPECT_THAT(gallery_.events, IsEmpty()) << "hidden before its end";

  Tap("演出を見る");
  // Nearly the full length again: had the effect gone on from where it was hidden, it would be
  // over by now.
  Run(GalleryFlourish::kLength - 0.1f);
  EXPECT_FALSE(CanTap("前のページ"));
  // Both runs add up to a tenth of a second more than kLength, so the end has passed and is
  // reported once.
  Run(0.2f);
  EXPECT_TRUE(CanTap("前のページ"));
  EXPECT_THAT(gallery_.events, ElementsAre("flourish"));
}

TEST_F(KitPageTest, ARadarChartEasesFromWhatItShowsToItsValuesAndNamesTheAxisTapped) {
  Tap("グラフを見る");
  skin::RadarChart& chart = *gallery_.chart_;
  EXPECT_EQ(chart.Value(1), 0);
  // The ease is over within half a second. At 0.2 of 0.5 seconds a steady rise to 0.9 would be at
  // 0.36, so more than 0.6 shows the fast start.
  Run(0.2f);
  EXPECT_GT(chart.Value(1), 0.6f) << "eased out";
  EXPECT_LT(chart.Value(1), 0.9f);
  Run(0.3f);
  EXPECT_FLOAT_EQ(chart.Value(1), 0.9f);

  // From its values, not from the centre: the first axis rises, its opposite falls.
  Tap("値を変える");
  Run(0.1f);
  EXPECT_GT(chart.Value(1), 0.9f);
  EXPECT_LT(chart.Value(4), 0.1f);
  EXPECT_GT(chart.Value(4), 0);
  Run(0.4f);
  EXPECT_FLOAT_EQ(chart.Value(4), 0);
  Tap("きちょうめん");
  Tap("おおざっぱ");
  EXPECT_THAT(gallery_.events, ElementsAre("axis 3", "axis 0"));

  // Opposite axes face each other across the centre.
  for (size_t axis = 0; axis < 3; ++axis) {
    // With six axes, the one three places on is the opposite one, so its button has the same
    // offsets with the signs turned.
    const Vec2 one = chart.AxisButton(axis).anchored_position();
    const Vec2 other = chart.AxisButton(axis + 3).anchored_position();
    EXPECT_NEAR(one.x, -other.x, 0.01f);
    EXPECT_NEAR(one.y, -other.y, 0.01f);
  }
}

TEST_F(KitTest, ACountdownChangesWithTheWholeSecondsOfItsClockAndFiresOnceAtZero) {
  // Static, so that the clock can read it without a capture. The assignment is separate because a
  // static is initialized only once, and a repeated run must start from the same time.
  static DateTime now;
  now = DateTime(2024, 6, 10, 23, 59, 58);
  const auto clock = [] { return now; };
  const auto seconds = [](TimeSpan left) { return std::to_string(left.whole_seconds()); };
  Node& label = Load(skin::CountdownLabel(clock, seconds), "Countdown");
  ui::Countdown& countdown = *label.Get<ui::Countdown>();
  int zeros = 0;
  countdown.on_zero.Add(Bind(&countdown, [&] { ++zeros; }));
  const auto text = [&] { return label.Get<ui::Text>()->text(); };

  countdown.CountTo(now + TimeSpan::FromSeconds(2.5));
  EXPECT_EQ(text(), "2") << "at once";
  std::vector<std::string> shown;
  // Ninety frames of a thirtieth of a second make about 3 seconds, so the count runs past its end
  // and would show a second firing.
  for (int frame = 0; frame < 90; ++frame) {
    now += TimeSpan::FromMicroseconds(1'000'000 / 30);
    Step();
    // Keeps a text only when it differs from the last one, so the list holds the changes and not
    // the frames.
    if (shown.empty() || shown.back() != text()) shown.push_back(text());
    // By now the clock has moved 45 times 33,333 microseconds, 1.499985 seconds, and a little over
    // one second of the 2.5 is left.
    if (frame == 44) EXPECT_EQ(zeros, 0) << "more than a second is left";
  }
  EXPECT_THAT(shown, ElementsAre("2", "1", "0"));
  EXPECT_EQ(zeros, 1);

  // The end lay about half a second back, so an hour earlier 3599.5 seconds are left, shown as
  // 3599.
  now = now - TimeSpan::FromHours(1);  // the server's clock set it back
  Step();
  EXPECT_EQ(text(), "3599");
  // The end passes a second time without firing: zero is reported once for each CountTo.
  now += TimeSpan::FromHours(2);
  Step();
  EXPECT_EQ(zeros, 1);

  // An end that passes while the label is hidden fires when it shows again.
  countdown.CountTo(now + TimeSpan::FromSeconds(5));
  label.SetActive(false);
  now += TimeSpan::FromSeconds(10);
  Step();
  EXPECT_EQ(zeros, 1);
  label.SetActive(true);
  Step(2);
  EXPECT_EQ(zeros, 2);

  countdown.CountTo(now + TimeSpan::FromSeconds(5));
  countdown.Stop();
  now += TimeSpan::FromSeconds(10);
  Step();
  EXPECT_EQ(zeros, 2);
  EXPECT_EQ(text(), "5") << "a stopped countdown leaves its text";
}

TEST_F(KitPageTest, AZoomAreaPinchesPastItsRangeSettlesBackAndPansWithinItsBounds) {
  ui::ZoomView& zoom = *gallery_.zoom_;
  // Pointer events carry canvas points, so the centre of the area is carried over from the node's
  // own space.
  const Vec2 at = CanvasTransform(zoom.node()).Apply(zoom.node().rect().center());
  const auto pinch = [&](float spread) { Send({EventType::Pinch, at, spread}); };

  pinch(2000);
  EXPECT_FLOAT_EQ(zoom.scale(), 3) << "the pinch stops at its range";
  // What the first pinch had beyond the limit is not saved up, or this smaller one would show no
  // effect.
  pinch(-240);
  EXPECT_LT(zoom.scale(), 3) << "and turns back at once";
  Run(0.4f);
  EXPECT_TRUE(zoom.settling());
  Run(0.2f);
  EXPECT_FLOAT_EQ(zoom.scale(), 2) << "letting go settles into the narrower range";

  // The wheel is the desktop's pinch, with the same range, and the room behind hears none of it.
  Send({EventType::Wheel, at, -100});
  // While it is being moved the scale may go from 0.5 to 3; left alone it settles into 0.75 to 2.
  EXPECT_FLOAT_EQ(zoom.scale(), 0.5f);
  EXPECT_EQ(world_.input().pointer().pinch, 0);
  Run(1);
  EXPECT_FLOAT_EQ(zoom.scale(), 0.75f);

  Send({EventType::PointerDown, at});
  // The moves add up to 400 units, far more than the 60 that the bounds allow.
  for (int step = 1; step <= 10; ++step) Send({EventType::PointerMove, at + Vec2{40.f * step, 0}});
  Send({EventType::PointerUp, at + Vec2{400, 0}});
  EXPECT_EQ(zoom.position(), Vec2(60, 0)) << "a drag stops at the bounds";
  EXPECT_THAT(gallery_.events, IsEmpty());
}

TEST_F(KitTest, ACoverKeepsTheKeysFromAFieldAndTheBarsRoundTheCanvasTakeNothing) {
  Tap("@name");
  // The field was tapped before, so only the cover keeps the "a" out of it.
  Node& cover = Load(skin::Screen(Layer::Cover, skin::Wash(kBlack).Blocking()), "Cover");
  Type("a");
  // As high as the canvas itself, and so just outside it.
  const Vec2 bar{0, platform::kCanvasSize.y};
  Send({EventType::Wheel, bar, 1});
  EXPECT_EQ(world_.input().pointer().pinch, 0);
  Send({EventType::PointerDown, bar});
  EXPECT_FALSE(world_.input().pointer().held);

  cover.Destroy();
  // No new tap on the field: it takes keys again as soon as the cover is gone.
  Type("b");
  EXPECT_EQ(gallery_.name_->text(), "b");
}

TEST_F(KitTest, AStillFrameLaysOutNoText) {
  platform::DrawList list;
  world_.Draw(list, 1);
  // Read after the first drawing, which may still lay out text, so only the second frame is
  // measured.
  const long layouts = TextLayout::made_count();
  Step();
  world_.Draw(list, 1);
  EXPECT_EQ(TextLayout::made_count(), layouts);
}

TEST_F(KitTest, AMoneyDisplayShowsWhatItFollowsAtOnceAndAfterEachChangeUntilItIsGone) {
  // Outlives the node that follows it, so the last Fire happens with the display already unloaded.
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

// Where a node stands on the canvas.
Rect OnCanvas(const Node& node) {
  // Mapping two corners is enough only while the transform neither turns nor mirrors the node;
  // otherwise they would no longer be its minimum and maximum.
  const Affine to_canvas = CanvasTransform(node);
  return {to_canvas.Apply(node.rect().min), to_canvas.Apply(node.rect().max)};
}

TEST_F(KitPageTest, ASideTabStripMarksTheChosenTabAfterEachChange) {
  Tap("会話を見る");
  const TabStrip& tabs = *gallery_.sideTabs_;
  const auto expect_marked = [&](int id) {
    SCOPED_TRACE(id);
    // The marker is compared only after a step has put it in place.
    Step();
    ASSERT_TRUE(tabs.marker()->active_in_hierarchy());
    const Rect tab = OnCanvas(tabs.tab(id)->node()), marker = OnCanvas(*tabs.marker());
    EXPECT_NEAR(marker.center().y, tab.center().y, 1);
    // The marker stands to the right of its tab, and the chosen tab itself cannot be tapped again.
    EXPECT_GE(marker.min.x, tab.max.x);
    EXPECT_FALSE(CanTap(fmt::format("@tab{}", id)));
  };
  expect_marked(0);
  Tap("ブラックリスト");
  expect_marked(2);
  Tap("検索・申請");
  expect_marked(1);
  EXPECT_THAT(gallery_.events, ElementsAre("tab 2", "tab 1"));

  // New tabs let the marker go until one is chosen, and it is not lost with the old ones.
  gallery_.sideTabs_->SetTabs({{5, "ひとつめ"}, {6, "ふたつめのとても長いタブ"}});
  Step();
  EXPECT_FALSE(tabs.marker()->active_in_hierarchy());
  // Tabs are chosen by id and not by place: 6 is the second of the two new ones.
  gallery_.sideTabs_->Select(6);
  expect_marked(6);
}

// In the smallest window the web's lines are thinner than a pixel; each spoke still shows whole,
// a pixel in each row or column that it crosses, without the gaps of a line that only now and then
// covers a pixel's centre.
TEST(RadarWebTest, EachSpokeShowsWholeInTheSmallestWindow) {
  TestDevice device;
  // A quarter of the 1136 by 640 canvas each way, so the web's radius of 120 units is 30 pixels
  // here.
  platform::Window window({.headless = true, .size = {284, 160}});
  World world;
  world.LoadScene("Test", Widget().With<skin::RadarWeb>(6, kWhite).Size(240, 240).At(kCenter));
  world.Step();
  platform::DrawList list;
  world.Draw(list, window.pixels_per_unit());
  window.Present(list);
  const platform::Bitmap shown = window.Shown();
  const Vec2 centre{shown.width / 2.f, shown.height / 2.f};
  const float reach = 120 * window.pixels_per_unit();
  for (int axis = 0; axis < 6; ++axis) {
    SCOPED_TRACE(axis);
    // Axis 0 points straight up and the others follow clockwise in steps of 60 degrees. The sine
    // is negated because rows count downwards: axis 1, at 30 degrees, goes right and up.
    const float angle = (90 - axis * 60.f) * kDegreesToRadians;
    const Vec2 direction{std::cos(angle), -std::sin(angle)};
    const bool steep = std::fabs(direction.y) > std::fabs(direction.x);
    // Rows or columns crossed for each pixel of length. Axis 1 has 0.87, so its 30 pixels cross
    // about 26 columns.
    const float run = std::fmax(std::fabs(direction.x), std::fabs(direction.y));
    // Through the middle of each row (or column) that it crosses, clear of the centre and the rim.
    for (int step = 2; step < static_cast<int>(reach * run) - 1; ++step) {
      // Step 2 lies 2.5 rows or columns from the centre, in the middle of a pixel, so rounding
      // cannot skip or repeat one.
      const float along = (step + 0.5f) / run;
      const Vec2 point = centre + direction * along;
      int lit = 0;
      // A neighbour on each side is looked at too, since the line may fall mostly on the pixel
      // next to the computed one.
      for (int across = -1; across <= 1; ++across) {
        const int column = static_cast<int>(std::floor(point.x)) + (steep ? across : 0);
        const int row = static_cast<int>(std::floor(point.y)) + (steep ? 0 : across);
        lit += shown.at(column, row).r > 128;
      }
      EXPECT_GE(lit, 1) << step;
    }
  }
}

}  // namespace
}  // namespace dovra
