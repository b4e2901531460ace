/*
 * Runs purchases as a chain of HTTP calls whose answers Tick picks up. Initialize asks for the
 * products, InitiatePurchase sends an order whose answer puts up the sheet, and AnswerSheet sends
 * the payment; a paid purchase then goes through HandOver to the listener and is confirmed. Store
 * and StoreController work on the same Store::Parts, which holds the products, the calls in flight
 * and the failures still to be told. The listener is called from Tick alone and may call back into
 * the store, so code after such a call must expect a rebuilt product list.
 */
#include "platform/store.h"

#include <algorithm>

#include "platform/http.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/store_replies.h"

// The store is asked by POST ADDRESS<call> with the form field "p" holding a JSON object, and
// answers with a JSON object whose "status" says how it went. Nothing secret is logged: no
// payload and no receipt.

namespace dovra::platform {
namespace {

// Device::Tick runs thirty times a second, so a purchase that awaits payment is asked after about
// once a second.
constexpr int kTicksBetweenChecks = 30;

struct InitRequest {
  std::vector<std::string> products;
  void Fields(auto& field) { field("products", products); }
};

struct OrderRequest {
  std::string product;
  std::optional<std::string> payload;
  void Fields(auto& field) {
    field("product", product);
    field("payload", payload);
  }
};

struct PayRequest {
  std::string order_id;
  bool pay = false;
  void Fields(auto& field) {
    field("order_id", order_id);
    field("pay", pay);
  }
};

struct OrderIdRequest {
  std::string order_id;
  void Fields(auto& field) { field("order_id", order_id); }
};

// NameOf uses the value as an index, so this order and that of kNames must stay the same.
enum class Call { kInit, kOrder, kPay, kCheck, kConfirm };

const char* NameOf(Call call) {
  constexpr const char* kNames[] = {"init", "order", "pay", "check", "confirm"};
  return kNames[static_cast<int>(call)];
}

const char* Why(InitializationFailure failure) {
  switch (failure) {
    case InitializationFailure::kPurchasingUnavailable:
      return "purchasing is unavailable";
    case InitializationFailure::kNoProductsAvailable:
      return "no product is available";
    case InitializationFailure::kAppNotKnown:
      return "the store does not know the game";
  }
  return "";
}

const char* Why(HttpFailure failure) {
  switch (failure) {
    case HttpFailure::kRefused:
      return "refused";
    case HttpFailure::kNoSuchHost:
      return "no such host";
    case HttpFailure::kTimedOut:
      return "timed out";
    case HttpFailure::kCutOff:
      return "cut off";
    case HttpFailure::kTooLarge:
      return "too large";
    case HttpFailure::kNone:
    case HttpFailure::kOther:
      break;
  }
  return "failed";
}

// Empty when the product has no id at this store. ReadStoreReply refuses products and purchases
// with an empty id, so no such product is matched by a reply through ByStoreId.
std::string StoreIdOf(const ProductDefinition& definition) {
  const auto id = definition.store_ids.find(kStoreName);
  return id == definition.store_ids.end() ? std::string() : id->second;
}

}  // namespace

struct Store::Parts {
  // One call in flight, with what its handler needs once the answer is there. Which fields are
  // filled depends on the call: the generation for init, the product for order, the order for
  // confirm, both ids for check, and both ids and `pay` for pay.
  struct Exchange {
    Call call;
    std::string product_id;  // the store's
    std::string order_id;
    bool pay = false;
    int generation = 0;  // of an initialisation
    std::unique_ptr<HttpTransfer> transfer;
  };

  // An order whose payment is not settled yet. CheckAwaiting asks after it until it is handed over
  // or turns out to be gone.
  struct Awaiting {
    std::string order_id;
    std::string product_id;
  };

  // The controller just keeps the reference to the store here. It must not be used yet, because
  // the store's parts_ is not set until this constructor has returned.
  Parts(Store& store, HttpClient& http, std::string address)
      : http(http), address(std::move(address)), controller(store) {}

  // Fills in `call` and `transfer` itself, so callers give only the fields that identify the
  // exchange. The call's name is appended to the address as it is, so the address has to end with
  // its own separator.
  void Send(Call call, std::string request, Exchange exchange) {
    exchange.call = call;
    exchange.transfer =
        http.Send({.url = address + NameOf(call), .form = HttpFields{{"p", std::move(request)}}});
    exchanges.push_back(std::move(exchange));
  }

