/*
 * Drives the shared dialogs as a player would, by tapping, typing and dragging, and checks what
 * their callbacks receive. There is one dialog at a time: a request made while it is open or still
 * closing is dropped, and the callback runs once it has closed. The support dialog is apart from
 * this and does not count as opened for DialogManager.
 */
#include <gmock/gmock.h>

#include "core/dialog/support_dialog.h"
#include "engine/input.h"
#include "engine/ui/scroll_view.h"
#include "platform/unicode.h"
#include "support/core_test.h"

namespace dovra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DialogTest : public CoreTest {
 protected:
  // The callback holds a reference to the vector, so the vector must outlive the dialog.
  template <class T>
  auto Record(std::vector<T>& results) {
    return Unowned([&results](T result) { results.push_back(result); });
  }
  void Enter(const std::string& text) {
    Tap("@inputField");
    Type(text);
    PressKey(platform::Key::Enter);
  }
};

TEST_F(DialogTest, DropsRequestsUntilItHasClosedAndThenLetsTheCallbackReopenIt) {
  // Its callback fails the test, so a dropped request must not be answered later either.
  const auto intrude = [] { DialogManager::ShowErrorDialog("割り込み", [] { ADD_FAILURE(); }); };
  std::vector<bool> answers;
  DialogManager::ShowOkNgDialog("売りますか？", Unowned([&](bool yes) {
                                  // The dialog must count as closed by now, or the request made
                                  // below would be dropped like the others.
                                  EXPECT_FALSE(DialogManager::isOpened());
                                  answers.push_back(yes);
                                  DialogManager::ShowOkNgDialog("題", "本当に？", Record(answers));
                                }));
  intrude();
  Tap("@dialogOk");
  // After the tap the dialog is still closing: it counts as open, its buttons no longer react and
  // a further request is dropped.
  EXPECT_TRUE(DialogManager::isOpened());
  EXPECT_FALSE(CanTap("@dialogCancel"));
  intrude();
  Wait("本当に？");
  AnswerDialog("@dialogCancel");

  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_THAT(Texts(), testing::IsEmpty());
  // A closed dialog must not leave an invisible layer behind that catches taps.
  EXPECT_FALSE(world_.input().HitTest({0, 0}));
}

TEST_F(DialogTest, ClosingWhileItOpensLeavesNothingBehind) {
  const Ref<SupportDialog> dialog = world_.Find<SupportDialog>();
  // Closes after 0 to 11 frames, so that the close arrives at different points of the opening.
  for (int frames = 0; frames < 12; ++frames) {
    dialog->OpenDialog();
    Step(frames);
    dialog->CloseDialog();
    // A second close must not disturb the one under way.
    dialog->CloseDialog();
    Run(0.3f);
    ASSERT_FALSE(dialog->isOpend()) << frames;
    Run(0.5f);
    ASSERT_FALSE(world_.input().HitTest({0, 0})) << frames;
  }
}

TEST_F(DialogTest, InputGivesOnlyATextThatPassedTheCheck) {
  std::vector<std::string> names;
  const auto ask = [&] { DialogManager::ShowInputDialog("名前", "", "タップ", 4, Record(names)); };
  ask();
  Wait("(最大4文字)");
  // Each text is refused for a reason of its own: nothing typed, only blanks (a full-width one
  // counts too), and a character that is not allowed.
  for (const auto [typed, warning] : {std::pair{"", "何も入力されていません。"},
                                      {"　 ", "空白のみの文字列は使用できません。"},
                                      {"a😀", "入力禁止文字があります。"}}) {
    Enter(typed);
    EXPECT_TRUE(Shows(warning)) << typed;
    EXPECT_FALSE(CanTap("@dialogOk")) << typed;
  }
  // No Enter: the button is ready as soon as the text is.
  Tap("タップ");
  // The line break is dropped and the remaining five characters are cut to the maximum of four.
  Type("プニ\nムさま");
  AnswerDialog();

  ask();
  // The text is valid, yet cancel gives an empty string.
  Enter("すてる");
  AnswerDialog("@dialogCancel");
  EXPECT_THAT(names, ElementsAre("プニムさ", ""));
}

TEST_F(DialogTest, TheCountStaysWithinItsMaximumAndStartsAtZero) {
  std::vector<int> counts;
  const auto ask = [&](int max) {
    DialogManager::ShowNumSelectorDialog("個数", "", "x{0} = {1:#,0}", max, 2, 100'000'000,
                                         Record(counts));
    Wait("x0 = 0");
  };
  // Pressing down at zero has no effect, and four tens stop at 35 instead of 40. The label
  // multiplies the count by 2 and by 100,000,000: 70 and 3,500,000,000, which is more than an int
  // holds.
  ask(35);
  Tap("@unitsDown");
  for (int press = 0; press < 4; ++press) Tap("@tensUp");
  EXPECT_TRUE(Shows("x70 = 3,500,000,000"));
  AnswerDialog();

  ask(500);
  // Eleven presses give 9: the units digit stops there and does not carry into the tens, although
  // the maximum is 500.
  for (int press = 0; press < 11; ++press) Tap("@unitsUp");
  AnswerDialog();

  ask(5);
  Tap("@unitsUp");
  AnswerDialog("@dialogCancel");
  EXPECT_THAT(counts, ElementsAre(35, 9, 0));
}

TEST_F(DialogTest, ALongTextScrollsFromItsTopAndLeavesTheButtonInReach) {
  std::string text;
  for (int line = 0; line < 60; ++line) text += "とても長い説明です。\n";
  // Each kind comes up twice, so the second time shows that the position left by the drag was
  // reset.
  for (const bool info : {false, true, false, true}) {
    info ? DialogManager::ShowInfoDialog("詳細", "名前", text)
         : DialogManager::ShowErrorDialog(text);
    Run(0.5f);
    const auto scroll = world_.input().HitTest({0, 0})->GetInParents<ui::ScrollView>();
    EXPECT_EQ(scroll->position(), 0);
    Drag("568,380", "568,250");
    EXPECT_GT(scroll->position(), 0);
    AnswerDialog();
    EXPECT_FALSE(DialogManager::isOpened());
  }
}

TEST_F(DialogTest, SupportHandsAnEscapedMailLinkToTheSystemAndStaysOpen) {
  DialogManager::ShowSupportDialog();
  EXPECT_FALSE(DialogManager::isOpened());
  Tap("@sendSupportMail");
  // The second press still finds its button, which shows that the dialog stayed open.
  Tap("@sendSupportMail");
  const auto& links = device_.device.system().opened_urls();
  ASSERT_EQ(links.size(), 2u);
  EXPECT_THAT(links[0], testing::StartsWith(
                            "mailto:" + device_.device.config().support_address + "?subject=" +
                            EscapeUriData("『ドヴラナ!!』のお問い合わせ(android)") + "&body=---"));
  // Escaped, this is a line of its own, "ID : 0", between two CRLF breaks.
  EXPECT_THAT(links[0], HasSubstr("%0D%0AID%20%3A%200%0D%0A"));
  // Where no mail program takes the link, the player can still write by hand.
  EXPECT_TRUE(Shows(device_.device.config().support_address + " へお送りください。") &&
              Shows("件名 : 『ドヴラナ!!』のお問い合わせ(android)") && Shows("ID : 0"));
  AnswerDialog("@closeSupport");
  EXPECT_FALSE(Shows("お問い合わせ"));
  DialogManager::ShowSupportDialog();
  Run(1);
  EXPECT_FALSE(Shows("へお送りください。")) << "until the next press";
}

}  // namespace
}  // namespace dovra
