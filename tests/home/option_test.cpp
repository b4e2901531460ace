/*
 * Drives the settings panel through taps and sliders against the sandbox server, then compares
 * what the control shows, what the store holds and which calls went out. The fixture's constructor
 * opens the panel, so each test begins inside it. A fault is injected before the step that sends
 * the request, since moving a slider sends at once while a comment goes only after its dialog. The
 * last test closes the panel to check the help scene and its pause.
 */
#include "core/global_data.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/world.h"
#include "home/home_test.h"
#include "util/pauser.h"

namespace dovra {
namespace {

class OptionTest : public HomeTest {
 protected:
  OptionTest() { OpenSettings(); }

  void OpenSettings() {
    Tap("@otherButton");
    Tap("@optionSettingButton");
    Wait("環境設定");
    Run(0.5f);
  }
  static ui::Slider& Slider(std::string_view name) {
    return *Named(name).GetInChildren<ui::Slider>();
  }
  // The first comment item is the one for visitors.
  static ui::InputField& Comment() {
    return *Named("commentSetting").GetInChildren<ui::InputField>();
  }
};

TEST_F(OptionTest, ARefusedServerSwitchGoesBackAndAnAnsweredOneIsKept) {
  server().FailCall("/option/friend_search", sandbox::Fault::kRefusal);
  Slider("friendSearchSlider").SetValue(0);
  Dismiss(sandbox::kInjectedRefusal);
  // Two messages come, in this order: the server's refusal, then the panel's own. Only after both
  // is the slider expected back at 1.
  Dismiss("友達検索設定に失敗しました。");
  EXPECT_EQ(Slider("friendSearchSlider").value(), 1);
  EXPECT_TRUE(store().UserSetting().search_flg);

  Slider("visitDiarySlider").SetValue(0);
  WaitUntil("the reply", [] { return !store().UserSetting().visit_flg; });
  Run(0.5f);
  EXPECT_EQ(Slider("visitDiarySlider").value(), 0);
  EXPECT_EQ(server().CallCount("/option/passed_visit"), 1);
  // Moving it to where it is sends nothing.
  Slider("visitDiarySlider").SetValue(0);
  Run(0.5f);
  EXPECT_EQ(server().CallCount("/option/passed_visit"), 1);
}

TEST_F(OptionTest, TheSwitchesOfTheDeviceAndTheServerSurviveARestart) {
  Slider("postNotificationSlider").SetValue(0);
  Slider("maouNotificationSlider").SetValue(0);
  Slider("viewCommentTimeSlider").SetValue(3);
  Slider("friendSearchSlider").SetValue(0);
  // The restart must not overtake the request, so the reply has to be in the store before the
  // panel closes.
  WaitUntil("the reply", [] { return !store().UserSetting().search_flg; });
  Tap("@closeOption");
  Run(0.5f);

  Play("restart\ninclude steps/start.drive");
  Screen("MainScene");
  EXPECT_FALSE(Visible("questIcon")) << "no quest notice on the home screen";
  OpenSettings();
  EXPECT_EQ(Slider("postNotificationSlider").value(), 0);
  EXPECT_EQ(Slider("maouNotificationSlider").value(), 0);
  EXPECT_EQ(Slider("viewCommentTimeSlider").value(), 3);
  // The slider holds a position, not a time: position 3 comes out as 5 here.
  EXPECT_EQ(GlobalData::ViewCommentSec(), 5);
  EXPECT_EQ(Slider("friendSearchSlider").value(), 0);
  EXPECT_EQ(Slider("visitDiarySlider").value(), 1);
}

TEST_F(OptionTest, ACommentIsCheckedCutAndSentAndAFailureShowsTheStoredOne) {
  Tap("コメント設定");
  ui::InputField& field = Comment();
  EXPECT_TRUE(field.read_only());
  Tap("編集する");
  EXPECT_FALSE(field.read_only());

  // 31 full-width characters are one too many.
  const std::string thirty = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ";
  // The limit counts characters, not bytes: 30 hiragana, 90 bytes in UTF-8, are kept and the 31st
  // is cut off. The field stays editable after the message, so the second tap takes the shortened
  // text on to the confirmation.
  field.SetText(thirty + "ま");
  Tap("決定する");
  Dismiss("文字数がオーバーしています。");
  EXPECT_EQ(field.text(), thirty);
  EXPECT_FALSE(field.read_only());
  Tap("決定する");
  Wait("に設定します。");
  Tap("@dialogOk");
  Dismiss("コメントを変更しました。");
  EXPECT_TRUE(field.read_only());
  EXPECT_EQ(store().GetCommentData(ConstSetting::CommentType::Visit)->comment, thirty);
  EXPECT_EQ(store().GetCommentData(ConstSetting::CommentType::OneWord)->comment,
            "よろしくおねがいします。");

  server().FailCall("/option/set_comment", sandbox::Fault::kRefusal);
  Tap("編集する");
  field.SetText("やあ");
  Tap("決定する");
  Tap("@dialogOk");
  Dismiss(sandbox::kInjectedRefusal);
  Dismiss("コメントの変更に失敗しました。");
  // The refused やあ gives way to the text stored by the earlier success.
  EXPECT_EQ(field.text(), thirty);
}

TEST_F(OptionTest, TheHelpAlwaysClosesAndLetsTheGameGoOn) {
  Tap("@closeOption");
  Run(0.5f);
  Tap("@helpButton");
  Wait("おうちとモンスター");
  Run(1);
  EXPECT_TRUE(Pauser::isPause());
  Tap("次へ");
  EXPECT_TRUE(Shows("おでかけ"));
  Tap("@HelpSceneCloseButton");
  Gone("おでかけ");
  EXPECT_FALSE(Pauser::isPause());

  // A help without its close button is put away at once.
  world().RegisterScene(SceneLoadManager::SceneNameHelpScene,
                        [] { return std::make_unique<Node>("help"); });
  // The bare node registered above has nothing to close it with, so both the scene and its pause
  // must be gone once the message is dismissed.
  Tap("@helpButton");
  Dismiss("ヘルプを表示できませんでした。");
  EXPECT_FALSE(SceneLoadManager::LoadedHelp());
  EXPECT_FALSE(Pauser::isPause());
}

}  // namespace
}  // namespace dovra
