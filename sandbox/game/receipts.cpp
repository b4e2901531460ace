/*
 * Turns a signed store receipt into currency for the player, at most once for each order. The
 * signature is checked over the raw text before that text is parsed; then product, player and
 * purchase state must match. The ledger is asked last, and it records the order only when the new
 * balances are known to fit.
 */
#include <algorithm>

#include "sandbox/game/game.h"
#include "sandbox/game/json.h"
#include "sandbox/game/refusal.h"
#include "sandbox/wire/cipher.h"

namespace sandbox {
namespace {

constexpr int kOwnStore = 1;
constexpr int kPurchased = 0;

constexpr char kUnverified[] = "購入情報を確認できませんでした。";
constexpr char kOtherProduct[] = "購入された商品が一致しません。";
constexpr char kNotPaid[] = "この購入はまだ完了していません。";
constexpr char kOtherPlayer[] = "この購入は別のプレイヤーのものです。";
constexpr char kTooMuch[] = "これ以上VELを持てません。";

// What the store signed about one purchase.
struct PurchaseData {
  std::string orderId;
  std::string productId;
  std::int64_t purchaseTime = 0;
  // Differs from kPurchased, so a state that was not filled in cannot pass for a paid one.
  int purchaseState = -1;
  std::string developerPayload;
};

template <class T>
T WholeMember(const Json& json, const char* key) {
  // A missing member is refused as unverified, while one that is present but yields no whole T is
  // refused as malformed.
  Require(json.is_object() && json.contains(key), kUnverified);
  const std::optional<T> value = WholeNumber<T>(json[key]);
  Require(value.has_value(), kMalformed);
  return *value;
}

PurchaseData ReadPurchase(const std::string& signed_data) {
  // Text that does not parse gives a discarded value, which is no object, so the first call of
  // text refuses it.
  const Json json = Json::parse(signed_data, nullptr, /*allow_exceptions=*/false);
  const auto text = [&](const char* key) {
    Require(json.is_object() && json.contains(key) && json[key].is_string(), kUnverified);
    return json[key].get<std::string>();
  };
  PurchaseData purchase{.orderId = text("orderId"),
                        .productId = text("productId"),
                        .purchaseTime = WholeMember<std::int64_t>(json, "purchaseTime"),
                        .purchaseState = WholeMember<int>(json, "purchaseState"),
                        .developerPayload = text("developerPayload")};
  // The order id is the ledger's key, so it cannot be empty.
  Require(!purchase.orderId.empty(), kUnverified);
  return purchase;
}

}  // namespace

// The hex digest of the pepper, followed by the id in decimal, is hashed again. Changing the
// pepper changes the payload expected of every player.
std::string DeveloperPayload(const std::string& pepper, int player_id) {
  return Hex(Sha256(Hex(Sha256(pepper)) + std::to_string(player_id)));
}

void CreditReceipt(Game game, const StoreTrust& trust, OrderLedger& ledger,
                   const Receipt& receipt) {
  const auto key = FromBase64(trust.public_key);
  const auto signature = FromBase64(receipt.signature);
  // The order matters: both decoded values are tested before they are dereferenced.
  Require(key && signature && !trust.public_key.empty() &&
              VerifiesRsaSha256(*key, receipt.signed_data, *signature),
          kUnverified);
  const PurchaseData purchase = ReadPurchase(receipt.signed_data);

  const auto& products = game.master.products;
  const auto product = std::ranges::find_if(products, [&](const MstProduct& candidate) {
    return candidate.store_type == kOwnStore && candidate.product_id == purchase.productId;
  });
  // The signed product id picks the product. The receipt's own mst_product_id lies outside the
  // signed text, so it has to agree.
  Require(product != products.end() && product->id == receipt.mst_product_id, kOtherProduct);
  const int player_id = game.world.player.id;
  Require(purchase.developerPayload == DeveloperPayload(trust.payload_pepper, player_id),
          kOtherPlayer);
  Require(purchase.purchaseState == kPurchased, kNotPaid);

  // The same player sending a receipt again gets a quiet success with nothing added, so a retry
  // after a lost answer works.
  if (const auto owner = ledger.CreditedTo(purchase.orderId)) {
    Require(*owner == player_id, kOtherPlayer);
    return;
  }
  Money& money = game.world.money;
  // The sums go into a copy, so an overflow in the third leaves the first two balances untouched.
  Money credited = money;
  Require(
      !__builtin_add_overflow(money.vel, product->vel, &credited.vel) &&
          !__builtin_add_overflow(money.vel_free, product->free_vel, &credited.vel_free) &&
          !__builtin_add_overflow(money.vel_month_limit, product->price, &credited.vel_month_limit),
      kTooMuch);
  ledger.Credit(purchase.orderId, player_id);
  money = credited;
}

}  // namespace sandbox
