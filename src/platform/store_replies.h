#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the store answers, read strictly: anything that is not what it speaks gives nothing and
// the reason, never a half-read record.

namespace dovra::platform {

// The purchase data that the store signs, as it lies in a receipt.
struct SignedPurchase {
  std::string orderId;
  std::string productId;     // the store's id
  int64_t purchaseTime = 0;  // ms since 1970
  int purchaseState = -1;    // 0: paid
  std::string developerPayload;

  void Fields(auto& field) {
    field("orderId", orderId);
    field("productId", productId);
    field("purchaseTime", purchaseTime);
    field("purchaseState", purchaseState);
    field("developerPayload", developerPayload);
  }
};

// {"TransactionID": ..., "Payload": the JSON text of {"json": ..., "signature": ...}}.
struct StoreReceipt {
  std::string transaction_id;
  std::string signed_data;  // the exact bytes that were signed
  std::string signature;    // Base64
  SignedPurchase purchase;  // read from signed_data
};

std::optional<StoreReceipt> ReadStoreReceipt(std::string_view text, std::string* error = nullptr);

struct StoreProductReply {
  std::string id;  // the store's
  std::string title;
  std::string price;  // a decimal number
  std::string currency;

  void Fields(auto& field) {
    field("id", id);
    field("title", title);
    field("price", price);
    field("currency", currency);
  }
};

struct StorePurchaseReply {
  std::string order_id;
  std::string product_id;
  std::string receipt;  // empty while it awaits payment

  void Fields(auto& field) {
    field("order_id", order_id);
    field("product_id", product_id);
    field("receipt", receipt);
  }
};

struct StoreReply {
  // "ready", "unavailable", "no_products", "unknown_app", "open", "pending", "unknown_product",
  // "cancelled", "declined", "awaiting", "paid", "unknown_order" or "closed".
  std::string status;
  std::vector<StoreProductReply> products;     // ready
  std::vector<StorePurchaseReply> purchases;   // ready: the paid ones still open
  std::vector<StorePurchaseReply> awaiting;    // ready: the ones still awaiting payment
  std::string order_id;                        // open
  std::string title;                           // open
  std::string price;                           // open
  std::string currency;                        // open
  std::optional<StorePurchaseReply> purchase;  // paid

  void Fields(auto& field) {
    field("status", status);
    field("products", products);
    field("purchases", purchases);
    field("awaiting", awaiting);
    field("order_id", order_id);
    field("title", title);
    field("price", price);
    field("currency", currency);
    field("purchase", purchase);
  }
};

// Checks what each status needs: a paid purchase's receipt must read and belong to it.
std::optional<StoreReply> ReadStoreReply(std::string_view text, std::string* error = nullptr);

// "¥1,200" for yen, else "4.99 USD".
std::string ShownPrice(const std::string& price, const std::string& currency);

}  // namespace dovra::platform
