#include <gmock/gmock.h>

#include <algorithm>

#include "data/requests/friend_data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "home/home_test.h"
#include "home/post/send/post_send_view.h"
#include "home/post/send/zec_select_panel.h"
#include "net/communication_manager.h"
#include "platform/draw_list.h"
#include "platform/format.h"
#include "platform/json.h"

namespace dovra {
namespace {

constexpr int kBread = 500000;  // ten are held
constexpr int kPostBox = 40003;

// A mail as the sandbox keeps it.
struct SharedMail {
  int to = 0, from = 0, post_category_id = 0, mst_item_id = 0, num = 0, mst_furniture_item_id = 0,
      zec = 0;
  std::string mes, name;

  void Fields(auto& field) {
    field("to", to);
    field("from", from);
    field("post_category_id", post_category_id);
    field("mst_item_id", mst_item_id);
    field("num", num);
    field("mst_furniture_item_id", mst_furniture_item_id);
    field("zec", zec);
    field("mes", mes);
    field("name", name);
  }
};

// What the players share: the last line of the sandbox's dump.
struct Shared {
  std::vector<SharedMail> mail;
  void Fields(auto& field) { field("mail", mail); }
};

// The settled player in a friend's house, with the post box open.
class PostSendTest : public HomeTest {
 protected:
  // By their place among the others: a friend, and a friend named <size=80>X.
  static constexpr int kSakura = 0, kTagged = 2;

  void VisitAndOpenPost(int seed) {
    const int user_id = server().Others().at(seed);
    ASSERT_TRUE(CommunicationManager::CommonErrorMessage(
        FriendDataManager::instance()->Send_FriendSelect(user_id, {})));
    WaitUntil("the friend's house", [&] {
      const auto host = store().GetPlayerData(/*other_flg=*/true);
      return host && host->id == user_id;
    });
    RoomScene::PlayerMode = RoomScene::DataMode::Friend;
    Reload();
    Tap(Format("@furniture{0}", kPostBox));
    Run(0.6f);
    view_ = Named("sendView").Get<PostSendView>();
    picker_ = home().node().GetInChildren<ZecSelectPanel>();
    Wait("郵送する");
  }

  void SetZec(int zec) {
    trn::Money money = store().MoneyData();
    money.zec = zec;
    store().SetMoneyData(money);
  }
  ui::InputField& Message() { return *view_->node().Find("messageText")->Get<ui::InputField>(); }
  void Write(const std::string& message) {
    Tap("@messageText");
    Type(message);
    Tap("おくり先");  // the end of the edit
    Run(0.2f);
  }
  // The item picker's row, and the count dialog's ones raised `units` times.
  void ChooseItem(const std::string& tab, const std::string& row, int units) {
    Tap("@selectItem");
    Run(0.6f);
    Play("tap " + tab + "\n tap " + row + "\n tap @useButton\n wait 個数入力");
    for (int i = 0; i < units; ++i) Tap("@unitsUp");
    Tap("@dialogOk");
    Run(0.6f);
  }
  // Digits of the ZEC picker raised, by their power of ten.
  void ChooseZec(const std::vector<int>& raises, bool confirm = true) {
    Tap("@selectZec");
    Run(0.4f);
    for (const int power : raises) Tap(Format("@zecUp{0}", power));
    Tap(confirm ? "@setZec" : "やめる");
    Run(0.4f);
  }
  void Send() {
    Tap("@sendButton");
    Wait("郵送します。");
    Tap("@dialogOk");
    Dismiss("郵送しました。");
  }
  PostSendView& View() { return *view_; }
  ZecSelectPanel& Picker() { return *picker_; }
  bool Shown(std::string_view name) { return view_->node().Find(name)->active_in_hierarchy(); }
  // The recipient's, as the form draws it now.
  bool ShowsPortrait() const {
    const Ref<ui::Image> icon = view_->node().Find("iconImage")->Get<ui::Image>();
    return icon->node().active_in_hierarchy() && icon->sprite() && icon->color().a > 0;
  }

  std::vector<SharedMail> MailTo(int user_id) {
    const std::string dump = server().Dump();
    const auto shared = ReadJson<Shared>(dump.substr(dump.rfind('\n', dump.size() - 2) + 1));
    std::vector<SharedMail> mails;
    std::ranges::copy_if(shared.mail, std::back_inserter(mails),
                         [&](const SharedMail& mail) { return mail.to == user_id; });
    return mails;
  }

