#include <cstdlib>

#include "platform/json.h"
#include "platform/store_replies.h"

namespace dovra::platform {
namespace {

// A reply that reads is what the store speaks: every paid purchase in it carries a paid receipt
// of its own order and product.
void Check(std::string_view text) {
  const auto reply = ReadStoreReply(text);
  if (!reply) return;
  if (reply->status == "paid" && !reply->purchase) std::abort();
  std::vector<StorePurchaseReply> paid;
  if (reply->status == "ready") paid = reply->purchases;
  if (reply->status == "paid") paid.push_back(*reply->purchase);
  for (const StorePurchaseReply& purchase : paid) {
    const auto receipt = ReadStoreReceipt(purchase.receipt);
    if (!receipt || receipt->transaction_id != purchase.order_id ||
        receipt->purchase.productId != purchase.product_id || receipt->purchase.purchaseState != 0)
      std::abort();
  }
  if (reply->status == "ready") {
    for (const StoreProductReply& product : reply->products)
      if (ShownPrice(product.price, product.currency).empty()) std::abort();
  }
}

std::string Quoted(std::string_view text) { return WriteJson(std::string(text)); }

}  // namespace
}  // namespace dovra::platform

// The bytes go in as a whole reply, and as each of the texts nested in a paid one: the receipt,
// its payload and the signed data.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dovra::platform;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto paid = [](const std::string& receipt) {
    return R"({"status":"paid","purchase":{"order_id":"A","product_id":"p","receipt":)" +
           Quoted(receipt) + "}}";
  };
  const auto receipt = [](const std::string& payload) {
    return R"({"TransactionID":"A","Payload":)" + Quoted(payload) + "}";
  };
  const auto payload = [](std::string_view signed_data) {
    return R"({"json":)" + Quoted(signed_data) + R"(,"signature":"AAAA"})";
  };
  Check(bytes);
  Check(paid(std::string(bytes)));
  Check(paid(receipt(std::string(bytes))));
  Check(paid(receipt(payload(bytes))));
  if (const auto read = ReadStoreReceipt(bytes)) {
    if (read->transaction_id.empty() || read->transaction_id != read->purchase.orderId)
      std::abort();
  }
  return 0;
}
