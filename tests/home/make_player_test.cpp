#include "content/asset_bundle_manager.h"
#include "core/global_data.h"
#include "data/dovra_data_manager.h"
#include "engine/ui/button.h"
#include "home/make_player/make_player_scene.h"
#include "net/trn/player.h"
#include "support/empty_scene.h"
#include "support/game_test.h"

namespace dovra {
namespace {

using sandbox::Fault;

class MakePlayerTest : public GameTest {
 protected:
  MakePlayerTest() : GameTest(std::nullopt) {
    RegisterEmptyScene("RoomScene");
    RegisterEmptyScene("MainScene");
  }

  void ReachCarousel() {
    Play("include steps/first_start.drive\ntap-until @mesButton @nextButton");
  }
  void EnterName() { Play("tap @confirmButton\ntap @inputField\ntype ルシア\ntap @dialogOk"); }
  void Confirm() { Play("tap @confirmButton\nwait 転生確認\ntap @dialogOk"); }
  static bool ConfirmEnabled() {
    return world()
        .Find<MakePlayerScene>()
        ->node()
        .Find("confirmButton")
        ->Get<ui::Button>()
        ->interactable();
  }
  void FinishStory() {
    Play("tap @resultButton\ntap-until @mesButton おかえりなさいませ\ntap @mesButton");
    Screen("MainScene");
  }
};

TEST_F(MakePlayerTest, TheCarouselWrapsAndTakesOneTurnAtATime) {
  ReachCarousel();
  const std::pair<const char*, const char*> kSteps[] = {
      {"tap @prevButton", "ワーウルフ"},
      {"tap @nextButton", "ヴァンパイア"},
      {"tap @nextButton\ntap @nextButton", "ウィッチ"},
      {"drag 500,300 530,300", "ウィッチ"},
      {"drag 500,300 531,300", "ワーウルフ"},
      {"drag 531,300 500,300", "ウィッチ"},
      {"disabled @selectButton1\ntap @selectButton0", "ヴァンパイア"},
  };
  for (const auto& [script, style] : kSteps) {
    Play(script);
    Run(0.5f);
    EXPECT_TRUE(Shows(style)) << script;
  }
}

TEST_F(MakePlayerTest, AFailedRequestKeepsTheChoiceAndASuccessIsSentOnce) {
  ReachCarousel();
  Play("tap @confirmButton\ntap 閉じる\ntap @selectButton2");
  EnterName();
  Play("wait 転生\ndisabled @nextButton\ntap @returnButton\nwait 決定\ngone ルシア");
  EnterName();

  server().FailCall("/player/make", Fault::kRefusal);
  Confirm();
  Play("tap-until @dialogOk @confirmButton");
  EXPECT_FALSE(GlobalData::isMakePlayer());

  Play("network none");
  Confirm();
  Wait("ネットワークに接続されていません。");
  EXPECT_TRUE(ConfirmEnabled()) << "given back at once, behind the dialog that says why";
  Play("tap @dialogOk\nnetwork local");

  Confirm();
  Wait("転生成功");
  while (!CanTap("@resultButton")) {
    ASSERT_FALSE(CanTap("@confirmButton") || CanTap("@returnButton"));
    Step();
  }
  EXPECT_EQ(server().CallCount("/player/make"), 2);
  const auto player = DovraDataManager::instance()->GetPlayerData();
  EXPECT_EQ(player->name, "ルシア");
  EXPECT_EQ(player->style_id, 3);
}

TEST_F(MakePlayerTest, TheStoryWaitsThroughATripToTheTitle) {
  ReachCarousel();
  EnterName();
  server().FailCall("/player/make", Fault::kMaintenance);
  Confirm();
  Play("wait メンテナンス\ntap @dialogOk\ninclude steps/start.drive\nscreen MakePlayerScene");

  EnterName();
  Confirm();
  FinishStory();
}

TEST_F(MakePlayerTest, GoesHomeWithoutItsStoryAndItsPictures) {
  Play("include steps/accept_terms.drive");
  WaitUntil("the end of the downloads", SceneLoadManager::IsCovered);
  AssetBundleManager::instance()->ClearBundleCache();
  Screen("MakePlayerScene");
  Play("wait ストーリーを読み込めませんでした。\ntap @dialogOk");
  EnterName();
  Confirm();
  Tap("@resultButton");
  Screen("MainScene");
}

}  // namespace
}  // namespace dovra
