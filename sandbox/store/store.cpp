#include "sandbox/store/store.h"

#include <fmt/format.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "sandbox/store/keys.h"
#include "sandbox/wire/cipher.h"
#include "sandbox/wire/connection_threads.h"

// The client speaks to the store by POST /store/<call> with the form field "p" holding a JSON
// object, and gets a JSON object whose "status" says how it went.

namespace sandbox::store {
namespace {

using Json = nlohmann::json;

constexpr char kLoopback[] = "127.0.0.1";
constexpr char kPurchasesFile[] = "/purchases.json";
constexpr std::size_t kMaxBody = 64 * 1024;

struct Product {
  std::string title;
  int price = 0;
};

// Awaiting payment or paid, and open until the client confirms it.
struct Purchase {
  std::string order_id;
  std::string product_id;
  std::string payload;  // the developer's
  bool paid = false;
  std::string signed_data;
  std::string signature;
};

void to_json(Json& json, const Purchase& purchase) {
  json = {{"order_id", purchase.order_id},       {"product_id", purchase.product_id},
          {"payload", purchase.payload},         {"paid", purchase.paid},
          {"signed_data", purchase.signed_data}, {"signature", purchase.signature}};
}

void from_json(const Json& json, Purchase& purchase) {
  json.at("order_id").get_to(purchase.order_id);
  json.at("product_id").get_to(purchase.product_id);
  json.at("payload").get_to(purchase.payload);
  json.at("paid").get_to(purchase.paid);
  json.at("signed_data").get_to(purchase.signed_data);
  json.at("signature").get_to(purchase.signature);
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path + " cannot be read");
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

std::map<std::string, Product> ReadCatalogue(const std::string& content_dir) {
  const std::string path = content_dir + "/master.json";
  try {
    std::map<std::string, Product> catalogue;
    const Json master = Json::parse(ReadWholeFile(path));
    for (const Json& row : master.at("productsData")) {
      catalogue.try_emplace(row.at("product_id").get<std::string>(),
                            Product{row.at("name").get<std::string>(), row.at("price").get<int>()});
    }
    return catalogue;
  } catch (const std::exception& error) {
    throw std::runtime_error("the store has no catalogue in " + path + ": " + error.what());
  }
}

std::string Receipt(const Purchase& purchase) {
  const Json payload = {{"json", purchase.signed_data}, {"signature", purchase.signature}};
  return Json{{"TransactionID", purchase.order_id}, {"Payload", payload.dump()}}.dump();
}

Json Handed(const Purchase& purchase) {
  return {{"order_id", purchase.order_id},
          {"product_id", purchase.product_id},
          {"receipt", Receipt(purchase)}};
}

Json Status(const char* status) { return {{"status", status}}; }

}  // namespace

struct Store::Parts {
  Parts(StoreOptions options)
      : options(std::move(options)),
        catalogue(ReadCatalogue(this->options.content_dir)),
        key(this->options.data_dir.empty() ? "" : this->options.data_dir + "/key.pem") {}

  std::int64_t Now() const {
    if (options.clock) return options.clock();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  }

  void Load() {
    if (options.data_dir.empty()) return;
    const std::string path = options.data_dir + kPurchasesFile;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    try {
      Json::parse(ReadWholeFile(path)).get_to(open);
    } catch (const std::exception& failure) {
      throw std::runtime_error(
          fmt::format("the store's open purchases in {} are unusable: {}", path, failure.what()));
    }
  }

  // Before any answer that depends on it.
  void Save() const {
    if (options.data_dir.empty()) return;
    WritePrivateFile(options.data_dir + kPurchasesFile, Json(open).dump(1) + "\n");
  }

  Purchase* Open(const std::string& order_id) {
    for (Purchase& purchase : open) {
      if (purchase.order_id == order_id) return &purchase;
    }
    return nullptr;
  }

  bool IsOpen(const std::string& product_id) const {
    return std::ranges::any_of(
        open, [&](const Purchase& purchase) { return purchase.product_id == product_id; });
  }

  void MarkPaid(Purchase& purchase) {
    const Json data = {{"orderId", purchase.order_id},
                       {"productId", purchase.product_id},
                       {"purchaseTime", Now() * 1000},
                       {"purchaseState", 0},
                       {"developerPayload", purchase.payload}};
    purchase.paid = true;
    purchase.signed_data = data.dump();
    purchase.signature = key.Sign(purchase.signed_data);
  }

  std::string NewOrderId() const {
    const std::string digits = Hex(RandomBytes(10));
    return fmt::format("DS.{}-{}-{}", digits.substr(0, 4), digits.substr(4, 8), digits.substr(12));
  }

