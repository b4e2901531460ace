/*
 * Exercises the post box: the inbox and its details, receiving and discarding, the item capacity
 * and the two histories. The tests read the rows on screen through the node tree, pick a mail by
 * its message text, and then compare the dialogs with the client's store and the sandbox server's
 * call counts. Client and server keep separate item counts, so a test either alters the store
 * alone and cancels the dialog, or buys at the shop so that both agree before a receipt is sent.
 */
#include "content/master/master_data.h"
#include "data/requests/post_data_manager.h"
#include "data/requests/shop_data_manager.h"
#include "home/home_test.h"
#include "home/post/post_function_panel.h"
#include "home/post/post_list_item.h"
#include "home/post/post_receipt_view.h"
#include "net/trn/mail.h"
#include "platform/format.h"

namespace dovra {
namespace {

constexpr int kBread = 500000;
constexpr int kLantern = 40019;

class PostTest : public HomeTest {
 protected:
  void OpenPost() {
    Tap("@furniture40003");
    Wait("受信箱");
    WaitUntil("the inbox", [] { return !Rows().empty(); });
  }
  static PostFunctionPanel& Panel() { return *Named("postFunctionPanel").Get<PostFunctionPanel>(); }
  static bool IsOpen() { return Panel().isOpened(); }

  // Those of the page on screen, in the view in front.
  static std::vector<PostListItem*> Rows() {
    // The walk stops at an inactive node, which leaves out everything below a hidden view, and
    // passes over rows that carry no mail. Mails on another page are therefore not found until
    // that page is turned to. The tests take the pointers afresh for each use.
    std::vector<PostListItem*> rows;
    const auto walk = [&](auto& self, Node& node) -> void {
      if (!node.active()) return;
      if (auto* row = node.Get<PostListItem>().get(); row && row->CurrentPostData())
        rows.push_back(row);
      for (const auto& child : node.children()) self(self, *child);
    };
    walk(walk, Named("postFunctionPanel"));
    return rows;
  }
  static std::vector<std::string> Messages() {
    std::vector<std::string> messages;
    for (PostListItem* row : Rows()) messages.push_back(row->CurrentPostData()->mes);
    return messages;
  }
  // As a tap on its row would, wherever the row is scrolled.
  void SelectMail(const std::string& mes) {
    // The first row with this text wins. Firing the click directly skips the hit test, so a row
    // scrolled out of sight works too. FAIL() leaves only this helper, and the calling test runs
    // on after it.
    for (PostListItem* row : Rows()) {
      if (row->CurrentPostData()->mes != mes) continue;
      row->targetButton()->on_click.Fire();
      Step();
      return;
    }
    FAIL() << "no row for " << mes;
  }
  // Changes the client's record and tells the server nothing. That is enough for the confirmation,
  // which counts from the store, but not for a receipt that is really sent.
  static void SetHeld(int mst_item_id, int num) {
    store().StackItemData().Get(mst_item_id)->num = num;
  }
  // At the shop, so that the server holds them too: sets of bread while another set fits under
  // `num`. Gives how many that leaves.
  int BuyBreadUpTo(int num) {
    const auto shop = (*MasterData::GetShopDataList(*MasterData::GetStackItemData(kBread)))[0];
    // With 10 held, sets of 5 and a `num` of 23, it buys at 10 and 15, stops at 20 because 25
    // would be too many, and gives 3. The call count is read before the send, and the half second
    // after it lets the reply reach the store, on which the next round depends.
    while (store().GetStackItemPossesionNum(kBread) + shop->purchase_num <= num) {
      const int calls = server().CallCount("/shop/buy_zec");
      ShopDataManager::instance()->Send_ShopBuyZec(
          *shop, 1, ConstSetting::ItemType::Stack,
          [](CommunicationResponse, bool) -> Task { co_return; });
      WaitUntil("the purchase", [&] { return server().CallCount("/shop/buy_zec") > calls; });
      Run(0.5f);
    }
    return num - store().GetStackItemPossesionNum(kBread);
  }
};

TEST(PostListItemTest, AMessageIsCutAfterSixteenCharactersTagsAndAllButNotInsideOneOnOneLine) {
  // Tags count like other text: the 11 characters of <color=red>, the 2 of あか and the 3 of </c
  // make 16. The last kanji of the fourth case takes two UTF-16 units, so after 15 kana it would
  // be split at the limit and is dropped whole.
  const struct {
    std::string mes, shown;
  } cases[] = {
      {"あいうえおかきくけこさしすせそた", "あいうえおかきくけこさしすせそた"},
      {"あいうえおかきくけこさしすせそたち", "あいうえおかきくけこさしすせそた..."},
      {"<color=red>あか</color>", "<color=red>あか</c..."},
      {"あいうえおかきくけこさしすせそ𠮷", "あいうえおかきくけこさしすせそ..."},
      {"家具\nです", "家具 です"},
      {"", ""},
  };
  for (const auto& [mes, shown] : cases) EXPECT_EQ(ShortMessage(mes), shown) << mes;
}

TEST_F(PostTest, TheInboxOpensOnlyInTheOwnHouseAndShowsTheSendersWordsAsTyped) {
  OpenPost();
  EXPECT_EQ(server().CallCount("/post/get_data"), 1);
  EXPECT_EQ(Rows().size(), 12u);
  EXPECT_TRUE(Shows("1/2"));
  EXPECT_TRUE(Visible("receiptAllButton"));
  EXPECT_FALSE(Visible("receiptButton"));

  SelectMail("<color=#FF0000>だいじに</color>つかってね");
  EXPECT_TRUE(Shows("<size=80>X"));
  EXPECT_TRUE(Shows("<color=#FF0000>だいじに</color>つかってね"));
  EXPECT_TRUE(Shows("【受領アイテム】\n500 ZEC"));
  EXPECT_TRUE(Visible("receiptButton"));
  EXPECT_TRUE(Visible("discardButton"));
  Tap("@closePost");
  WaitUntil("the close", [] { return !IsOpen(); });

  Visit(RoomScene::DataMode::Other);
  // Calls the handler directly, so the refusal has to come from the panel's opening and not from a
  // missing post box; the unchanged call count shows that nothing was fetched.
  home().OnClick_OpenPostFunctionPanel();
  Run(1);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(server().CallCount("/post/get_data"), 1);
}

TEST_F(PostTest, OnlyWhatTheMasterKnowsIsReceivedAndOnlyAnOrdinaryMessageDiscarded) {
  OpenPost();
  const struct {
    const char* mes;
    const char* present;
    bool receipt, discard;
  } cases[] = {
      {"いつもありがとう。", "まかいパンx5", true, false},
      {"家具をどうぞ。", "かぼちゃランタンx1", true, false},
      {"VELのおくりもの。", "10 FreeVEL", true, false},
      {"魔ポイントです。", "50 まおうP", true, false},
      {"メンテナンスのおしらせです。", "無し", false, false},
      {"ふしぎな贈り物。", "無し", false, false},
      {"こんど遊びに行くね", "無し", false, false},
      {"おすそわけ！", "おばけキャンディx2", true, true},
  };
  for (const auto& c : cases) {
    SelectMail(c.mes);
    EXPECT_TRUE(Shows(std::string("【受領アイテム】\n") + c.present)) << c.mes;
    EXPECT_EQ(Visible("receiptButton"), c.receipt) << c.mes;
    EXPECT_EQ(Visible("discardButton"), c.discard) << c.mes;
  }
  // The one about to go, sent the longest ago, is the last.
  Tap("@btnRightMove");
  // This mail is on the second page, and SelectMail() sees only the page in front, hence the move
  // right and back again.
  SelectMail("もうすぐ期限だよ");
  EXPECT_TRUE(Shows("保管期限 残り 40分"));
  Tap("@btnLeftMove");

  SelectMail("おすそわけ！");
  Tap("@discardButton");
  Tap("@dialogOk");
  Dismiss("消去しました。");
  EXPECT_EQ(std::ranges::count(Messages(), "おすそわけ！"), 0);
  EXPECT_TRUE(Shows("郵便をえらんでください"));
  EXPECT_FALSE(Visible("discardButton"));
}

TEST_F(PostTest, AReceiptShowsTheCountBeforeAndAfterAndWhatTheCapacityLeavesInThePost) {
  OpenPost();
  const int capacity = store().GetItemCapacity();
  // Exactly up to the capacity: no warning, and all of it comes.
  SetHeld(kBread, capacity - 5);
  SelectMail("いつもありがとう。");
  Tap("@receiptButton");
  Wait(Format("まかいパンx{0}\n↓\nまかいパンx{1}\n(全て受け取ります。)", capacity - 5, capacity));
  EXPECT_FALSE(Shows("所持個数上限を超えるため"));
  Tap("@dialogCancel");
  Run(0.5f);

  for (const int left : {3, 1}) {
    // The mail brings 5. With `left` at 3 the player holds capacity - 2, so 2 come and 3 stay; at
    // 1, 4 come and 1 stays. Cancelling keeps the mail chosen, so the button can be tapped again
    // without selecting it.
    SetHeld(kBread, capacity - 5 + left);
    Tap("@receiptButton");
    Dismiss("所持個数上限を超えるため、一部、ポストにアイテムが残されます。");
    Wait(Format("まかいパンx5を受け取ります。\n\nまかいパンx{0}\n↓\nまかいパンx{1}\n未受取 x{2}",
                capacity - 5 + left, capacity, left));
    Tap("@dialogCancel");
    Run(0.5f);
  }

  SetHeld(kBread, capacity);
  Tap("@receiptButton");
  Dismiss("所持個数上限を超えるため");
  Dismiss("所持上限のため受け取ることが出来ません。");

  // A piece of furniture is held against the capacity by its kind and level.
  const auto lanterns = store().GetFurniturePossesionData(kLantern, 0);
  ASSERT_TRUE(lanterns);
  // The dialog counts the pieces by the length of this list, so resizing it is enough to stand
  // just below the limit, and later at it.
  lanterns->AllList.resize(capacity - 1);
  SelectMail("家具をどうぞ。");
  Tap("@receiptButton");
  Wait(Format("かぼちゃランタンx{0}\n↓\nかぼちゃランタンx{1}\n(全て受け取ります。)", capacity - 1,
              capacity));
  Tap("@dialogCancel");
  Run(0.5f);
  lanterns->AllList.resize(capacity);
  Tap("@receiptButton");
  Dismiss("所持個数上限を超えるため");
  Dismiss("所持上限のため受け取ることが出来ません。");
  EXPECT_EQ(server().CallCount("/post/receipt"), 0);

  // Money is never held against the capacity.
  const int zec = store().MoneyData().zec;
  SelectMail("おこづかいです。");
  Tap("@receiptButton");
  Wait(Format("3000 ZECを受け取ります。\n\n{0} ZEC\n↓\n{1} ZEC", zec, zec + 3000));
  Tap("@dialogOk");
  Dismiss(Format("3000 ZECを受け取りました。\n\n {0} ZEC", zec + 3000));
  EXPECT_EQ(store().MoneyData().zec, zec + 3000);
  EXPECT_EQ(std::ranges::count(Messages(), "おこづかいです。"), 0);
  EXPECT_FALSE(Visible("receiptButton"));
}

TEST_F(PostTest, APartReceivedSaysHowManyCameAndTheRestStaysInTheMail) {
  const int capacity = store().GetItemCapacity();
  // Filling up to capacity - 1 guarantees that at least one loaf fits, and the 1 added turns the
  // remainder into the free room. It must stay below 5, or the whole mail would fit and no warning
  // would come. With a room of 3, 3 come and 2 stay.
  const int room = BuyBreadUpTo(capacity - 1) + 1;
  ASSERT_LT(room, 5);
  OpenPost();
  SelectMail("いつもありがとう。");
  Tap("@receiptButton");
  Dismiss("所持個数上限を超えるため");
  Tap("@dialogOk");
  Dismiss(Format("まかいパンx{0}を受け取りました。\n\n まかいパンx{1}", room, capacity));
  // The rest waits in the mail, which the list shows at once.
  SelectMail("いつもありがとう。");
  EXPECT_TRUE(Shows(Format("まかいパンx{0}", 5 - room)));
}

TEST_F(PostTest, ReceivingAllLeavesTheFurnitureAndTheHistoryListsItByKind) {
  OpenPost();
  SelectMail("家具をどうぞ。");
  Tap("@receiptAllButton");
  Wait("※家具アイテムは一括受け取りできません。");
  Tap("@dialogOk");
  Dismiss("家具アイテム以外のアイテムをすべて受け取りました。");
  // What the master lacks stays with the furniture.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"家具をどうぞ。", "いすをあげるね",
                                                  "ふしぎな贈り物。", "Present for you"}));
  EXPECT_EQ(PostDataManager::instance()->PostDataList().size(), 4u);
  EXPECT_EQ(store().PostReceiptCount(), 4);
  // The piece chosen before is still there to receive, though its row cannot be tapped again.
  EXPECT_TRUE(Shows("かぼちゃランタンx1"));
  EXPECT_TRUE(Visible("receiptButton"));

  Tap("履歴");
  WaitUntil("the history", [] { return !Rows().empty(); });
  EXPECT_EQ(server().calls().back(), "/post/get_receipt_history");
  EXPECT_TRUE(Shows("メッセージ"));
  EXPECT_TRUE(Shows("魔王さまから"));
  EXPECT_TRUE(Shows("おしらせ"));
  EXPECT_EQ(std::ranges::count(Messages(), "おすそわけ！"), 1);
  SelectMail("おすそわけ！");
  EXPECT_TRUE(Shows("郵送日時"));
  EXPECT_FALSE(Shows("保管期限"));

  Tap("郵送");
  // The list is expected to be empty, so there is no row to wait for; the last call's path marks
  // the switch instead, and the half second leaves time for the reply.
  WaitUntil("the send history",
            [this] { return server().calls().back() == "/post/get_send_history"; });
  Run(0.5f);
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(Shows("履歴はありません"));

  // Counted just before the tap, since only the increase matters: going back to the inbox fetches
  // it again.
  const int inbox_calls = server().CallCount("/post/get_data");
  Tap("受信箱");
  WaitUntil("the inbox", [] { return !Rows().empty(); });
  EXPECT_EQ(server().CallCount("/post/get_data"), inbox_calls + 1);
}

}  // namespace
}  // namespace dovra
