#include <gmock/gmock.h>

#include "core/scene_load_manager.h"
#include "core/sounds.h"
#include "data/dovra_data_manager.h"
#include "engine/node.h"
#include "engine/ui/graphic.h"
#include "shop/shop_home.h"
#include "shop/shop_scene.h"
#include "support/empty_scene.h"
#include "support/game_test.h"

namespace dovra {
namespace {

// The settled player, at an empty home screen.
class ShopSceneTest : public GameTest {
 protected:
  ShopSceneTest() {
    for (const char* name : {"RoomScene", "MainScene"}) RegisterEmptyScene(name);
    Play("include steps/start.drive\n screen MainScene");
  }

  void Enter() {
    SceneLoadManager::ChangeScene("ShopScene");
    Play("screen ShopScene\n run 0.6");
  }
  static bool Voiced(const std::string& name) {
    for (const auto& source : Sounds::instance()->sources(Sounds::SoundType::Voice)) {
      if (source.clip() && source.clip()->name() == name) return true;
    }
    return false;
  }
  // The shop's own background, as seen: hidden counts as clear.
  static float Background() {
    const Node& background = *world().Find<ShopScene>()->node().Find("bgImage");
    const auto group = background.Get<ui::Group>();
    return background.active_in_hierarchy() ? (group ? group->alpha() : 1.f) : 0.f;
  }
  static bool HomeShown() { return world().Find<ShopHome>()->node().active_in_hierarchy(); }
  // The clerk's offset from where it rests.
  static float ClerkX() {
    return world().Find<ShopHome>()->node().Find("jackRan")->anchored_position().x;
  }
};

TEST_F(ShopSceneTest, TheClerkWelcomesAndTheMoneyFollowsTheStore) {
  Enter();
  EXPECT_EQ(Sounds::instance()->currentBGM(), "shop");
  EXPECT_TRUE(Voiced("OT_SHOP001"));
  EXPECT_TRUE(Shows("12,800\n120") && Shows("0\n50"));
  EXPECT_EQ(ClerkX(), 0);

  // As a finished charge would.
  trn::Money money = DovraDataManager::instance()->MoneyData();
  money.vel = 1200;
  money.vel_free = 1050;
  DovraDataManager::instance()->SetMoneyData(money);
  Run(0.1f);
  EXPECT_TRUE(Shows("1,200\n1,050"));

  // The item shop and back: the clerk slides in again.
  Play("tap @itemShopButton\n run 0.3\n tap @backShopButton\n run 0.1");
  EXPECT_GT(ClerkX(), 0);
  Run(0.6f);
  EXPECT_EQ(ClerkX(), 0);
  EXPECT_TRUE(Shows("1,200\n1,050"));

  Play("tap @backHomeButton\n screen MainScene");
  EXPECT_TRUE(Voiced("OT_SHOP002"));
}

// The shop opens all the same, after the dialog that says why its data did not come.
TEST_F(ShopSceneTest, TheShopOpensWithoutItsData) {
  Play("network none");
  SceneLoadManager::ChangeScene("ShopScene");
  Dismiss("ネットワークに接続されていません。");
  Play("screen ShopScene\n network local\n run 0.6");
  EXPECT_TRUE(CanTap("@itemShopButton") && Voiced("OT_SHOP001"));

  Play("tap @backHomeButton\n screen MainScene");
  server().FailCall("/shop/get_data", sandbox::Fault::kRefusal);
  SceneLoadManager::ChangeScene("ShopScene");
  Dismiss("サーバーがリクエストを受け付けませんでした。");
  Play("screen ShopScene\n run 0.6");
  EXPECT_TRUE(CanTap("@itemShopButton"));
}

// The gacha stands on a ground of its own: the shop's fades once the list has come, and is back at
// once whichever way the gacha is left, also in the middle of a draw.
TEST_F(ShopSceneTest, TheGachaTakesTheShopsBackgroundAwayWhileItIsShown) {
  Enter();
  Play("tap @gachaButton\n wait VEL召喚\n run 0.5");
  EXPECT_EQ(Background(), 0);
  EXPECT_FALSE(HomeShown());
  EXPECT_TRUE(CanTap("@backShopButton"));
  Play("tap @backShopButton\n run 0.1");
  EXPECT_EQ(Background(), 1);
  EXPECT_TRUE(HomeShown());

  Play(
      "tap @gachaButton\n wait VEL召喚\n run 0.5\n tap @onePlayButtun\n tap @dialogOk\n wait "
      "スキップ");
  world().Find<ShopScene>()->OnClick_ReturmHome();
  Run(0.1f);
  EXPECT_EQ(Background(), 1);
  EXPECT_TRUE(CanTap("@backHomeButton") && Shows("魔界ショップ"));

  // Left while the way back still fades in: it does not come back over the home view when the
  // fade would have ended, and the item shop shows it whole.
  Play("tap @gachaButton\n wait VEL召喚");
  world().Find<ShopScene>()->OnClick_ReturmHome();
  Run(0.5f);
  EXPECT_EQ(Background(), 1);
  EXPECT_FALSE(CanTap("@backShopButton"));
  Play("tap @itemShopButton\n run 0.1");
  const auto back = world().Find<ShopScene>()->node().Find("leftButtonFrame")->Get<ui::Group>();
  EXPECT_EQ(back ? back->alpha() : 1.f, 1);
}

// The home view stays until the gacha's list has come: when it does not come, the player is where
// they were.
TEST_F(ShopSceneTest, TheHomeStaysWhileTheGachaListIsAskedFor) {
  Enter();
  Play("fail /gacha/get_data status\n tap @gachaButton\n run 0.5");
  ASSERT_TRUE(CanTap("@dialogOk"));
  EXPECT_TRUE(HomeShown());
  EXPECT_EQ(Background(), 1);
  Play("tap @dialogOk\n run 0.5");
  EXPECT_TRUE(CanTap("@itemShopButton"));
}

}  // namespace
}  // namespace dovra
