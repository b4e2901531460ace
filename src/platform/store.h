#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dovra::platform {

class HttpClient;
class HttpTransfer;

// The desktop's store for purchases with real money: a program of its own, reached over loopback
// at the configured address. The game registers its products, starts purchases and confirms each
// one once its own server has accepted the receipt. The store keeps a paid purchase open until
// then, and hands every open one over again after each initialisation, also those of earlier
// runs. Every answer reaches the listener from Device::Tick, on the main thread.

// The name under which a product's id at this store is registered.
inline constexpr char kStoreName[] = "GooglePlay";

enum class ProductType { kConsumable, kNonConsumable, kSubscription };

struct ProductDefinition {
  std::string id;  // the game's own id
  ProductType type = ProductType::kConsumable;
  std::map<std::string, std::string> store_ids;  // store name to that store's id
};

struct StoreConfiguration {
  std::string public_key;  // Base64 of the store's RSA key in DER; what receipts are checked with
  std::vector<ProductDefinition> products;
};

enum class InitializationFailure { kPurchasingUnavailable, kNoProductsAvailable, kAppNotKnown };

enum class PurchaseFailure {
  kUserCancelled,
  kPaymentDeclined,
  kPurchasingUnavailable,
  kExistingPurchasePending,
  kProductUnavailable,
  kUnknown,
};

// What the listener makes of a paid purchase.
enum class PurchaseProcessingResult { kComplete, kPending };

struct Product {
  ProductDefinition definition;
  bool available_to_purchase = false;
  std::string title;
  std::string localized_price;  // a decimal number, as "120" or "4.99"
  std::string iso_currency_code;
  // Of the open purchase that was handed over last; empty without one.
  bool has_receipt() const { return !receipt.empty(); }
  std::string receipt;  // JSON {"TransactionID": ..., "Payload": ...}
  std::string transaction_id;
};

class StoreController;

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  // `extensions` is null: the desktop store has none.
  virtual void OnInitialized(StoreController& controller, void* extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailure failure) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailure failure) = 0;
};

class StoreController {
 public:
  const std::vector<Product>& all() const;
  // Null when no product has that id.
  const Product* WithID(const std::string& id) const;

  // The store's sheet then asks the player. An empty payload sends none.
  void InitiatePurchase(const Product& product, const std::string& developer_payload = {});
  // The store closes the product's open purchase.
  void ConfirmPendingPurchase(const Product& product);

 private:
  friend class Store;
  explicit StoreController(class Store& store) : store_(store) {}
  class Store& store_;
};

// A purchase waiting for the player's answer on the store's sheet, which is drawn above the game.
struct StoreSheet {
  std::string title;
  std::string price;  // as the store shows it, "¥120"
};

class Store {
 public:
  // Without an address, every initialisation fails as kPurchasingUnavailable.
  Store(HttpClient& http, std::string address);
  ~Store();

  // Answered once, later, by one of the listener's first two calls. The listener must stay alive
  // until it is answered or Forget() is called.
  void Initialize(const StoreConfiguration& configuration, StoreListener& listener);
  // Drops every call still meant for the listener.
  void Forget(const StoreListener& listener);

  const std::optional<StoreSheet>& sheet() const;
  // The player's answer on the sheet: pay, or cancel.
  void AnswerSheet(bool pay);

  // Moves the exchanges with the store on; called by Device::Tick.
  void Tick();

 private:
  friend class StoreController;
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace dovra::platform