  Json Price(const std::string& product_id) const {
    const Product& product = catalogue.at(product_id);
    return {{"id", product_id},
            {"title", product.title},
            {"price", std::to_string(product.price)},
            {"currency", "JPY"}};
  }

  // Under the mutex. Empty for silence.
  std::optional<Json> Answer(const std::string& call, const Json& request) {
    if (call == "init") return Initialize(request);
    if (call == "order") return Order(request);
    if (call == "pay") return Pay(request);
    if (call == "check") return Check(request);
    if (call == "confirm") return Confirm(request);
    return Status("unknown_call");
  }

  std::optional<Json> Initialize(const Json& request) {
    switch (init_answer) {
      case InitAnswer::kSilence:
        return std::nullopt;
      case InitAnswer::kPurchasingUnavailable:
        return Status("unavailable");
      case InitAnswer::kNoProductsAvailable:
        return Status("no_products");
      case InitAnswer::kAppNotKnown:
        return Status("unknown_app");
      case InitAnswer::kReady:
        break;
    }
    Json products = Json::array();
    for (const Json& id : request.at("products")) {
      if (catalogue.contains(id.get<std::string>())) products.push_back(Price(id));
    }
    if (products.empty()) return Status("no_products");
    Json paid = Json::array();
    Json awaiting = Json::array();
    for (const Purchase& purchase : open) {
      if (purchase.paid) {
        paid.push_back(Handed(purchase));
      } else {
        awaiting.push_back({{"order_id", purchase.order_id}, {"product_id", purchase.product_id}});
      }
    }
    return Json{
        {"status", "ready"}, {"products", products}, {"purchases", paid}, {"awaiting", awaiting}};
  }

  Json Order(const Json& request) {
    const std::string product_id = request.at("product").get<std::string>();
    if (init_answer != InitAnswer::kReady) return Status("unavailable");
    if (!catalogue.contains(product_id)) return Status("unknown_product");
    if (IsOpen(product_id)) return Status("pending");
    // A sheet that was never answered holds nothing: the next order of the product replaces it.
    std::erase_if(drafts, [&](const auto& draft) { return draft.second.product_id == product_id; });
    Purchase draft{.order_id = NewOrderId(),
                   .product_id = product_id,
                   .payload = request.value("payload", "")};
    Json answer = Price(product_id);
    answer["status"] = "open";
    answer["order_id"] = draft.order_id;
    drafts.emplace(draft.order_id, std::move(draft));
    return answer;
  }

  Json Pay(const Json& request) {
    const auto draft = drafts.find(request.at("order_id").get<std::string>());
    if (draft == drafts.end()) return Status("unknown_order");
    Purchase purchase = std::move(draft->second);
    drafts.erase(draft);
    if (!request.at("pay").get<bool>()) return Status("cancelled");
    if (IsOpen(purchase.product_id)) return Status("pending");
    PaymentAnswer answer = PaymentAnswer::kPaid;
    if (payment_times > 0) {
      answer = payment_answer;
      --payment_times;
    }
    switch (answer) {
      case PaymentAnswer::kDeclined:
        return Status("declined");
      case PaymentAnswer::kUnavailable:
        return Status("unavailable");
      case PaymentAnswer::kAwaiting:
        open.push_back(purchase);
        Save();
        return Status("awaiting");
      case PaymentAnswer::kPaid:
        break;
    }
    MarkPaid(purchase);
    open.push_back(purchase);
    Save();
    return Json{{"status", "paid"}, {"purchase", Handed(purchase)}};
  }

  Json Check(const Json& request) {
    const Purchase* purchase = Open(request.at("order_id").get<std::string>());
    if (!purchase) return Status("unknown_order");
    if (!purchase->paid) return Status("awaiting");
    return Json{{"status", "paid"}, {"purchase", Handed(*purchase)}};
  }

  Json Confirm(const Json& request) {
    const std::string order_id = request.at("order_id").get<std::string>();
    if (std::erase_if(open, [&](const Purchase& purchase) {
          return purchase.order_id == order_id && purchase.paid;
        })) {
      Save();
    }
    return Status("closed");
  }

