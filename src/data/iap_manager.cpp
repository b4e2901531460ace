/*
 * Links the platform store to the game through three callbacks: for the outcome of initialisation,
 * a paid purchase and a failed one. InitIAP must be answered by OnInitialized before a purchase
 * can start, since that supplies the controller. A paid purchase is reported but stays open until
 * ConfirmPendingPurchase is called with its product id. At most one purchase is started at a time,
 * which PurchaseInProgress tracks.
 */
#include "data/iap_manager.h"

#include <charconv>

#include "core/application_utility.h"
#include "platform/device.h"
#include "platform/json.h"
#include "platform/log.h"

namespace dovra {
namespace {

using Status = IAPManager::InitializeStatus;

Status StatusOf(platform::InitializationFailure failure) {
  switch (failure) {
    case platform::InitializationFailure::kPurchasingUnavailable:
      return Status::PurchasingUnavailable;
    case platform::InitializationFailure::kNoProductsAvailable:
      return Status::NoProductsAvailable;
    case platform::InitializationFailure::kAppNotKnown:
      return Status::AppNotKnown;
  }
  // Reached only by a value outside the enumerators; having no default lets a compiler warn when a
  // new one is not handled.
  return Status::PurchasingUnavailable;
}

// Text that does not begin with a number leaves the price at 0. The parse ignores the locale, so
// the decimal separator is a point.
double ReadPrice(const std::string& text) {
  double price = 0;
  std::from_chars(text.data(), text.data() + text.size(), price);
  return price;
}

}  // namespace

// The store is held by reference and must outlive this object. All three callbacks must be set, as
// calling an empty std::function throws.
IAPManager::IAPManager(platform::Store& store,
                       std::function<void(InitializeStatus)> initialize_call_back,
                       std::function<void(ResultProductData)> result_call_back,
                       std::function<void(std::string)> error_call_back)
    : store_(store),
      initializeCallBack_(std::move(initialize_call_back)),
      resultPurchaseCallBack_(std::move(result_call_back)),
      errorPurchaseCallBack_(std::move(error_call_back)) {}

// The store must not go on calling a listener that no longer exists.
IAPManager::~IAPManager() { store_.Forget(*this); }

void IAPManager::InitIAP(const std::vector<ProductRegistrationData>& registration_data_list,
                         const std::string& public_key) {
  // A second initialisation would have the store hand the open purchases over twice.
  if (isInitializing() && !isInitializationLost()) return;
  // An initialisation still open at this point has passed the time limit, so it is dropped before
  // a new one starts.
  if (isInitializing()) {
    LogWarning("store: the initialisation was never answered; asking again");
    store_.Forget(*this);
    initStarted_.reset();
  }
  platform::StoreConfiguration configuration{.public_key = public_key};
  for (const ProductRegistrationData& registration : registration_data_list) {
    configuration.products.push_back({.id = registration.productID,
                                      .type = registration.productType,
                                      .store_ids = registration.productIDs});
  }
  // This test comes before initStarted_ is set, so after NoConnecting the caller may try again at
  // once instead of waiting for the time limit.
  if (!ApplicationUtility::hasNetworkConnection()) return initializeCallBack_(Status::NoConnecting);
  // The start is noted before the store is asked: if the answer came within the call, setting it
  // afterwards would leave an answered initialisation looking open.
  initStarted_ = platform::Now();
  store_.Initialize(configuration, *this);
}

bool IAPManager::isInitializationLost() const {
  // False when none is open; exactly 15 seconds already count as lost.
  return initStarted_ && (platform::Now() - *initStarted_).total_seconds() >= DEF_INIT_TIME_OUT;
}

IAPManager::PurchaseStatus IAPManager::InitiatePurchase(const std::string& mst_product_id,
                                                        const std::string& developer_payload) {
  if (PurchaseInProgress) return PurchaseStatus::InProgress;
  if (!ApplicationUtility::hasNetworkConnection()) return PurchaseStatus::NoConnecting;
  // Before OnInitialized there is no controller, so a purchase started too early ends as
  // NoProduct.
  const platform::Product* product = controller_ ? controller_->WithID(mst_product_id) : nullptr;
  // A product that is not consumable and already has a receipt must not be bought again. This is
  // tested before availability, so the caller learns of the receipt even if the product is not on
  // sale.
  if (product && product->definition.type != platform::ProductType::kConsumable &&
      product->has_receipt())
    return PurchaseStatus::IsPending;
  if (!product || !product->available_to_purchase) return PurchaseStatus::NoProduct;
  controller_->InitiatePurchase(*product, developer_payload);
  PurchaseInProgress = true;
  return PurchaseStatus::PurchaseOK;
}

void IAPManager::ConfirmPendingPurchase(const std::string& mst_product_id) {
  // PurchaseInProgress is left alone: it belongs to whatever purchase is on the sheet now, which
  // is not the one confirmed.
  const platform::Product* product = controller_ ? controller_->WithID(mst_product_id) : nullptr;
  // An unknown or unavailable product is passed over without any report to the caller.
  if (product && product->available_to_purchase) controller_->ConfirmPendingPurchase(*product);
}

void IAPManager::OnInitialized(platform::StoreController& controller, void*) {
  initStarted_.reset();
  // Only the address is kept, so the controller must live as long as it is used here. It is set
  // before the callback, which may therefore start a purchase.
  controller_ = &controller;
  initializeCallBack_(Status::InitializeOK);
}

void IAPManager::OnInitializeFailed(platform::InitializationFailure failure) {
  // The store has logged why.
  initStarted_.reset();
  initializeCallBack_(StatusOf(failure));
}

platform::PurchaseProcessingResult IAPManager::ProcessPurchase(const platform::Product& e) {
  // Cleared before the callback runs, so that the callback can start the next purchase.
  PurchaseInProgress = false;
  // An unreadable receipt does not hold back the purchase: it is reported with an empty
  // transaction id and receipt, and the product id still tells which one it is.
  const auto receipt = TryReadJson<ResultProductData::ReceiptJson>(e.receipt);
  resultPurchaseCallBack_({.mstProductID = e.definition.id,
                           .transactionID = receipt ? receipt->TransactionID : "",
                           .receipt = receipt ? receipt->Payload : "",
                           .price = ReadPrice(e.localized_price),
                           .currency = e.iso_currency_code});
  // Open until the game server has accepted the receipt.
  return platform::PurchaseProcessingResult::kPending;
}

void IAPManager::OnPurchaseFailed(const platform::Product& item, platform::PurchaseFailure) {
  // The store has logged why.
  PurchaseInProgress = false;
  // The callback gets only the product id, not the reason for the failure.
  errorPurchaseCallBack_(item.definition.id);
}

}  // namespace dovra
