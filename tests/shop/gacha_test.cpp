#include <gmock/gmock.h>

#include <deque>
#include <filesystem>

#include "core/scene_load_manager.h"
#include "data/dovra_data_manager.h"
#include "data/receipt_data_manager.h"
#include "data/requests/gacha_data_manager.h"
#include "engine/scheduler.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/files.h"
#include "shop/gacha/gacha_effect_controller.h"
#include "shop/gacha/gacha_panels.h"
#include "shop/gacha/gacha_rules.h"
#include "shop/gacha/shop_gacha.h"
#include "shop/shop_scene.h"
#include "support/empty_scene.h"
#include "support/game_test.h"

namespace dovra {
namespace {

using ConstSetting::GachaPlayType;

TEST(GachaRulesTest, TheTierTakesAtMostTwoDrawsByRarity) {
  struct Case {
    int rarity;
    std::deque<int> draws;
    GachaEffectTier tier;
    int used;
  };
  const Case cases[] = {
      {5, {1001, 0}, GachaEffectTier::Rainbow, 1},
      {5, {1000, 5000}, GachaEffectTier::Golde, 2},
      {5, {0, 5001}, GachaEffectTier::SilverToGolde, 2},
      {4, {5000}, GachaEffectTier::Golde, 1},
      {4, {5001}, GachaEffectTier::SilverToGolde, 1},
      {3, {}, GachaEffectTier::Silver, 0},
      {1, {}, GachaEffectTier::Default, 0},
  };
  for (const Case& c : cases) {
    std::deque<int> draws = c.draws;
    int used = 0;
    const auto tier = EffectTier(c.rarity, [&] {
      ++used;
      const int n = draws.front();
      draws.pop_front();
      return n;
    });
    EXPECT_EQ(tier, c.tier) << c.rarity << " " << c.draws.front();
    EXPECT_EQ(used, c.used) << c.rarity;
  }
}

TEST(GachaRulesTest, EachKindOfPlayCountsItsOwnMoney) {
  const trn::Money money{.vel = 100, .vel_free = 500};
  const auto play = [](GachaPlayType type, int cost) {
    return trn::GachaPlayData{.type = type, .use_value = cost, .play_count = 1};
  };
  EXPECT_TRUE(CanPlay(play(GachaPlayType::Free, 300), {}, 0));
  EXPECT_FALSE(CanPlay(play(GachaPlayType::TollVelOnly, 300), money, 0));
  EXPECT_TRUE(CanPlay(play(GachaPlayType::AllVell, 300), money, 0));
  EXPECT_FALSE(CanPlay(play(GachaPlayType::AllVell, 601), money, 0));
  EXPECT_TRUE(CanPlay(play(GachaPlayType::Item, 3), money, 3));
  EXPECT_FALSE(CanPlay(play(GachaPlayType::Item, 10), money, 3));
}

TEST(GachaRulesTest, TheConfirmationSpendsFreeVelFirst) {
  const trn::GachaPlayData play{.type = GachaPlayType::AllVell, .use_value = 300};
  EXPECT_THAT(PlayConfirmation(play, {.vel = 1000, .vel_free = 100}, 0, ""),
              testing::HasSubstr("300VEL 消費して召喚します。\nよろしいですか？\n<color=red>"
                                 "VELはFreeVELが優先的に消費されます。</color>\n\n1,000VEL → "
                                 "800VEL\n100FreeVEL → 0FreeVEL"));
  const trn::GachaPlayData tickets{.type = GachaPlayType::Item, .use_value = 1};
  EXPECT_EQ(PlayConfirmation(tickets, {}, 3, "召喚チケット"),
            "召喚チケットx1 消費して召喚します。\nよろしいですか？\n\n召喚チケットx3 → 2");
  EXPECT_EQ(PlayConfirmation({.type = GachaPlayType::Free}, {}, 0, ""),
            "召喚します。\nよろしいですか？\n\n");
}

TEST(GachaRulesTest, RatesAreHundredthsOfAPercent) {
  EXPECT_EQ(RateText(1250), "12.5%");
  EXPECT_EQ(RateText(100), "1%");
  EXPECT_EQ(RateText(5), "0.05%");
  EXPECT_EQ(RateText(10000), "100%");
}

// The settled player, brought to the gacha as the home's button does.
class ShopGachaTest : public GameTest {
 protected:
  ShopGachaTest() {
    for (const char* name : {"RoomScene", "MainScene"}) RegisterEmptyScene(name);
    Play("include steps/start.drive\n screen MainScene");
  }