  bool Has(Call call) const {
    return std::ranges::any_of(exchanges,
                               [call](const Exchange& exchange) { return exchange.call == call; });
  }
  // Forgets the calls of this kind, so their answers reach no handler. One that Tick has already
  // moved to its finished list is out of reach here; for init, Finish compares the generation as
  // well.
  void Drop(Call call) {
    std::erase_if(exchanges, [call](const Exchange& exchange) { return exchange.call == call; });
  }

  // The pointer leads into `products` and is good until the next Initialize, which replaces that
  // list.
  Product* ByStoreId(const std::string& store_id) {
    for (Product& product : products) {
      if (StoreIdOf(product.definition) == store_id) return &product;
    }
    return nullptr;
  }
  Product* ById(const std::string& id) {
    for (Product& product : products) {
      if (product.definition.id == id) return &product;
    }
    return nullptr;
  }

  // The reply of a finished exchange; empty, with a log line, when there is none to use.
  std::optional<StoreReply> Reply(const Exchange& exchange) {
    const HttpTransfer& transfer = *exchange.transfer;
    if (!transfer.error().empty()) {
      // Not the transport's own words, which name the address.
      LogWarning("store: the {} call reached no store ({})", NameOf(exchange.call),
                 Why(transfer.failure()));
      return std::nullopt;
    }
    if (transfer.status() != 200) {
      LogError("store: the {} call was answered with HTTP {}", NameOf(exchange.call),
               transfer.status());
      return std::nullopt;
    }
    std::string error;
    auto reply = ReadStoreReply(transfer.body(), &error);
    if (!reply) {
      LogError("store: the answer to the {} call is not what the store speaks: {}",
               NameOf(exchange.call), error);
    }
    return reply;
  }

  void FailInitialization(InitializationFailure failure) {
    LogWarning("store: the initialisation failed: {}", Why(failure));
    if (listener) listener->OnInitializeFailed(failure);
  }

  void FailPurchase(const std::string& product_id, PurchaseFailure failure) {
    if (const Product* product = ByStoreId(product_id)) FailPurchase(*product, failure);
  }
  void FailPurchase(const Product& product, PurchaseFailure failure) {
    Log("store: a purchase failed ({})", static_cast<int>(failure));
    if (listener) listener->OnPurchaseFailed(product, failure);
  }

  void OnInit(const Exchange& exchange) {
    if (exchange.transfer->failure() == HttpFailure::kTimedOut) {
      LogWarning("store: the initialisation was never answered");
      return;
    }
    const auto reply = Reply(exchange);
    if (!reply) return FailInitialization(InitializationFailure::kPurchasingUnavailable);
    if (reply->status == "no_products")
      return FailInitialization(InitializationFailure::kNoProductsAvailable);
    if (reply->status == "unknown_app")
      return FailInitialization(InitializationFailure::kAppNotKnown);
    if (reply->status != "ready") {
      if (reply->status != "unavailable")
        LogError("store: the initialisation was answered \"{}\"", reply->status);
      return FailInitialization(InitializationFailure::kPurchasingUnavailable);
    }
    // Initialize left every product unavailable, so one the store does not offer stays that way.
    // An offered id that the game did not register is passed over.
    for (const StoreProductReply& offered : reply->products) {
      if (Product* product = ByStoreId(offered.id)) {
        product->available_to_purchase = true;
        product->title = offered.title;
        product->localized_price = offered.price;
        product->iso_currency_code = offered.currency;
      }
    }
    // The store's list replaces the local one, which also brings in orders from earlier runs that
    // this run knows nothing of.
    awaiting.clear();
    for (const StorePurchaseReply& purchase : reply->awaiting)
      awaiting.push_back({purchase.order_id, purchase.product_id});
    Log("store: ready, with {} open purchases", reply->purchases.size());
    // The listener may call Initialize from within any of the calls below, which raises
    // `generation`; the loop then stops. The reply is a local value and outlives such a call.
    const int asked = generation;
    if (!listener) return;
    listener->OnInitialized(controller, nullptr);
    for (const StorePurchaseReply& purchase : reply->purchases) {
      // A new initialisation hands them over again itself.
      if (generation != asked) return;
      HandOver(purchase);
    }
  }

