#include <gmock/gmock.h>

#include <functional>

#include "content/master/master_data.h"
#include "core/scene_load_manager.h"
#include "data/dovra_data_manager.h"
#include "data/requests/shop_data_manager.h"
#include "engine/view.h"
#include "support/empty_scene.h"
#include "support/game_test.h"

namespace dovra {
namespace {

constexpr int kBread = 500000;    // ZEC 100 a set of 5
constexpr int kPudding = 500500;  // ZEC 240, three sets a day
constexpr int kPermit = 1500000;  // ZEC 5000
constexpr int kShoes = 700000;    // ZEC 300, two sets in all
constexpr int kCandlestick = 40001;
constexpr char kStewName[] = "魔王さま特製ごろごろ野菜の闇鍋シチュー";

// The settled player in the item shop, buying for ZEC; the house is empty here.
class ItemShopTest : public GameTest {
 protected:
  ItemShopTest() {
    for (const char* name : {"RoomScene", "MainScene"}) RegisterEmptyScene(name);
    Play("include steps/start.drive\n screen MainScene");
    SceneLoadManager::ChangeScene("ShopScene");
    Play("screen ShopScene\n tap @itemShopButton\n run 0.5");
  }

  static DovraDataManager& store() { return *DovraDataManager::instance(); }
  static void Hold(int mst_item_id, int num) {
    store().AddStackItemData(mst_item_id, num - store().GetStackItemPossesionNum(mst_item_id));
  }
  static void SetMoney(int zec, int vel, int vel_free) {
    trn::Money money = store().MoneyData();
    money.zec = zec;
    money.vel = vel;
    money.vel_free = vel_free;
    store().SetMoneyData(money);
  }
  // The sets of today and of all time, as if the shop's data had said so.
  static void CountPurchases(int mst_item_id, int today, int ever = 0) {
    const auto& entry =
        *MasterData::GetShopDataList(*MasterData::GetStackItemData(mst_item_id))->front();
    ShopDataManager& shops = *ShopDataManager::instance();
    shops.UpdateLimitData(entry, 0, ConstSetting::ItemType::Stack);
    shops.LimitStackItemData().Get(entry.id)->daily_num = today;
    shops.LimitStackItemData().Get(entry.id)->total_num = ever;
  }
  // Taps the row and the buy button.
  void AskToBuy(const std::string& row) { Play("tap " + row + "\n tap 購入する\n run 0.3"); }
};

// The checks before the number dialog, in their order; each ends the purchase with its text.
TEST_F(ItemShopTest, APurchaseIsRefusedByTheFirstCheckThatFails) {
  const struct {
    const char* name;
    std::function<void()> arrange;
    const char* row;
    const char* text;
  } cases[] = {
      {"today's sets bought", [] { CountPurchases(kPudding, 3); }, "月夜のプリン",
       "これ以上購入できません。"},
      {"one set left today", [] { CountPurchases(kPudding, 2); }, "月夜のプリン", "購入個数入力"},
      {"every set bought", [] { CountPurchases(kShoes, 0, 2); }, "はやあしの靴",
       "これ以上購入できません。"},
      {"one set left in all", [] { CountPurchases(kShoes, 0, 1); }, "はやあしの靴", "購入個数入力"},
      {"no room", [] { Hold(kBread, 99); }, "まかいパン", "これ以上所持できません。"},
      {"room for less than a set", [] { Hold(kBread, 98); }, "まかいパン",
       "所持上限を超えるためこれ以上購入できません。"},
      {"room for exactly one set", [] { Hold(kBread, 94); }, "まかいパン", "購入個数入力"},
      {"no set affordable", [] { SetMoney(99, 0, 0); }, "まかいパン", "ZECが足りません。"},
      {"exactly one set affordable", [] { SetMoney(100, 0, 0); }, "まかいパン", "購入個数入力"},
      {"permits for every room to come", [] { Hold(kPermit, 29); }, "増築許可証",
       "これ以上、部屋を拡張できないため、\n購入できません。"},
      {"a permit for the last room", [] { Hold(kPermit, 28); }, "増築許可証", "購入個数入力"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    AskToBuy(c.row);
    Dismiss(c.text);
    Play("tap @velButton\n tap @zecButton\n run 0.3");  // afresh, and nothing selected
    Hold(kBread, 10);
    SetMoney(12800, 0, 50);
  }
}

// The number dialog offers as many sets as fit, as are affordable and, for permits, as rooms are
// still to come; a tap on tens goes to the most.
TEST_F(ItemShopTest, TheNumberDialogOffersAtMostWhatEveryBoundAllows) {
  const auto most = [this](const std::string& row, const std::string& expected) {
    AskToBuy(row);
    Play("tap @tensUp\n tap @tensUp\n tap @tensUp\n run 0.2");
    EXPECT_TRUE(Shows(expected)) << row << " " << expected;
    Play("tap 閉じる\n run 0.3");
  };
  Hold(kBread, 80);
  most("まかいパン", "まかいパンx15");  // 19 room: three sets
  SetMoney(50000, 0, 50);
  Hold(kPermit, 27);
  most("増築許可証", "増築許可証x2");  // 1 room and 27 permits, of 30

  // Paid and free VEL together: 150 buys five sets of 30.
  SetMoney(0, 100, 50);
  Play("tap @velButton\n run 0.3");
  most(kStewName, std::string(kStewName) + "x15");
  AskToBuy(kStewName);
  Play("tap @unitsUp\n tap @dialogOk\n wait 購入確認");
  EXPECT_TRUE(Shows("VELはFreeVELが優先的に消費されます。"));
}

TEST_F(ItemShopTest, OnlyZecSellsAndTheSwitchGoesWithIt) {
  EXPECT_TRUE(CanTap("@sellModeButton"));
  Play("tap @sellModeButton\n run 0.3");
  EXPECT_TRUE(Shows("売却する") && !CanTap("@zecButton") && CanTap("@velButton"));
  // Another currency buys, and hides the switch.
  Play("tap @maouPointButton\n run 0.3");
  EXPECT_TRUE(Shows("購入する"));
  EXPECT_FALSE(CanTap("@sellModeButton") || CanTap("@buyModeButton"));
  Play("tap @zecButton\n run 0.3");
  EXPECT_TRUE(CanTap("@sellModeButton") && Shows("購入する"));
}

// The longest name takes two lines of the size that the others have, when bought and when sold,
// and a name of one line or two stands clear of the price under it.
TEST_F(ItemShopTest, ALongNameTakesTwoLinesRatherThanShrinking) {
  const auto over_price = [](std::string_view name) {
    const auto texts = drive::VisibleTexts();
    const auto shown = std::ranges::find(texts, name, &drive::VisibleText::text);
    Ref<Node> row = shown->node;
    while (row->name() != "shopItemRow") row = row->parent();
    const Node& price = *row->Find("priceText")->parent()->parent();
    return shown->rect.min.y - CanvasTransform(price).Bounds(price.rect()).max.y;
  };
  for (const char* mode : {"@velButton", "@zecButton\n tap @sellModeButton"}) {
    SCOPED_TRACE(mode);
    Play(std::string("tap ") + mode + "\n wait " + kStewName + "\n wait まかいパン");
    EXPECT_GT(TextHeight(kStewName), 1.8f * TextHeight("まかいパン"));
    EXPECT_GE(over_price(kStewName), 1);
    EXPECT_GE(over_price("まかいパン"), 1);
  }
}

// Pieces go in the order that the store keeps them; placed ones stay.
TEST_F(ItemShopTest, ASaleOfFurnitureSendsTheFirstUnplacedPieces) {
  Play("tap 家具\n tap ゆらめく燭台\n tap 購入する\n tap @unitsUp\n tap @dialogOk\n tap @dialogOk");
  Dismiss("購入しました。");
  const auto pieces = store().GetFurniturePossesionData(kCandlestick, 0);
  ASSERT_TRUE(pieces && pieces->FreeNum() == 3);
  const std::vector<int> free = pieces->FreeList;
  const int placed = pieces->PutNum();

  Play(
      "tap @sellModeButton\n tap 家具\n tap ゆらめく燭台\n tap 売却する\n tap @unitsUp\n tap "
      "@unitsUp\n"
      " tap @dialogOk\n tap @dialogOk");
  Dismiss("売却しました");
  EXPECT_EQ(pieces->FreeList, std::vector<int>{free[2]});
  EXPECT_EQ(pieces->PutNum(), placed);
  // Nothing is chosen any more, but what was sold stays described.
  EXPECT_TRUE(Shows("三本のろうそくを灯す金の燭台。"));
  Tap("売却する");
  Dismiss("アイテムが選択されていません。");
}

TEST_F(ItemShopTest, AFailedPurchaseChangesNothingAndKeepsTheChoice) {
  server().FailCall("/shop/buy_zec", sandbox::Fault::kRefusal);
  Play("tap まかいパン\n tap 購入する\n tap @unitsUp\n tap @dialogOk\n tap @dialogOk");
  Dismiss("サーバーがリクエストを受け付けませんでした。");
  EXPECT_EQ(store().GetStackItemPossesionNum(kBread), 10);
  EXPECT_EQ(store().MoneyData().zec, 12800);
  // Still chosen: the button goes on to the number dialog.
  Play("tap 購入する\n tap @unitsUp\n tap @dialogOk\n tap @dialogOk");
  Dismiss("購入しました。");
  EXPECT_EQ(store().GetStackItemPossesionNum(kBread), 15);
  EXPECT_EQ(store().MoneyData().zec, 12700);
  // and then nothing is chosen.
  Tap("購入する");
  Dismiss("アイテムが選択されていません。");
}

}  // namespace
}  // namespace dovra