  Ref<PostSendView> view_;
  Ref<ZecSelectPanel> picker_;
};

TEST_F(PostSendTest, AnItemFurnitureAndZecReachTheFriendAsOrdinaryMailFromThePlayer) {
  VisitAndOpenPost(kSakura);
  const int them = server().Others()[kSakura];
  const trn::PlayerData& me = *store().GetPlayerData();
  const size_t before = MailTo(them).size();

  ChooseItem("おせわ", "まかいパン", 2);
  EXPECT_TRUE(Shows("まかいパンx2"));
  EXPECT_FALSE(Shown("sendZecSelectorFrame"));
  Write("どうぞ");
  Send();
  EXPECT_EQ(store().GetStackItemPossesionNum(kBread), 8);

  // The first pieces that stand in no room go.
  const auto pieces = store().GetFurniturePossesionData(40001, 0);
  ASSERT_GE(pieces->FreeNum(), 2);
  const std::vector<int> sent(pieces->FreeList.begin(), pieces->FreeList.begin() + 2);
  ChooseItem("家具", "ゆらめく燭台", 2);
  Write("家具\nです");
  Send();
  for (const int id : sent) EXPECT_EQ(std::ranges::count(pieces->FreeList, id), 0);

  const int zec = store().MoneyData().zec;
  ChooseZec({3, 2, 2, 2, 2, 2});  // 1,500
  EXPECT_TRUE(Shows("1,500ZEC"));
  Write("おかね");
  Send();
  EXPECT_EQ(store().MoneyData().zec, zec - 1500);

  const std::vector<SharedMail> mails = MailTo(them);
  ASSERT_EQ(mails.size(), before + 4);  // a mail for each piece
  const auto find = [&](const std::string& mes) {
    return std::ranges::count_if(mails, [&](const SharedMail& mail) {
      return mail.mes == mes && mail.from == me.id && mail.post_category_id == 1 &&
             mail.name == me.name;
    });
  };
  EXPECT_EQ(find("どうぞ"), 1);
  EXPECT_EQ(find("家具\nです"), 2);
  EXPECT_EQ(find("おかね"), 1);
  EXPECT_TRUE(std::ranges::any_of(
      mails, [](const SharedMail& mail) { return mail.mst_item_id == kBread && mail.num == 2; }));
  EXPECT_TRUE(std::ranges::any_of(mails, [](const SharedMail& mail) { return mail.zec == 1500; }));

  // The form is empty again.
  EXPECT_EQ(View().currentMode(), PostSendView::SendMode::NoSelect);
  EXPECT_FALSE(CanTap("@sendButton"));
  EXPECT_EQ(Message().text(), "");
  EXPECT_TRUE(Shows("アイテム・家具なし") && Shows("ZECなし"));
}

// The confirmation is a formatted text: the friend's name goes in with its tags off, beside the
// warning, and the amount without separators.
TEST_F(PostSendTest, TheConfirmationNamesWhatGoesToWhomAsTyped) {
  VisitAndOpenPost(kTagged);
  EXPECT_TRUE(Shows("魔ブ度300"));  // as their row in the friend list
  ChooseZec({3, 2, 2, 2, 2, 2});
  Write("やあ");
  Tap("@sendButton");
  Wait("郵送します。");
  EXPECT_TRUE(Shows("1500ZECを"));
  const std::string title = store().GetPlayerData(/*other_flg=*/true)->KnighthoodStr();
  EXPECT_TRUE(Shows("<size=80>X " + title + "に"));
  EXPECT_TRUE(Shows("個人情報の入力はご遠慮ください。"));
  Tap("キャンセル");
  Run(0.4f);
  EXPECT_EQ(View().currentMode(), PostSendView::SendMode::Zec);
}

// The longest item name takes two lines of the size that the ZEC slot's one line has.
TEST_F(PostSendTest, ALongItemNameTakesTwoLinesRatherThanShrinking) {
  VisitAndOpenPost(kSakura);
  const float line = TextHeight("ZECなし");  // hidden once an item is chosen
  ASSERT_GT(line, 0);
  ChooseItem("おせわ", "魔王さま特製ごろごろ野菜の闇鍋シチュー", 1);
  EXPECT_GT(TextHeight("魔王さま特製ごろごろ野菜の闇鍋シチューx1"), 1.8f * line);
}

TEST_F(PostSendTest, TheZecPickerStopsAtTheBalance) {
  VisitAndOpenPost(kSakura);
  SetZec(1500);
  Tap("@selectZec");
  Run(0.4f);
  Tap("@zecUp3");
  Tap("@zecUp3");
  EXPECT_EQ(Picker().checkNum(), 1500);
  EXPECT_TRUE(Shows("所持ZEC"));
  Tap("@zecDown2");
  EXPECT_EQ(Picker().checkNum(), 1400);
  Tap("@setZec");
  Run(0.4f);
  EXPECT_TRUE(Shows("1,400ZEC"));
  EXPECT_FALSE(Shown("sendItemSelectorFrame"));

  // A close keeps the amount; none at all takes the choice away.
  ChooseZec({0}, /*confirm=*/false);
  EXPECT_TRUE(Shows("1,400ZEC"));
  Tap("@selectZec");
  Run(0.4f);
  for (int power = 0; power < 4; ++power) {
    for (int i = 0; i < 9; ++i) Tap(Format("@zecDown{0}", power));
  }
  Tap("@setZec");
  Run(0.4f);
  EXPECT_EQ(View().currentMode(), PostSendView::SendMode::NoSelect);
  EXPECT_TRUE(Shown("sendItemSelectorFrame") && Shows("または"));
}

// The last form never shows again, not even while the panel opens; the recipient's portrait is
// there from the start, and the whole window within the screen.
TEST_F(PostSendTest, EachOpeningShowsAFreshFormFromItsFirstFrame) {
  VisitAndOpenPost(kSakura);
  EXPECT_TRUE(ShowsPortrait());
  ChooseZec({4});
  Write("またね");
  Tap("@closePost");
  Run(0.6f);
  Tap(Format("@furniture{0}", kPostBox));
  EXPECT_TRUE(ShowsPortrait());
  Wait("おくり先");
  Run(0.6f);
  const Node& close = Named("closePost");
  const Rect drawn = close.WorldTransform().Bounds(close.rect());
  EXPECT_EQ(drawn.Intersect(Rect{platform::kCanvasSize * -0.5f, platform::kCanvasSize * 0.5f}),
            drawn)
      << "the close button lies past the screen's edge";
  EXPECT_FALSE(Shows("10,000ZEC"));
  EXPECT_TRUE(Shows("ZECなし"));
  EXPECT_EQ(Message().text(), "");
  EXPECT_EQ(View().currentMode(), PostSendView::SendMode::NoSelect);
}

TEST_F(PostSendTest, TheMessageIsCheckedAndPutRightWhereItCanBe) {
  VisitAndOpenPost(kSakura);
  const std::string thirty = [] {
    std::string text;
    for (int i = 0; i < 30; ++i) text += "あ";
    return text;
  }();
  const struct {
    std::string typed;
    std::string kept;
    const char* error;  // or none
  } cases[] = {
      {"", "", "何も入力されていません。"},
      {"　 ", "", "空白のみの文字列は使用できません。"},
      {"a\\b", "", "入力禁止文字があります。"},
      {"いち\nに\nさん", "いち\nにさん", nullptr},
      {thirty, thirty, nullptr},
      {thirty + "い", thirty, "文字数がオーバーしています。"},
      {"0123456789012345678901234567890123456789012345678901234567890",
       "012345678901234567890123456789012345678901234567890123456789",
       "文字数がオーバーしています。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Message().SetText("");
    Write(c.typed);
    if (c.error) Dismiss(c.error);
    EXPECT_EQ(Message().text(), c.kept);
  }
  // Nothing chosen, and the button is off; then the message is checked before the confirmation.
  EXPECT_FALSE(CanTap("@sendButton"));
  ChooseZec({1});
  Message().SetText(" ");
  Tap("@sendButton");
  Dismiss("空白のみの文字列は使用できません。");
}

// Pieces in rooms and the floors that rooms show cannot go; a count dialog closed leaves the
// picker open, and the form as it was.
TEST_F(PostSendTest, TheCountDialogOffersOnlyWhatCanGo) {
  VisitAndOpenPost(kSakura);
  Tap("@selectItem");
  Run(0.6f);
  Play("tap 内装\n tap 木の床\n tap @useButton\n wait 個数入力");
  EXPECT_TRUE(Shows("所持個数x2"));
  Tap("閉じる");
  Run(0.4f);
  EXPECT_TRUE(CanTap("@useButton"));
  EXPECT_EQ(View().currentMode(), PostSendView::SendMode::NoSelect);
  Play("tap @closeItemList\n run 0.6\n tap @selectItem\n run 0.6");
  Play("tap 家具\n tap コウモリポスト\n tap @useButton\n wait 個数入力");
  EXPECT_TRUE(Shows("所持個数x0"));
  Tap("@unitsUp");
  Tap("@dialogOk");
  Run(0.4f);
  EXPECT_TRUE(CanTap("@useButton"));
  EXPECT_EQ(View().currentMode(), PostSendView::SendMode::NoSelect);
}

TEST_F(PostSendTest, AFailedSendKeepsTheChoiceAndTheMessage) {
  VisitAndOpenPost(kSakura);
  ChooseItem("おせわ", "まかいパン", 1);
  Write("どうぞ");
  server().FailCall("/post/send_stack_item", sandbox::Fault::kRefusal);
  Tap("@sendButton");
  Wait("郵送します。");
  Tap("@dialogOk");
  Dismiss("サーバーがリクエストを受け付けませんでした。");
  EXPECT_EQ(store().GetStackItemPossesionNum(kBread), 10);
  EXPECT_EQ(View().currentMode(), PostSendView::SendMode::Stack);
  EXPECT_EQ(Message().text(), "どうぞ");
  EXPECT_TRUE(CanTap("@sendButton"));
  Send();
  EXPECT_EQ(store().GetStackItemPossesionNum(kBread), 9);
}

}  // namespace
}  // namespace dovra