  // Gives a paid purchase to the listener. On kComplete it is confirmed at once; on kPending the
  // receipt and transaction id stay on the product, since ConfirmPendingPurchase needs that id
  // later. Without a listener nothing is confirmed, so the purchase stays open at the store.
  void HandOver(const StorePurchaseReply& purchase) {
    std::erase_if(awaiting,
                  [&](const Awaiting& other) { return other.order_id == purchase.order_id; });
    Product* product = ByStoreId(purchase.product_id);
    if (!product) {
      LogWarning("store: an open purchase of {}, which the game did not register",
                 purchase.product_id);
      return;
    }
    if (!listener) return;
    product->receipt = purchase.receipt;
    product->transaction_id = purchase.order_id;
    if (listener->ProcessPurchase(*product) == PurchaseProcessingResult::kComplete) {
      Confirm(purchase.order_id);
      // Looked up again because ProcessPurchase may have called Initialize, which would leave the
      // old pointer dangling, or may have registered a list without this product.
      if ((product = ByStoreId(purchase.product_id))) {
        product->receipt.clear();
        product->transaction_id.clear();
      }
    }
  }

  void Confirm(const std::string& order_id) {
    Send(Call::kConfirm, WriteJson(OrderIdRequest{order_id}), {.order_id = order_id});
  }

  void OnOrder(const Exchange& exchange) {
    const auto reply = Reply(exchange);
    if (!reply) {
      // An answer that came but could not be used counts as kUnknown; a call that never got
      // through means the store is unavailable.
      const bool reached = exchange.transfer->error().empty();
      return FailPurchase(exchange.product_id, reached ? PurchaseFailure::kUnknown
                                                       : PurchaseFailure::kPurchasingUnavailable);
    }
    if (reply->status == "open") {
      const Product* product = ByStoreId(exchange.product_id);
      // The title falls back from the reply's to the product's, and at last to the store's id, so
      // the sheet has something to name.
      sheet = StoreSheet{.title = !reply->title.empty() ? reply->title
                                  : product             ? product->title
                                                        : exchange.product_id,
                         .price = ShownPrice(reply->price, reply->currency)};
      sheet_order = {.product_id = exchange.product_id, .order_id = reply->order_id};
      return;
    }
    FailPurchase(exchange.product_id,
                 reply->status == "unavailable"       ? PurchaseFailure::kPurchasingUnavailable
                 : reply->status == "pending"         ? PurchaseFailure::kExistingPurchasePending
                 : reply->status == "unknown_product" ? PurchaseFailure::kProductUnavailable
                                                      : Unexpected(exchange, *reply));
  }

  static bool IsOf(const Exchange& exchange, const StorePurchaseReply& purchase) {
    if (purchase.order_id == exchange.order_id && purchase.product_id == exchange.product_id)
      return true;
    LogError("store: the {} call was answered with another purchase", NameOf(exchange.call));
    return false;
  }

  // Stands as the last branch of the status choices, so it is evaluated, and logs, only for a
  // status that none of the earlier branches took.
  PurchaseFailure Unexpected(const Exchange& exchange, const StoreReply& reply) {
    LogError("store: the {} call was answered \"{}\"", NameOf(exchange.call), reply.status);
    return PurchaseFailure::kUnknown;
  }

  void OnPay(const Exchange& exchange) {
    const auto reply = Reply(exchange);
    // A cancelled sheet is reported as cancelled whatever the store answered, even when the call
    // failed. Reply has run by then, so such a failure is still logged.
    if (!exchange.pay) return FailPurchase(exchange.product_id, PurchaseFailure::kUserCancelled);
    // Had it been paid, the purchase comes at the next initialisation.
    if (!reply) return FailPurchase(exchange.product_id, PurchaseFailure::kUnknown);
    const std::string& status = reply->status;
    if (status == "paid") {
      // The purchase can be dereferenced because ReadStoreReply refuses a "paid" answer that has
      // none.
      if (IsOf(exchange, *reply->purchase)) return HandOver(*reply->purchase);
      return FailPurchase(exchange.product_id, PurchaseFailure::kUnknown);
    }
    // Neither success nor failure yet, so the listener hears nothing until a later check or
    // initialisation settles the order.
    if (status == "awaiting") {
      awaiting.push_back({exchange.order_id, exchange.product_id});
      return;
    }
    FailPurchase(exchange.product_id,
                 status == "declined"      ? PurchaseFailure::kPaymentDeclined
                 : status == "unavailable" ? PurchaseFailure::kPurchasingUnavailable
                 : status == "pending"     ? PurchaseFailure::kExistingPurchasePending
                                           : Unexpected(exchange, *reply));
  }