  void Enter() {
    SceneLoadManager::ChangeScene("ShopScene", "Gacha");
    Play("screen ShopScene\n wait VEL召喚\n run 0.6");
  }
  static ShopGacha& Gacha() { return *world().Find<ShopGacha>(); }
  static bool Lists(int group) {
    return std::ranges::any_of(Gacha().gachaDataList(), [group](const auto& gacha) {
      return gacha->mst_gacha_group_id == group;
    });
  }
  static void Charge(int vel) {
    trn::Money money = DovraDataManager::instance()->MoneyData();
    money.vel = vel;
    DovraDataManager::instance()->SetMoneyData(money);
    ReceiptDataManager::ProductResultEvent.Fire();
  }
};

// The one-time gacha draws five. The player closes the first and skips all at the second: the draw
// ends there, all five are listed, and only then is the list of gachas built anew, without the
// played one.
TEST_F(ShopGachaTest, AOneTimeGachaIsGoneOnceItsResultsAreListed) {
  Enter();
  ASSERT_TRUE(Lists(6));
  Play(
      "tap-until @nextArrowButton 特別召喚\n run 0.5\n tap @secondPlayButtun\n tap @dialogOk\n"
      "tap @closeEffectButton\n wait スキップ");
  EXPECT_TRUE(Lists(6));
  EXPECT_FALSE(Shows("魔界ショップ")) << "the shop's frame is out during the reveal";
  Play("tap @skipAllButton\n wait 召喚結果");
  EXPECT_TRUE(Shows("魔界ショップ"));
  EXPECT_FALSE(Lists(6));
  EXPECT_EQ(Gacha().currentGachaIndex(), 0);
  EXPECT_EQ(GachaDataManager::instance()->GachaResultList().size(), 5u);
  // The third is not revealed behind the list.
  Run(5);
  EXPECT_FALSE(CanTap("@skipButton"));
  Play("tap @closeGachaResult\n gone 召喚結果");
  EXPECT_TRUE(GachaDataManager::instance()->GachaResultList().empty());
  EXPECT_TRUE(Shows("VEL召喚"));
}

// A damaged effect that cannot be fetched again: the draw lists its results at once, and a one-time
// gacha that it used up is gone from the list all the same.
TEST_F(ShopGachaTest, WithoutTheEffectADrawIsListedAtOnceAndAUsedUpGachaGoes) {
  // Stored under a digest of its name.
  const std::string stored = platform::ToHex(platform::Sha256("gachaeffect").substr(0, 16));
  int damaged = 0;
  for (const auto& file :
       std::filesystem::directory_iterator(platform::device().data_dir() + "/bundles")) {
    if (!file.path().filename().string().starts_with(stored)) continue;
    platform::WriteFile(file.path().string(), "noise");
    ++damaged;
  }
  ASSERT_EQ(damaged, 1);
  Play("fail-download gachaeffect missing 3");
  Enter();
  ASSERT_FALSE(Gacha().gachaEffect());
  Play(
      "tap-until @nextArrowButton 特別召喚\n run 0.5\n tap @secondPlayButtun\n tap @dialogOk\n"
      "wait 召喚結果");
  EXPECT_FALSE(Lists(6));
  EXPECT_EQ(GachaDataManager::instance()->GachaResultList().size(), 5u);
  EXPECT_FALSE(CanTap("@skipButton"));
}

// A charge tells the gacha even when it is hidden or has nothing to show: only the money follows.
TEST_F(ShopGachaTest, AChargeWithNothingShownRefreshesOnlyTheMoney) {
  Play("fail /gacha/get_data status");
  SceneLoadManager::ChangeScene("ShopScene", "Gacha");
  Play("screen ShopScene\n tap @dialogOk\n wait 所持金");
  ASSERT_TRUE(Gacha().gachaDataList().empty());
  Charge(700);
  Run(0.1f);
  EXPECT_TRUE(Shows("VELをチャージ"));
  EXPECT_FALSE(Shows("1回召喚"));

  // Shown again, the gacha plays with what the charge brought.
  Play(
      "tap @gachaButton\n wait 無料召喚\n run 0.6\n tap @nextArrowButton\n run 0.5\n"
      "tap @secondPlayButtun\n wait 700VEL → 450VEL\n tap @dialogCancel");
}

// Taken back to the shop's home while a play is out: the draw is the player's, but its list opens
// neither over the shop nor when the gacha is opened again.
TEST_F(ShopGachaTest, LeavingWhileAPlayIsOutOpensNoListOverTheShop) {
  Enter();
  const size_t monsters = DovraDataManager::instance()->GetMonsters().size();
  Play("tap @onePlayButtun\n tap @dialogOk");
  world().Find<ShopScene>()->OnClick_ReturmHome();
  Run(2);
  EXPECT_FALSE(Shows("召喚結果"));
  EXPECT_TRUE(Shows("ガチャ"));
  EXPECT_TRUE(GachaDataManager::instance()->GachaResultList().empty());
  EXPECT_GT(DovraDataManager::instance()->GetMonsters().size(), monsters);
  Play("tap @gachaButton\n wait VEL召喚\n run 0.6");
  EXPECT_FALSE(Shows("召喚結果"));

  // The same for the line-up.
  Play("tap @lineUpButton");
  world().Find<ShopScene>()->OnClick_ReturmHome();
  Play("run 2\n tap @gachaButton\n wait VEL召喚\n run 0.6");
  EXPECT_FALSE(Shows("排出率"));
}

// Taken back to the shop's home in the middle of a reveal, the gacha opens again without it;
// leaving the shop in the middle of one ends it with the shop.
TEST_F(ShopGachaTest, LeavingDuringARevealEndsTheDraw) {
  const size_t tasks_at_home = world().scheduler().size();
  Enter();
  Play("tap @onePlayButtun\n tap @dialogOk\n wait スキップ");
  world().Find<ShopScene>()->OnClick_ReturmHome();
  EXPECT_TRUE(Shows("魔界ショップ"));
  Play("run 5\n tap @gachaButton\n wait VEL召喚\n run 4");
  EXPECT_FALSE(Shows("スキップ"));
  EXPECT_FALSE(Shows("召喚結果"));
  EXPECT_EQ(Gacha().gachaEffect()->depth(), GachaEffectController::kDepthBehind);

  Play("tap @onePlayButtun\n tap @dialogOk\n wait スキップ");
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameMain);
  Play("screen MainScene\n run 5");
  EXPECT_FALSE(world().Find<GachaEffectController>());
  EXPECT_EQ(world().scheduler().size(), tasks_at_home);
}

}  // namespace
}  // namespace dovra