  void Serve(const httplib::Request& http, httplib::Response& response) {
    const std::string call = http.path.substr(std::string_view("/store/").size());
    Json request;
    try {
      request = Json::parse(http.get_param_value("p"));
      if (!request.is_object()) throw std::invalid_argument("not an object");
    } catch (const std::exception&) {
      response.status = 400;
      return;
    }
    std::unique_lock lock(mutex);
    if (call == "init") {
      // A client that asks again has given up on the last one, whose thread can then be freed.
      ++silences;
      woken.notify_all();
    }
    int status = 200;
    std::optional<Json> answer = AnswerSafely(call, request, status);
    if (!answer && status == 200) {
      // Held until the store stops, is told to answer, or is asked again.
      const int ticket = silences;
      woken.wait(lock, [&] { return stopping || silences != ticket; });
      if (!stopping) answer = AnswerSafely(call, request, status);
      if (!answer && status == 200) status = 503;
    }
    response.status = status;
    if (answer) response.set_content(answer->dump(), "application/json");
  }

  // Sets a status other than 200 for a request that cannot be answered; empty for silence.
  std::optional<Json> AnswerSafely(const std::string& call, const Json& request, int& status) {
    try {
      return Answer(call, request);
    } catch (const Json::exception&) {
      status = 400;
    } catch (const std::exception& error) {
      fmt::print(stderr, "dovra-sandbox: the store failed: {}\n", error.what());
      status = 500;
    }
    return std::nullopt;
  }

  StoreOptions options;
  const std::map<std::string, Product> catalogue;
  const SigningKey key;

  mutable std::mutex mutex;
  std::condition_variable woken;
  std::vector<Purchase> open;
  std::map<std::string, Purchase> drafts;  // by order id: shown on a sheet, not yet answered
  InitAnswer init_answer = InitAnswer::kReady;
  PaymentAnswer payment_answer = PaymentAnswer::kPaid;
  int payment_times = 0;
  int silences = 0;
  bool stopping = false;

  httplib::Server server;
  std::thread thread;
  int port = 0;
};

Store::Store(StoreOptions options) {
  if (!options.data_dir.empty()) {
    std::error_code error;
    std::filesystem::create_directories(options.data_dir, error);
    if (error) {
      throw std::runtime_error(
          fmt::format("cannot make the store's folder {}: {}", options.data_dir, error.message()));
    }
  }
  const int asked_port = options.port;
  parts_ = std::make_unique<Parts>(std::move(options));
  Parts* parts = parts_.get();
  parts->Load();

  httplib::Server& server = parts->server;
  ServeEachConnectionApart(server, std::chrono::seconds(5));
  server.set_payload_max_length(kMaxBody);
  server.set_keep_alive_max_count(1);
  server.set_socket_options([](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  server.Post(R"(/store/[a-z]{1,16})",
              [parts](const httplib::Request& request, httplib::Response& response) {
                parts->Serve(request, response);
              });
  parts->port = asked_port == 0                              ? server.bind_to_any_port(kLoopback)
                : server.bind_to_port(kLoopback, asked_port) ? asked_port
                                                             : -1;
  if (parts->port < 0) {
    throw std::runtime_error(
        fmt::format("the store cannot listen on {}:{}: the port is taken, or not allowed",
                    kLoopback, asked_port));
  }
  parts->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

Store::~Store() {
  {
    const std::lock_guard lock(parts_->mutex);
    parts_->stopping = true;
    parts_->woken.notify_all();
  }
  parts_->server.stop();
  if (parts_->thread.joinable()) parts_->thread.join();
}

int Store::port() const { return parts_->port; }

std::string Store::address() const { return fmt::format("http://{}:{}/store/", kLoopback, port()); }

std::string Store::public_key() const { return parts_->key.PublicKey(); }

void Store::AnswerInitialization(InitAnswer answer) {
  const std::lock_guard lock(parts_->mutex);
  parts_->init_answer = answer;
  // A client that waits on a silent store gets this answer.
  ++parts_->silences;
  parts_->woken.notify_all();
}

void Store::AnswerPayment(PaymentAnswer answer, int times) {
  const std::lock_guard lock(parts_->mutex);
  parts_->payment_answer = answer;
  parts_->payment_times = times;
}

void Store::PayAwaiting() {
  const std::lock_guard lock(parts_->mutex);
  bool changed = false;
  for (Purchase& purchase : parts_->open) {
    if (purchase.paid) continue;
    parts_->MarkPaid(purchase);
    changed = true;
  }
  if (changed) parts_->Save();
}

std::vector<OpenPurchase> Store::open_purchases() const {
  const std::lock_guard lock(parts_->mutex);
  std::vector<OpenPurchase> purchases;
  for (const Purchase& purchase : parts_->open) {
    purchases.push_back({purchase.order_id, purchase.product_id, purchase.paid});
  }
  return purchases;
}

std::string Store::Sign(const std::string& bytes) const { return parts_->key.Sign(bytes); }

}  // namespace sandbox::store