  void OnCheck(const Exchange& exchange) {
    if (!exchange.transfer->error().empty()) return;  // asked again in a second
    // An initialisation may have handed it over meanwhile.
    if (std::ranges::none_of(awaiting, [&](const Awaiting& purchase) {
          return purchase.order_id == exchange.order_id;
        }))
      return;
    const auto reply = Reply(exchange);
    if (reply && reply->status == "awaiting") return;
    if (reply && reply->status == "paid" && IsOf(exchange, *reply->purchase))
      return HandOver(*reply->purchase);
    // Closed elsewhere, or not to be understood: whatever is still open comes at the next
    // initialisation. The listener hears of its end, or it would wait for it all the run.
    if (reply) LogWarning("store: a purchase that awaited payment is gone ({})", reply->status);
    std::erase_if(awaiting,
                  [&](const Awaiting& other) { return other.order_id == exchange.order_id; });
    FailPurchase(exchange.product_id, PurchaseFailure::kUnknown);
  }

  void OnConfirm(const Exchange& exchange) {
    const auto reply = Reply(exchange);
    if (!reply || reply->status != "closed")
      LogWarning("store: a purchase was not closed; it comes again at the next initialisation");
  }

  void Finish(const Exchange& exchange) {
    switch (exchange.call) {
      case Call::kInit:
        // Drop cannot catch an init that Tick has already taken out. If a listener called earlier
        // in the same Tick initialises anew, this keeps the outdated answer from filling the new
        // product list.
        if (exchange.generation != generation) return;
        return OnInit(exchange);
      case Call::kOrder:
        return OnOrder(exchange);
      case Call::kPay:
        return OnPay(exchange);
      case Call::kCheck:
        return OnCheck(exchange);
      case Call::kConfirm:
        return OnConfirm(exchange);
    }
  }

  // Keeps at most one check in flight for an order, so a slow store does not gather a queue of
  // them. Send adds to `exchanges` and leaves `awaiting` alone, so the outer loop's iterators stay
  // valid.
  void CheckAwaiting() {
    for (const Awaiting& purchase : awaiting) {
      const bool asking = std::ranges::any_of(exchanges, [&](const Exchange& exchange) {
        return exchange.call == Call::kCheck && exchange.order_id == purchase.order_id;
      });
      if (!asking) {
        Send(Call::kCheck, WriteJson(OrderIdRequest{purchase.order_id}),
             {.product_id = purchase.product_id, .order_id = purchase.order_id});
      }
    }
  }

