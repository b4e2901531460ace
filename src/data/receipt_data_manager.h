#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "content/master/mst_shop.h"
#include "core/local_mono_manager.h"
#include "data/iap_manager.h"
#include "engine/signal.h"
#include "net/com_setting.h"
#include "net/records.h"
#include "net/status_codes.h"

namespace dovra {

// Purchases of VEL with real money: it registers the charge products with the store, starts
// purchases, has the game server verify each paid one, one at a time, and only then confirms it
// to the store. A purchase that the server did not accept stays open with the store, which hands
// it over again at its next initialisation.
class ReceiptDataManager : public LocalMonoManager<ReceiptDataManager> {
 public:
  using InitializeStatus = IAPManager::InitializeStatus;
  using PurchaseStatus = IAPManager::PurchaseStatus;
  enum class IAPErrorStatus { Cancel, NoProduct, ErrorProductID };

  // The signed purchase inside a receipt.
  struct AndroidReceiptJson {
    std::string signature;
    std::string json;  // exactly as the store signed it
    void Fields(auto& field) {
      field("signature", signature);
      field("json", json);
    }
  };

  // Fires after each verification that a screen has shown.
  static inline Signal<> ProductResultEvent;

  ~ReceiptDataManager() override;

  // The charge panel's: what a failed purchase shows, and the step that shows each verification.
  // A panel that is gone is skipped, and the next purchase goes on at once.
  void InitReceiptDataCallBack(Callback<void(IAPErrorStatus)> error_call_back,
                               ViewStep verify_receipt_call_back);
  void InitIAP();
  PurchaseStatus BuyVel(int mst_product_id);

  const RecordMap<const MstProductData>& CurrentProducts() const { return currentProducts_; }
  InitializeStatus InitIAPStatus() const { return initIAPStatus_; }
  // A verification is under way, or its result is still being shown.
  bool ProsessPurchase() const { return prosessPurchase_; }
  // Paid purchases that wait for their verification.
  int QueuedPurchases() const { return static_cast<int>(resumeProductQueue_.size()); }

  // Lower-case hex of the SHA-256 of the text.
  static std::string GetHash(const std::string& str);

 private:
  void Initialize() override;
  void ResultInitPurchase(InitializeStatus status);
  void ResultPurchase(IAPManager::ResultProductData product);
  void ResultErrorPurchase(const std::string& mst_product_id_str);
  // Verifies the queued purchases, oldest first, until none is left.
  void ResumePurchase();
  Task VerifyQueue();
  CommunicationBiginStatus Send_ReceiptVerify(const IAPManager::ResultProductData& product,
                                              ViewStep view_callback);

  std::unique_ptr<IAPManager> mgrIAP_;
  std::deque<IAPManager::ResultProductData> resumeProductQueue_;
  RecordMap<const MstProductData> currentProducts_;
  InitializeStatus initIAPStatus_ = InitializeStatus::NoInitialize;
  bool prosessPurchase_ = false;
  Callback<void(IAPErrorStatus)> errorPurchasCallBack_;
  ViewStep verifyReceiptCallBack_;
};

}  // namespace dovra
