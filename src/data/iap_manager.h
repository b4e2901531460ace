#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "platform/store.h"

namespace dovra {

// The store for purchases with real money, as the game uses it: it registers the products, starts
// purchases and confirms those that the game server has accepted. It is the store's listener.
class IAPManager : public platform::StoreListener {
 public:
  enum class InitializeStatus {
    NoInitialize,
    InitializeOK,
    NoConnecting,
    AppNotKnown,
    PurchasingUnavailable,
    NoProductsAvailable,
  };
  enum class PurchaseStatus { PurchaseOK, InProgress, IsPending, NoProduct, NoConnecting };

  struct ProductRegistrationData {
    std::string productID;  // the master id in decimal
    platform::ProductType productType = platform::ProductType::kConsumable;
    std::map<std::string, std::string> productIDs;  // store name to the store's id
  };

  // A purchase that the store reports as paid.
  struct ResultProductData {
    // The receipt as the store hands it over.
    struct ReceiptJson {
      std::string TransactionID;
      std::string Payload;
      void Fields(auto& field) {
        field("TransactionID", TransactionID);
        field("Payload", Payload);
      }
    };

    std::string mstProductID;
    std::string transactionID;
    std::string receipt;  // the receipt's Payload
    double price = 0;
    std::string currency;
  };

  // An unanswered initialisation counts as lost after this long, and another may start.
  static constexpr float DEF_INIT_TIME_OUT = 15;

  IAPManager(platform::Store& store, std::function<void(InitializeStatus)> initialize_call_back,
             std::function<void(ResultProductData)> result_call_back,
             std::function<void(std::string)> error_call_back);
  ~IAPManager() override;
  IAPManager(const IAPManager&) = delete;
  IAPManager& operator=(const IAPManager&) = delete;

  // Does nothing while an earlier one is unanswered, unless that one is lost by now.
  void InitIAP(const std::vector<ProductRegistrationData>& registration_data_list,
               const std::string& public_key);
  // An empty payload sends none.
  PurchaseStatus InitiatePurchase(const std::string& mst_product_id,
                                  const std::string& developer_payload);
  void ConfirmPendingPurchase(const std::string& mst_product_id);

  bool isInitialize() const { return controller_ != nullptr; }
  // An initialisation has been asked and not answered yet.
  bool isInitializing() const { return initStarted_.has_value(); }
  // It has been unanswered for so long that it will not be answered.
  bool isInitializationLost() const;
  // A purchase has been started and the store has not reported its end.
  bool PurchaseInProgress = false;

  void OnInitialized(platform::StoreController& controller, void* extensions) override;
  void OnInitializeFailed(platform::InitializationFailure failure) override;
  platform::PurchaseProcessingResult ProcessPurchase(const platform::Product& e) override;
  void OnPurchaseFailed(const platform::Product& item, platform::PurchaseFailure r) override;

 private:
  platform::Store& store_;
  platform::StoreController* controller_ = nullptr;
  std::optional<DateTime> initStarted_;
  std::function<void(InitializeStatus)> initializeCallBack_;
  std::function<void(ResultProductData)> resultPurchaseCallBack_;
  std::function<void(std::string)> errorPurchaseCallBack_;
};

}  // namespace dovra
