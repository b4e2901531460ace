#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The stand-in for the phone's store: it sells the products of the content's catalogue, signs a
// receipt for each paid purchase with a key of its own, and keeps the purchase open on disk until
// the client confirms it. It shares nothing with the game's rules; the game server knows it only
// by its public key.

namespace sandbox::store {

struct StoreOptions {
  // Holds master.json, whose products are the catalogue.
  std::string content_dir;
  // Holds key.pem and the open purchases; made when missing. Empty keeps both in memory.
  std::string data_dir;
  // 0 takes any free port.
  int port = 0;
  // Seconds since 1970; called from the store's threads. Empty uses the machine's clock.
  std::function<std::int64_t()> clock;
};

// How the store answers an initialisation.
enum class InitAnswer {
  kReady,
  kPurchasingUnavailable,
  kNoProductsAvailable,
  kAppNotKnown,
  kSilence
};

// How the store answers the player's 購入 on its sheet.
enum class PaymentAnswer { kPaid, kDeclined, kUnavailable, kAwaiting };

struct OpenPurchase {
  std::string order_id;
  std::string product_id;  // the store's id
  bool paid = false;       // false while it awaits payment
};

class Store {
 public:
  // Throws std::runtime_error when the port is taken or the catalogue or the key is unusable.
  explicit Store(StoreOptions options);
  ~Store();

  int port() const;
  // "http://127.0.0.1:PORT/store/".
  std::string address() const;
  // Base64 of the public key in DER (SubjectPublicKeyInfo): 392 characters.
  std::string public_key() const;

  // For tests: no request can reach these.
  void AnswerInitialization(InitAnswer answer);
  // The next `times` payments; then kPaid again.
  void AnswerPayment(PaymentAnswer answer, int times = 1);
  // Pays every purchase that awaits payment.
  void PayAwaiting();
  std::vector<OpenPurchase> open_purchases() const;
  // Signs as the store does: Base64 of the RSA signature over the bytes.
  std::string Sign(const std::string& bytes) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace sandbox::store
