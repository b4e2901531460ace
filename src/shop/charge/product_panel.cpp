/*
 * Gets the store ready, lists its products and starts a purchase once the player confirms it.
 * SetView waits for the store, opens the panel and lets UpdateView fill the rows, whose taps lead
 * to OnClick_SelectProduct. BuyVelConfirm only starts the payment; its outcome arrives later
 * through the callbacks registered in Init. The selection points at a row that UpdateView
 * recycles, so ClearSelection has to run before it.
 */
#include "shop/charge/product_panel.h"

#include <algorithm>

#include "content/asset_bundle_manager.h"
#include "core/dialog/ask.h"
#include "core/dialog/checks.h"
#include "core/global_data.h"
#include "data/dovra_data_manager.h"
#include "net/communication_response.h"
#include "platform/device.h"
#include "platform/format.h"
#include "util/easy_cacher.h"
#include "util/simple_buttons.h"

namespace dovra {
namespace {

using InitializeStatus = ReceiptDataManager::InitializeStatus;

std::string WhyNotReady(InitializeStatus status) {
  switch (status) {
    case InitializeStatus::AppNotKnown:
      return "正規のアプリからのアクセスではありません。";
    case InitializeStatus::NoProductsAvailable:
      return "購入できる商品がありません。";
    case InitializeStatus::PurchasingUnavailable:
      return "ストアへのアクセスが無効になっています。\nデバイスの設定をご確認ください。";
    // Also covers NoInitialize, the status left when the wait in SetView runs out.
    default:
      return "ネットワーク環境の良いところで、再度お試しください。";
  }
}

}  // namespace

Task ProductPanel::SetView() {
  // The callbacks go in before InitIAP, which may send held-back purchases whose results need a
  // receiver.
  if (!isInit_) Init();
  ClearSelection();
  const Ref<ReceiptDataManager> receipts = ReceiptDataManager::instance();
  // Once ready, this sends what could not be sent before.
  receipts->InitIAP();
  // A store that has not answered by now counts as no connection.
  const DateTime asked = platform::Now();
  // Checks once a frame, until the status changes or 15 seconds have passed.
  while (receipts->InitIAPStatus() == InitializeStatus::NoInitialize &&
         (platform::Now() - asked).total_seconds() < DEF_STORE_TIME_OUT) {
    co_await NextFrame();
  }
  // Read anew after the loop, so a timeout and a reported failure take the same way out.
  if (const InitializeStatus status = receipts->InitIAPStatus();
      status != InitializeStatus::InitializeOK) {
    co_return co_await Tell(Format("ストアの初期化に失敗しました。\n{0}", WhyNotReady(status)));
  }
  OpenPanel();
  UpdateView();
  AssetBundleManager::Ids ids;
  for (const auto& [id, product] : receipts->CurrentProducts()) ids.push_back(product->img_id);
  // The rows are on show by now and wait for their icons in ezCacher_, which this load fills.
  co_await AssetBundleManager::instance()->LoadAndCacheIconChargeAsset(ezCacher_, std::move(ids));
}

void ProductPanel::Init() {
  isInit_ = true;
  ReceiptDataManager::instance()->InitReceiptDataCallBack(
      Bind(this, &ProductPanel::OnErrorPurchase), Bind(this, &ProductPanel::OnResultPurchase));
}

// Under16 with 3500 spent leaves 1500. With 5200 spent, max turns -200 into 0, so there is never a
// negative allowance.
std::optional<int> ProductPanel::AllowedThisMonth() const {
  const int spent = DovraDataManager::instance()->MoneyData().vel_month_limit;
  switch (myMode_) {
    case AgeMode::Under16:
      return std::max(0, DEF_UNDER16_LIMIT - spent);
    case AgeMode::Over16:
      return std::max(0, DEF_OVER16_LIMIT - spent);
    default:
      return std::nullopt;
  }
}

void ProductPanel::UpdateView() {
  // Read at each view, so that a bracket given later in the visit, or in a new month, counts.
  myMode_ = static_cast<AgeMode>(std::clamp(GlobalData::PlayerAgeType(), 0, 3));
  const std::optional<int> allowed = AllowedThisMonth();
  // Hands back the old rows first; otherwise the new list would be added behind them.
  productListManager_.ReleaseAllLink();
  productListScrollRect_->SetPosition(0);
  for (const auto& [id, product] : ReceiptDataManager::instance()->CurrentProducts()) {
    const Ref<ProductListItem> row = productListManager_.GetEmptyChildTail();
    row->SetView(product);
    row->SetSelectEnable(false);
    // With 1500 left, a product at 1500 can be chosen and one at 1600 cannot. Without a cap every
    // row is enabled.
    row->SetButtonEnable(!allowed || product->price <= *allowed);
    // Rows are reused, so the action is bound again at each view, with the row captured by value.
    row->on_select = Bind(this, [this, row] { OnClick_SelectProduct(row); });
    row->IconImageLoad(ezCacher_);
  }
}

void ProductPanel::OnClick_SelectProduct(Ref<ProductListItem> list_item) {
  if (!list_item || !list_item->Product()) return;
  // A second tap on the chosen row does the same as the buy button.
  if (list_item == currentProductListItem_) return OnClick_BuyVelConfirm();
  if (currentProductListItem_) currentProductListItem_->SetSelect(false);
  currentProductListItem_ = list_item;
  list_item->SetSelect(true);
  buyButton_->SetButtonEnable(true);
}

void ProductPanel::OnClick_BuyVelConfirm() {
  if (!currentProductListItem_ || !currentProductListItem_->Product()) return;
  StartAction(BuyVelConfirm(currentProductListItem_->Product()));
}

// Holds its own reference to the product, so what is bought is what the question named, even if
// the selection changes while it is open.
Task ProductPanel::BuyVelConfirm(std::shared_ptr<const MstProductData> product) {
  if (!co_await AskOkNg("購入確認",
                        Format("{0}の決済に進みます。\n\nよろしいですか？", product->name))) {
    co_return;
  }
  // The answer only tells whether the purchase could be started. Success or failure of the payment
  // comes through OnResultPurchase or OnErrorPurchase.
  switch (ReceiptDataManager::instance()->BuyVel(product->id)) {
    case ReceiptDataManager::PurchaseStatus::NoConnecting:
      co_return co_await TellError(
          "ネットワーク接続がありません。\r\n通信環境の良い場所で、再度お試しください。");
    case ReceiptDataManager::PurchaseStatus::NoProduct:
      co_return co_await TellError("商品がありません。\r\n運営までお問い合わせください。");
    case ReceiptDataManager::PurchaseStatus::IsPending:
      co_return co_await TellError("前回の購入処理が完了していないため、\r\n購入できません。");
    default:
      // The store's own sheet takes over.
      co_return;
  }
}

// The selection stays as it is, so the player can try the same product again.
void ProductPanel::OnErrorPurchase(ReceiptDataManager::IAPErrorStatus err_status) {
  using Error = ReceiptDataManager::IAPErrorStatus;
  ShowErrorWhenFree(err_status == Error::Cancel ? "購入をキャンセルしました。"
                    : err_status == Error::NoProduct
                        ? "ストアから選択された商品データが存在しません。"
                        : "ストアから選択された商品データのIDに問題があります。");
}

Task ProductPanel::OnResultPurchase(CommunicationResponse /*res_obj*/, bool status) {
  ClearSelection();
  // Rebuilds the rows because the purchase may have used up part of the month's allowance, and
  // products that fitted before may not fit now.
  UpdateView();
  // Fired before the message, so that listeners need not wait until the player closes it.
  ReceiptDataManager::ProductResultEvent.Fire();
  if (status) co_return co_await Tell("ご購入ありがとうございました！");
  // A false status does not mean an unpaid purchase: the text tells the player that the payment
  // went through.
  co_await TellError(
      "購入に失敗しました。\r\n<color=red>※決済は完了しております。\r\n"
      "運営チームにお問い合わせください。</color>");
}

// Keeps the buy button and the selection in step: the button is off whenever no row is chosen.
void ProductPanel::ClearSelection() {
  if (currentProductListItem_) currentProductListItem_->SetSelect(false);
  currentProductListItem_ = nullptr;
  buyButton_->SetButtonEnable(false);
}

}  // namespace dovra
