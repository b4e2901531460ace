/*
 * Turns the store's JSON texts into records, or into nothing plus a reason. ReadStoreReply first
 * checks the status and then the fields that this status relies on; for each paid purchase it goes
 * through CheckPaid to ReadStoreReceipt, which opens the nested receipt. Each failed check throws
 * a DataError, which the two readers catch, so callers see an empty optional instead of an
 * exception.
 */
#include "platform/store_replies.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/crypto.h"
#include "platform/format.h"
#include "platform/json.h"

namespace dovra::platform {
namespace {

struct ReceiptRecord {
  std::string TransactionID;
  std::string Payload;

  void Fields(auto& field) {
    field("TransactionID", TransactionID);
    field("Payload", Payload);
  }
};

// The text inside ReceiptRecord's Payload. Its `json` is again JSON in a text, so a receipt is
// parsed three times.
struct PayloadRecord {
  std::string json;
  std::string signature;

  void Fields(auto& field) {
    field("json", json);
    field("signature", signature);
  }
};

void Require(bool condition, const char* what) {
  if (!condition) throw DataError(what);
}

// Digits, with at most one point that has digits on both sides: "120" and "4.99" pass; "", "4.",
// ".5", "-5" and "1.2.3" do not. The digit test takes unsigned char because std::isdigit is
// undefined for negative values, which bytes beyond ASCII may have as plain char.
bool IsDecimal(std::string_view text) {
  const size_t point = text.find('.');
  const auto digits = [](std::string_view part) {
    return !part.empty() &&
           std::ranges::all_of(part, [](unsigned char c) { return std::isdigit(c); });
  };
  return text.size() <= 16 && digits(text.substr(0, point)) &&
         (point == text.npos || digits(text.substr(point + 1)));
}

bool IsCurrency(std::string_view text) {
  return text.size() == 3 &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isupper(c); });
}

// A reply with a status outside this list is refused whole, so a new one must be added here before
// Store can act on it.
constexpr std::string_view kStatuses[] = {
    "ready",   "unavailable",     "no_products", "unknown_app", "open",
    "pending", "unknown_product", "cancelled",   "declined",    "awaiting",
    "paid",    "unknown_order",   "closed"};

void CheckPaid(const StorePurchaseReply& purchase) {
  Require(!purchase.order_id.empty() && !purchase.product_id.empty(),
          "a purchase without its order or product");
  std::string error;
  const auto receipt = ReadStoreReceipt(purchase.receipt, &error);
  if (!receipt) throw DataError("a receipt that does not read: " + error);
  Require(receipt->transaction_id == purchase.order_id, "a receipt of another order");
  Require(receipt->purchase.productId == purchase.product_id, "a receipt of another product");
  Require(receipt->purchase.purchaseState == 0, "a receipt of a purchase that is not paid");
}

void CheckProduct(const std::string& id, const std::string& price, const std::string& currency) {
  Require(!id.empty(), "a product without an id");
  Require(IsDecimal(price), "a price that is not a decimal number");
  Require(IsCurrency(currency), "a currency that is not three capitals");
}

}  // namespace

std::optional<StoreReceipt> ReadStoreReceipt(std::string_view text, std::string* error) {
  try {
    const auto outer = ReadJson<ReceiptRecord>(text);
    const auto payload = ReadJson<PayloadRecord>(outer.Payload);
    StoreReceipt receipt{.transaction_id = outer.TransactionID,
                         .signed_data = payload.json,
                         .signature = payload.signature,
                         .purchase = ReadJson<SignedPurchase>(payload.json)};
    Require(!receipt.transaction_id.empty(), "no TransactionID");
    // TransactionID stands outside the signed text, so it has to match the orderId within it.
    Require(receipt.transaction_id == receipt.purchase.orderId, "a TransactionID of another order");
    // Asks only that the signature decodes from Base64 to at least one byte; it is not compared
    // with signed_data here.
    Require(!receipt.signature.empty() && !FromBase64(receipt.signature).empty(), "no signature");
    return receipt;
  } catch (const DataError& failure) {
    if (error) *error = failure.what();
    return std::nullopt;
  }
}

std::optional<StoreReply> ReadStoreReply(std::string_view text, std::string* error) {
  try {
    auto reply = ReadJson<StoreReply>(text);
    Require(std::ranges::find(kStatuses, reply.status) != std::end(kStatuses), "an unknown status");
    if (reply.status == "ready") {
      for (const StoreProductReply& product : reply.products)
        CheckProduct(product.id, product.price, product.currency);
      for (const StorePurchaseReply& purchase : reply.purchases) CheckPaid(purchase);
      for (const StorePurchaseReply& purchase : reply.awaiting)
        Require(!purchase.order_id.empty() && !purchase.product_id.empty(),
                "an awaiting purchase without its order or product");
    } else if (reply.status == "open") {
      Require(!reply.order_id.empty(), "an order without its id");
      // An open order carries no product id to check, so "-" fills that place and the price and
      // currency are what is tested.
      CheckProduct("-", reply.price, reply.currency);
    } else if (reply.status == "paid") {
      Require(reply.purchase.has_value(), "a payment without its purchase");
      CheckPaid(*reply.purchase);
    }
    return reply;
  } catch (const DataError& failure) {
    if (error) *error = failure.what();
    return std::nullopt;
  }
}

std::string ShownPrice(const std::string& price, const std::string& currency) {
  int64_t yen = 0;
  const auto [end, failure] = std::from_chars(price.data(), price.data() + price.size(), yen);
  // Yen are shown with the sign only when the whole price is an integer: "120" becomes "¥120". For
  // "120.50" from_chars stops at the point, which gives "120.50 JPY"; other currencies read like
  // "4.99 USD".
  if (currency == "JPY" && failure == std::errc() && end == price.data() + price.size())
    return Format("¥{0:#,0}", yen);
  return price + " " + currency;
}

}  // namespace dovra::platform
