#include <gmock/gmock.h>

#include "core/scene_load_manager.h"
#include "core/sounds.h"
#include "data/dovra_data_manager.h"
#include "shop/shop_home.h"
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

}  // namespace
}  // namespace dovra
