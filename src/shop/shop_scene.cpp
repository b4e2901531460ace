#include "shop/shop_scene.h"

#include "content/asset_bundle_manager.h"
#include "core/scene_load_manager.h"
#include "core/sounds.h"
#include "data/requests/request.h"
#include "data/requests/shop_data_manager.h"
#include "shop/gacha/shop_gacha.h"
#include "shop/shop_home.h"
#include "shop/trade/shop_buying_and_selling.h"

namespace dovra {
namespace {

constexpr float kBackgroundFadeSec = 0.2f;

}  // namespace

void ShopScene::Start() {
  SceneLoadManager::AddLoadCompleteEvent(Bind(this, &ShopScene::SceneComplete));
  ornament_->SetActive(false);
  rightButtonFrame_->SetActive(false);
  leftButtonFrame_->SetActive(false);
  bgImage_->SetActive(true);
  shopMode_->node().SetActive(false);
  gachaMode_->node().SetActive(false);
  homeMode_->node().SetActive(false);
  StartTask(Begin());
}

Task ShopScene::Begin() {
  co_await AssetBundleManager::instance()->LoadShopVoice();
  Sounds::PlayBGM(Sounds::BGM::SHOP);
  const Reply reply = co_await LoadSceneData(
      [](ViewStep step) { return ShopDataManager::instance()->Send_ShopGetData(step); });
  if (!reply.taken_over()) ResultShopGetData();
}

// The shop opens whatever became of its data: the item shop then goes by what it had before.
void ShopScene::ResultShopGetData() { Sounds::PlayVIC("OT_SHOP001"); }

// The home's gacha button comes straight to the gacha.
void ShopScene::SceneComplete() {
  rightButtonFrame_->SetActive(true);
  if (SceneLoadManager::CurrentSceneMode() == GachaMode) return OnClick_GachaMode();
  ShowHome();
}

void ShopScene::ShowHome() {
  homeMode_->node().SetActive(true);
  homeMode_->View();
}

void ShopScene::OnClick_ShopMode() {
  ornament_->SetActive(true);
  leftButtonFrame_->SetActive(true);
  homeMode_->node().SetActive(false);
  homeMode_->RemoveView();
  shopMode_->node().SetActive(true);
  shopMode_->SetView();
}

// The gacha shows itself once its list has come, and goes back home when it cannot: until then
// the home view stays.
void ShopScene::OnClick_GachaMode() {
  gachaMode_->node().SetActive(true);
  gachaMode_->SetView();
}

void ShopScene::ViewBiginGachaMode() {
  using namespace Tweener;
  ornamentFade_.Play(
      Serial(Parallel(Prop(ornament_).TwAlpha(0), Prop(leftButtonFrame_).TwAlpha(0)),
             Parallel(Tween(ornament_, OrnamentViewSec, Ease::CubicEaseOut).TwAlpha(1),
                      Tween(leftButtonFrame_, OrnamentViewSec, Ease::CubicEaseOut).TwAlpha(1))));
}

void ShopScene::ViewGachaMode() {
  using namespace Tweener;
  bgFade_.Play(Tween(bgImage_, kBackgroundFadeSec, Ease::CubicEaseOut).TwAlpha(0));
  homeMode_->node().SetActive(false);
  homeMode_->RemoveView();
  shopMode_->node().SetActive(false);
}

void ShopScene::OutOrnament() {
  ornament_->SetActive(false);
  titleRibbon_->SetActive(false);
  rightButtonFrame_->SetActive(false);
  leftButtonFrame_->SetActive(false);
}

void ShopScene::InOrnament() {
  ornament_->SetActive(true);
  titleRibbon_->SetActive(true);
  rightButtonFrame_->SetActive(true);
  leftButtonFrame_->SetActive(true);
}

// The way out stays, also when the gacha is left in the middle of a draw. A fade that is cut short
// here would show its target when it ends, or leave it half seen for the item shop.
void ShopScene::OnClick_ReturmHome() {
  using namespace Tweener;
  bgFade_.Play(Prop(bgImage_).TwAlpha(1));
  ornamentFade_.Play(Parallel(Prop(ornament_).TwAlpha(1), Prop(leftButtonFrame_).TwAlpha(1)));
  ornament_->SetActive(false);
  leftButtonFrame_->SetActive(false);
  rightButtonFrame_->SetActive(true);
  titleRibbon_->SetActive(true);
  ShowHome();
  shopMode_->node().SetActive(false);
  gachaMode_->RemoveView();
  gachaMode_->node().SetActive(false);
}

void ShopScene::OnClick_ExitShop() {
  Sounds::PlayVIC("OT_SHOP002");
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameMain);
}

}  // namespace dovra
