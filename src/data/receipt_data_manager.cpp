#include "data/receipt_data_manager.h"

#include <charconv>

#include "content/master/master_data.h"
#include "data/requests/call.h"
#include "data/requests/request.h"
#include "net/post/shop.h"
#include "net/response/shop.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/json.h"

namespace dovra {
namespace {

// The store group of the charge products.
constexpr int kStoreGroup = 1;

std::optional<int> ReadId(const std::string& text) {
  int id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  return id;
}

}  // namespace

ReceiptDataManager::~ReceiptDataManager() = default;

void ReceiptDataManager::Initialize() {
  mgrIAP_ = std::make_unique<IAPManager>(
      platform::device().store(), [this](InitializeStatus status) { ResultInitPurchase(status); },
      [this](IAPManager::ResultProductData product) { ResultPurchase(std::move(product)); },
      [this](std::string id) { ResultErrorPurchase(id); });
}

void ReceiptDataManager::InitReceiptDataCallBack(Callback<void(IAPErrorStatus)> error_call_back,
                                                 ViewStep verify_receipt_call_back) {
  errorPurchasCallBack_ = std::move(error_call_back);
  verifyReceiptCallBack_ = std::move(verify_receipt_call_back);
}

void ReceiptDataManager::InitIAP() {
  if (mgrIAP_->isInitialize()) {
    // What could not be sent before is sent now.
    return ResumePurchase();
  }
  // Asking again while unanswered would have the open purchases handed over twice.
  if (mgrIAP_->isInitializing() && !mgrIAP_->isInitializationLost()) return;
  initIAPStatus_ = InitializeStatus::NoInitialize;
  resumeProductQueue_.clear();
  std::vector<IAPManager::ProductRegistrationData> registrations;
  if (const auto* group = MasterData::Products().Find(kStoreGroup)) {
    currentProducts_ = *group;
    for (const auto& [id, product] : currentProducts_) {
      registrations.push_back({.productID = std::to_string(id),
                               .productIDs = {{platform::kStoreName, product->product_id}}});
    }
  }
  mgrIAP_->InitIAP(registrations, platform::device().config().store_public_key);
}

ReceiptDataManager::PurchaseStatus ReceiptDataManager::BuyVel(int mst_product_id) {
  const auto& player = Store().PlayerUserData().PlayerData;
  // Ties the purchase to this player; never shown or logged.
  const std::string payload = player ? GetHash(GetHash(platform::device().config().payload_pepper) +
                                               std::to_string(player->id))
                                     : "";
  return mgrIAP_->InitiatePurchase(std::to_string(mst_product_id), payload);
}

std::string ReceiptDataManager::GetHash(const std::string& str) {
  return platform::ToHex(platform::Sha256(str));
}

void ReceiptDataManager::ResultInitPurchase(InitializeStatus status) { initIAPStatus_ = status; }

void ReceiptDataManager::ResultPurchase(IAPManager::ResultProductData product) {
  platform::device().analytics().TrackEvent(
      {.token = platform::device().config().revenue_event_token,
       .revenue = product.price,
       .currency = product.currency,
       .transaction_id = product.transactionID});
  resumeProductQueue_.push_back(std::move(product));
  ResumePurchase();
}

void ReceiptDataManager::ResultErrorPurchase(const std::string& mst_product_id_str) {
  const auto id = ReadId(mst_product_id_str);
  errorPurchasCallBack_(!id                               ? IAPErrorStatus::ErrorProductID
                        : !currentProducts_.contains(*id) ? IAPErrorStatus::NoProduct
                                                          : IAPErrorStatus::Cancel);
}

void ReceiptDataManager::ResumePurchase() {
  if (prosessPurchase_ || resumeProductQueue_.empty()) return;
  prosessPurchase_ = true;
  StartTask(VerifyQueue());
}

Task ReceiptDataManager::VerifyQueue() {
  while (!resumeProductQueue_.empty()) {
    const IAPManager::ResultProductData product = resumeProductQueue_.front();
    resumeProductQueue_.pop_front();
    if (!TryReadJson<AndroidReceiptJson>(product.receipt) || !ReadId(product.mstProductID)) {
      // The server could never accept it; it stays open with the store.
      LogError("store: a purchase of product {} came with a receipt that cannot be read",
               product.mstProductID);
      continue;
    }
    const Reply reply = co_await Request(
        [this, product](ViewStep step) { return Send_ReceiptVerify(product, std::move(step)); });
    if (!reply.answered()) {
      // It did not start, or maintenance took it over: the server has not seen it, so it waits
      // for the next purchase or the next opening of the charge panel.
      resumeProductQueue_.push_front(product);
      break;
    }
    // Shows the result and gives control back once the player has closed it; a panel that is gone
    // shows nothing, and the next purchase goes on at once.
    co_await verifyReceiptCallBack_(*reply.response, reply.ok);
  }
  prosessPurchase_ = false;
}

CommunicationBiginStatus ReceiptDataManager::Send_ReceiptVerify(
    const IAPManager::ResultProductData& product, ViewStep view_callback) {
  const auto receipt = TryReadJson<AndroidReceiptJson>(product.receipt);
  const auto id = ReadId(product.mstProductID);
  if (!receipt || !id) return CommunicationBiginStatus::Other;
  const std::string mst_product_id = product.mstProductID;
  return Call(this, API::ReceiptVerifyAndroid,
              post::ReceiptVerifyAndroid{.mst_product_id = *id,
                                         .signed_data = receipt->json,
                                         .signature = receipt->signature})
      .Send(std::move(view_callback), [this, mst_product_id](const response::MonyeResponse& reply) {
        Store().SetMoneyData(Required(reply.money));
        mgrIAP_->ConfirmPendingPurchase(mst_product_id);
      });
}

}  // namespace dovra
