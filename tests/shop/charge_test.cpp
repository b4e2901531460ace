/*
 * Plays scripted purchases through the charge panel and checks what they leave behind in the
 * player's money, the log, the store's open purchases and the calls to the server. The step
 * strings are joined: one opens the panel, the next buys, and each test appends the ending it
 * expects. Money is read back from the data manager, so the checks see what the game itself holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dialog/dialog_manager.h"
#include "data/dovra_data_manager.h"
#include "data/receipt_data_manager.h"
#include "platform/log.h"
#include "platform/store.h"
#include "support/game_test.h"

namespace dovra {
namespace {

// Into the charge panel, as a player with no cap.
constexpr char kOpenCharge[] = R"(
include steps/enter_shop.drive
tap @chargeButton
tap @ageUnlimited
wait VELチャージ
)";

// VELの巾着: 100 VEL and 10 free ones, for 1,200 yen.
constexpr char kBuyPouch[] = R"(
tap VELの巾着
tap @buyButton
tap @dialogOk
tap @storeBuy
)";

class ChargeTest : public GameTest {
 protected:
  static const trn::Money& Money() { return DovraDataManager::instance()->MoneyData(); }
};

TEST_F(ChargeTest, AWholePurchaseLogsNoSecret) {
  std::vector<std::string> lines;
  const auto listening = SubscribeToLog(
      [&](const LogLine& line) { lines.push_back(line.message + "\n" + line.stack_trace); });
  Play(kOpenCharge + std::string(kBuyPouch) +
       "wait ご購入ありがとうございました！\ntap @dialogOk\n");
  // The month's total has risen by the pouch's price, so the log searched below covers a purchase
  // that was credited.
  ASSERT_EQ(Money().vel_month_limit, 1200);

  const platform::Config& config = platform::device().config();
  // Rebuilds the payload: the hash of the pepper's own hash followed by the player's id in
  // decimal.
  const std::string payload = ReceiptDataManager::GetHash(
      ReceiptDataManager::GetHash(config.payload_pepper) +
      std::to_string(DovraDataManager::instance()->PlayerUserData().PlayerData->id));
  ASSERT_FALSE(lines.empty());
  for (const std::string& secret :
       {config.payload_pepper, config.revenue_event_token, config.store_public_key, payload}) {
    // An empty string is found at position 0 of every line, which would fail the search below for
    // the wrong reason.
    ASSERT_FALSE(secret.empty());
    for (const std::string& line : lines) EXPECT_EQ(line.find(secret), line.npos) << line;
  }
}

// VELの小袋 costs 120, VELのひとにぎり 480.
TEST_F(ChargeTest, WhatIsLeftOfTheMonthsCapBuysAProductOfJustThatPrice) {
  Play("include steps/enter_shop.drive");
  trn::Money money = Money();
  // 4,880 already spent leaves 120 of the 5,000: the product at 120 just fits, while 480 would
  // make 5,360.
  money.vel_month_limit = 5000 - 120;
  DovraDataManager::instance()->SetMoneyData(money);
  Play("tap @chargeButton\n tap @ageUnder16\n tap VELの小袋\n disabled VELのひとにぎり");
}

// The store's sheet is no dialog of the game's, yet news that waits for the dialogs waits for it.
TEST_F(ChargeTest, TheStoresSheetCountsAsAnOpenDialog) {
  Play(kOpenCharge + std::string("tap VELの巾着\ntap @buyButton\ntap @dialogOk\n"));
  WaitUntil("the sheet", [] { return platform::device().store().sheet().has_value(); });
  Run(0.5f);
  EXPECT_FALSE(DialogManager::isOpened());
  EXPECT_TRUE(DialogManager::isAnyOpened());
}

TEST_F(ChargeTest, APurchaseRefusedAtFirstIsCreditedOnceAtTheNextRun) {
  Play(kOpenCharge);
  const trn::Money before = Money();
  server().FailCall("/receipt/verify_android", sandbox::Fault::kRefusal);
  Play(kBuyPouch + std::string("tap-until @dialogOk ※決済は完了しております。\ntap @dialogOk\n"));
  EXPECT_EQ(Money().vel, before.vel);
  // The purchase stays open in the store, and the next run credits it from there without buying
  // again.
  ASSERT_EQ(store().open_purchases().size(), 1u);

  Restart();
  Play("include steps/enter_shop.drive\ntap @chargeButton\nwait ご購入ありがとうございました！\n");
  EXPECT_EQ(Money().vel, before.vel + 100);
  EXPECT_EQ(Money().vel_free, before.vel_free + 10);
  EXPECT_EQ(Money().vel_month_limit, before.vel_month_limit + 1200);
  EXPECT_TRUE(store().open_purchases().empty());
  // Revenue is reported again at each handing over.
  EXPECT_EQ(platform::device().analytics().events().size(), 1u);

  // A third run finds nothing open: the balance stays, and the calls remain two, one refused and
  // one accepted.
  Restart();
  Play("include steps/enter_shop.drive\ntap @chargeButton\nwait VELチャージ\nrun 2\n");
  EXPECT_EQ(Money().vel, before.vel + 100);
  EXPECT_EQ(server().CallCount("/receipt/verify_android"), 2);
}

}  // namespace
}  // namespace dovra