  HttpClient& http;
  const std::string address;
  StoreController controller;
  StoreListener* listener = nullptr;
  int generation = 0;  // of the initialisations
  std::vector<Product> products;
  std::vector<Exchange> exchanges;
  // Answers that are due without an exchange.
  std::optional<InitializationFailure> init_failure;
  // Holds copies of the products, so an entry remains usable when Initialize replaces the list
  // before the next Tick.
  std::vector<std::pair<Product, PurchaseFailure>> purchase_failures;
  std::optional<StoreSheet> sheet;
  // Means something only while `sheet` is set. It has no transfer; AnswerSheet copies its two ids
  // into a new pay exchange.
  Exchange sheet_order{};  // what the sheet asks about
  std::vector<Awaiting> awaiting;
  int ticks = 0;
};

const std::vector<Product>& StoreController::all() const { return store_.parts_->products; }

const Product* StoreController::WithID(const std::string& id) const {
  return store_.parts_->ById(id);
}

void StoreController::InitiatePurchase(const Product& product,
                                       const std::string& developer_payload) {
  Store::Parts& parts = *store_.parts_;
  const std::string store_id = StoreIdOf(product.definition);
  const Product* known = parts.ById(product.definition.id);
  // One purchase at a time, from the order until the payment is answered. An order that awaits
  // payment does not count here; the store may answer "pending" for it. Refusals are queued, so
  // the listener is not called from inside this method.
  if (parts.Has(Call::kOrder) || parts.Has(Call::kPay) || parts.sheet) {
    LogWarning("store: a purchase was started while another is under way");
    parts.purchase_failures.emplace_back(product, PurchaseFailure::kUnknown);
  } else if (!known || !known->available_to_purchase) {
    parts.purchase_failures.emplace_back(product, PurchaseFailure::kProductUnavailable);
  } else {
    OrderRequest request{.product = store_id};
    if (!developer_payload.empty()) request.payload = developer_payload;
    parts.Send(Call::kOrder, WriteJson(request), {.product_id = store_id});
  }
}

void StoreController::ConfirmPendingPurchase(const Product& product) {
  Store::Parts& parts = *store_.parts_;
  Product* known = parts.ById(product.definition.id);
  if (!known || known->transaction_id.empty()) return;
  // Has to come before the clearing, since Confirm takes the id by reference and copies it into
  // the request and the exchange. With the id cleared, a second confirmation does nothing.
  parts.Confirm(known->transaction_id);
  known->receipt.clear();
  known->transaction_id.clear();
}

Store::Store(HttpClient& http, std::string address)
    : parts_(std::make_unique<Parts>(*this, http, std::move(address))) {}

// Defined here because destroying the unique_ptr needs the complete type Parts, which the header
// only declares.
Store::~Store() = default;

void Store::Initialize(const StoreConfiguration& configuration, StoreListener& listener) {
  Parts& parts = *parts_;
  parts.listener = &listener;
  ++parts.generation;
  parts.init_failure.reset();
  parts.Drop(Call::kInit);
  // A purchase handed over before can still be confirmed.
  const std::vector<Product> before = std::exchange(parts.products, {});
  InitRequest request;
  for (const ProductDefinition& definition : configuration.products) {
    Product& product = parts.products.emplace_back(Product{.definition = definition});
    for (const Product& old : before) {
      if (old.definition.id != definition.id) continue;
      product.receipt = old.receipt;
      product.transaction_id = old.transaction_id;
    }
    // A product without an id at this store stays in the list but is not asked about, so it
    // remains unavailable.
    if (const std::string id = StoreIdOf(definition); !id.empty()) request.products.push_back(id);
  }
  if (parts.address.empty()) {
    parts.init_failure = InitializationFailure::kPurchasingUnavailable;
    return;
  }
  parts.Send(Call::kInit, WriteJson(request), {.generation = parts.generation});
}

// Ignores a listener that has since been replaced, so a late call cannot cut off its successor.
// Pay, check and confirm calls go on, as they concern orders the store already has; their handlers
// find no listener and tell nobody.
void Store::Forget(const StoreListener& listener) {
  Parts& parts = *parts_;
  if (parts.listener != &listener) return;
  parts.listener = nullptr;
  parts.init_failure.reset();
  parts.purchase_failures.clear();
  parts.Drop(Call::kInit);
  parts.Drop(Call::kOrder);
  parts.sheet.reset();
}

const std::optional<StoreSheet>& Store::sheet() const { return parts_->sheet; }

void Store::AnswerSheet(bool pay) {
  Parts& parts = *parts_;
  // The first answer takes the sheet down, so a second one in a row, as from a double click, sends
  // no second payment.
  if (!parts.sheet) return;
  parts.sheet.reset();
  const std::string order_id = parts.sheet_order.order_id;
  parts.Send(Call::kPay, WriteJson(PayRequest{order_id, pay}),
             {.product_id = parts.sheet_order.product_id, .order_id = order_id, .pay = pay});
}

void Store::Tick() {
  Parts& parts = *parts_;
  if (parts.init_failure) {
    // Copied and reset before the call: the listener may initialise again at once, and a reset
    // afterwards would wipe out the new failure.
    const InitializationFailure failure = *parts.init_failure;
    parts.init_failure.reset();
    parts.FailInitialization(failure);
  }
  // The list is taken out whole, so a purchase refused while the listener is being told goes into
  // a fresh list and is reported at the next Tick.
  for (auto failures = std::exchange(parts.purchase_failures, {});
       const auto& [product, failure] : failures) {
    parts.FailPurchase(product, failure);
  }
  // Taken out first: the listener may start new exchanges.
  std::vector<Parts::Exchange> finished;
  for (auto exchange = parts.exchanges.begin(); exchange != parts.exchanges.end();) {
    if (exchange->transfer->done()) {
      finished.push_back(std::move(*exchange));
      exchange = parts.exchanges.erase(exchange);
    } else {
      ++exchange;
    }
  }
  for (const Parts::Exchange& exchange : finished) parts.Finish(exchange);
  if (++parts.ticks % kTicksBetweenChecks == 0) parts.CheckAwaiting();
}

}  // namespace dovra::platform
