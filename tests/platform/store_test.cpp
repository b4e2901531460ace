/*
 * Runs the client Store against a sandbox store over local HTTP and checks the whole course of a
 * purchase, from initialization to confirmation. The fixture owns both sides; nothing reaches the
 * listener until a test pumps, which polls HTTP and ticks the client. Recorder turns callbacks
 * into short strings, so tests compare lists of events. Buy needs a successful Initialize first,
 * since it goes through the controller that callback delivers. The last tests swap the sandbox for
 * FakeStore, which returns fixed replies that the sandbox would not give.
 */
#include "platform/store.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/store_replies.h"
#include "platform/temp_folder.h"
#include "sandbox/store/store.h"

namespace dovra::platform {
namespace {

using sandbox::store::InitAnswer;
using sandbox::store::PaymentAnswer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kCatalogue[] = R"({"productsData": [
  {"id": 1, "name": "VELの小袋", "price": 120, "product_id": "vel_10"},
  {"id": 2, "name": "VELの大箱", "price": 12000, "product_id": "vel_1000"}]})";

// Writes callbacks down as text such as "paid 1" or "failed 1 3", where the last number is the
// value of the failure enum.
class Recorder : public StoreListener {
 public:
  void OnInitialized(StoreController& controller, void*) override {
    // Set again by each successful initialization; StartClient clears it together with the client.
    this->controller = &controller;
    events.push_back("ready");
  }
  void OnInitializeFailed(InitializationFailure failure) override {
    events.push_back("init failed " + std::to_string(static_cast<int>(failure)));
  }
  PurchaseProcessingResult ProcessPurchase(const Product& product) override {
    events.push_back("paid " + product.definition.id);
    receipts.push_back(product.receipt);
    // The id handed to the game must be the one inside the receipt, since confirming and checking
    // both go by it.
    EXPECT_EQ(product.transaction_id, ReadStoreReceipt(product.receipt)->transaction_id);
    // Pending keeps the purchase open until ConfirmPendingPurchase, which is what lets the tests
    // see it refused, handed over again and carried across restarts.
    return PurchaseProcessingResult::kPending;
  }
  void OnPurchaseFailed(const Product& product, PurchaseFailure failure) override {
    events.push_back("failed " + product.definition.id + " " +
                     std::to_string(static_cast<int>(failure)));
  }

  StoreController* controller = nullptr;
  std::vector<std::string> events;
  std::vector<std::string> receipts;
};

// Product 3 maps to a store id that the catalogue lacks, so it stays known to the controller but
// cannot be bought.
StoreConfiguration Configuration() {
  StoreConfiguration configuration;
  for (const auto& [id, store_id] :
       {std::pair{"1", "vel_10"}, {"2", "vel_1000"}, {"3", "vel_gone"}}) {
    configuration.products.push_back(
        {.id = id, .type = ProductType::kConsumable, .store_ids = {{kStoreName, store_id}}});
  }
  return configuration;
}

// Checks a base64 signature over the exact bytes of data with SHA-256. The public key is base64 of
// its DER form; a key that cannot be read gives false.
bool Verifies(const std::string& public_key, const std::string& data,
              const std::string& signature) {
  const std::string der = FromBase64(public_key);
  // d2i_PUBKEY moves the pointer it is given forward, so it gets one of its own.
  const auto* bytes = reinterpret_cast<const unsigned char*>(der.data());
  EVP_PKEY* key = d2i_PUBKEY(nullptr, &bytes, static_cast<long>(der.size()));
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  const std::string raw = FromBase64(signature);
  const bool good =
      key && EVP_DigestVerifyInit(context, nullptr, EVP_sha256(), nullptr, key) == 1 &&
      EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(raw.data()), raw.size(),
                       reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
  EVP_MD_CTX_free(context);
  EVP_PKEY_free(key);
  return good;
}

// Gives each test a fresh folder, a store and a client. StartStore and StartClient can be called
// again in a test to play a restart of either side.
class StoreTest : public testing::Test {
 protected:
  StoreTest() {
    // The catalogue has to lie in the content folder before the store starts on it.
    WriteFile(content_ / "master.json", kCatalogue);
    StartStore();
    StartClient();
  }

  void StartStore() {
    // The first start passes port 0 and so takes a free port. A restart asks for the same port
    // again, so the address stays the same, and it must be read before the old store is gone.
    const int port = store_ ? store_->port() : 0;
    // The old store goes first, as it still holds the port and the data folder that the new one
    // takes over.
    store_.reset();
    store_ = std::make_unique<sandbox::store::Store>(sandbox::store::StoreOptions{
        .content_dir = content_.path(), .data_dir = content_ / "store", .port = port});
  }

  // As after the game was killed: nothing of the last client is left.
  void StartClient(std::string address = {}) {
    // The client goes before the recorder is replaced, because it was given a reference to it as
    // its listener.
    client_.reset();
    recorder_ = Recorder();
    // An empty address means the sandbox store, so a test that wants a client without an address
    // must build it directly.
    client_ = std::make_unique<Store>(http_, address.empty() ? store_->address() : address);
  }

  // Moves the exchanges on until `done` holds, for ten seconds at most.
  void Pump(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) {
      // Poll comes before Tick, so that a reply which has arrived can be acted on in the same
      // round.
      http_.Poll();
      client_->Tick();
    }
    // A failed ASSERT leaves just this function, not the test, so callers still compare the events
    // themselves.
    ASSERT_TRUE(done()) << testing::PrintToString(recorder_.events);
  }
  // Used to show that nothing happens, or to let late events come in: 100 ticks last at least 200
  // ms.
  void PumpFor(int ticks) {
    for (int i = 0; i < ticks; ++i) {
      http_.Poll();
      client_->Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Counts events that are already there, so earlier ones must be taken or cleared first. It stops
  // at the count and does not show that no more will follow; PumpFor does that.
  void PumpEvents(size_t count) {
    Pump([&] { return recorder_.events.size() >= count; });
  }

  void Initialize() {
    // Clears the events but not the receipts, which go on growing until StartClient.
    recorder_.events.clear();
    client_->Initialize(Configuration(), recorder_);
    PumpEvents(1);
  }

  // Starts the purchase of product `id` and answers its sheet.
  void Buy(const std::string& id, bool pay = true) {
    recorder_.events.clear();
    recorder_.controller->InitiatePurchase(*recorder_.controller->WithID(id), "payload-" + id);
    // A refused purchase fails without showing a sheet, so waiting for the sheet alone would run
    // into the time limit.
    Pump([&] { return client_->sheet().has_value() || !recorder_.events.empty(); });
    if (client_->sheet()) client_->AnswerSheet(pay);
  }

  // Returns the events and leaves the list empty, ready for the next PumpEvents.
  std::vector<std::string> TakeEvents() { return std::exchange(recorder_.events, {}); }

  // Members are destroyed in reverse order: the client goes before the recorder and the HTTP
  // client it refers to, then the store, and its folder last.
  TempFolder content_;
  std::unique_ptr<sandbox::store::Store> store_;
  HttpClient http_;
  Recorder recorder_;
  std::unique_ptr<Store> client_;
};

TEST_F(StoreTest, ReadyOffersTheCataloguedProductsAtTheStoresPrices) {
  Initialize();
  ASSERT_THAT(recorder_.events, ElementsAre("ready"));
  const Product& small = *recorder_.controller->WithID("1");
  EXPECT_TRUE(small.available_to_purchase);
  EXPECT_EQ(small.title, "VELの小袋");
  EXPECT_EQ(small.localized_price, "120");
  EXPECT_EQ(small.iso_currency_code, "JPY");
  EXPECT_FALSE(small.has_receipt());
  // A product the store does not sell is still listed, with all its other lookups working, whereas
  // an id that was never configured gives null.
  EXPECT_FALSE(recorder_.controller->WithID("3")->available_to_purchase);
  EXPECT_EQ(recorder_.controller->WithID("4"), nullptr);
  EXPECT_EQ(recorder_.controller->all().size(), 3u);
}

TEST_F(StoreTest, EachInitializationFailureIsAnsweredFromTheTick) {
  const struct {
    InitAnswer answer;
    InitializationFailure failure;
  } cases[] = {{InitAnswer::kPurchasingUnavailable, InitializationFailure::kPurchasingUnavailable},
               {InitAnswer::kNoProductsAvailable, InitializationFailure::kNoProductsAvailable},
               {InitAnswer::kAppNotKnown, InitializationFailure::kAppNotKnown}};
  for (const auto& [answer, failure] : cases) {
    // Set before Initialize, since the answer is decided when the client asks.
    store_->AnswerInitialization(answer);
    Initialize();
    EXPECT_THAT(recorder_.events,
                ElementsAre("init failed " + std::to_string(static_cast<int>(failure))));
  }

  // No address, or no store at it: unavailable, but never inside the call.
  const std::string unavailable = "init failed 0";
  // The first address is empty and the second has a port on which nothing is expected to listen.
  for (const std::string address : {"", "http://127.0.0.1:1/store/"}) {
    client_ = std::make_unique<Store>(http_, address);
    recorder_.events.clear();
    client_->Initialize(Configuration(), recorder_);
    // Checked before any pumping: a listener called from inside Initialize would already have left
    // an event here.
    EXPECT_THAT(recorder_.events, IsEmpty());
    PumpEvents(1);
    EXPECT_THAT(recorder_.events, ElementsAre(unavailable)) << address;
  }
}

TEST_F(StoreTest, ASilentStoreAnswersNothingUntilItIsToldTo) {
  store_->AnswerInitialization(InitAnswer::kSilence);
  client_->Initialize(Configuration(), recorder_);
  PumpFor(100);
  EXPECT_THAT(recorder_.events, IsEmpty());
  // There is no second Initialize; the request made above must still lead to an answer.
  store_->AnswerInitialization(InitAnswer::kReady);
  PumpEvents(1);
  EXPECT_THAT(recorder_.events, ElementsAre("ready"));
}

TEST_F(StoreTest, APaidPurchaseCarriesAReceiptSignedByTheStoreAndStaysOpenUntilConfirmed) {
  std::string log;
  // The subscription must be held in a variable for as long as lines are wanted, and log is
  // declared first so that it outlives it.
  const auto listening = SubscribeToLog([&](const LogLine& line) { log += line.message + "\n"; });
  Initialize();
  TakeEvents();
  // Goes step by step instead of through Buy, because Buy answers the sheet before a test could
  // look at it.
  recorder_.controller->InitiatePurchase(*recorder_.controller->WithID("2"), "the payload");
  Pump([&] { return client_->sheet().has_value(); });
  EXPECT_EQ(client_->sheet()->title, "VELの大箱");
  EXPECT_EQ(client_->sheet()->price, "¥12,000");
  client_->AnswerSheet(true);
  // The sheet closes as soon as it is answered, before the store has replied.
  EXPECT_FALSE(client_->sheet());
  PumpEvents(1);
  ASSERT_THAT(TakeEvents(), ElementsAre("paid 2"));

  const auto receipt = ReadStoreReceipt(recorder_.receipts[0]);
  ASSERT_TRUE(receipt);
  EXPECT_EQ(receipt->purchase.productId, "vel_1000");
  EXPECT_EQ(receipt->purchase.developerPayload, "the payload");
  EXPECT_EQ(receipt->purchase.purchaseState, 0);
  // The time is in milliseconds; a value in seconds would be about a thousand times too small.
  EXPECT_GT(receipt->purchase.purchaseTime, 1'700'000'000'000);
  EXPECT_TRUE(Verifies(store_->public_key(), receipt->signed_data, receipt->signature));
  // One added space must break the signature, which shows that Verifies does not accept just
  // anything.
  EXPECT_FALSE(Verifies(store_->public_key(), receipt->signed_data + " ", receipt->signature));
  EXPECT_EQ(store_->public_key().size(), 392u);
  EXPECT_TRUE(recorder_.controller->WithID("2")->has_receipt());

  ASSERT_EQ(store_->open_purchases().size(), 1u);
  EXPECT_EQ(store_->open_purchases()[0].order_id, receipt->transaction_id);
  EXPECT_TRUE(store_->open_purchases()[0].paid);
  recorder_.controller->ConfirmPendingPurchase(*recorder_.controller->WithID("2"));
  // The client drops the receipt at once, but the store closes the purchase only when the message
  // reaches it, hence the Pump that follows.
  EXPECT_FALSE(recorder_.controller->WithID("2")->has_receipt());
  Pump([&] { return store_->open_purchases().empty(); });
  // Nothing that a setting or the purchase holds.
  for (const std::string& secret :
       {std::string("the payload"), receipt->signature, std::to_string(store_->port())})
    EXPECT_THAT(log, Not(HasSubstr(secret)));
}

TEST_F(StoreTest, APurchaseThatIsNotPaidFailsWithItsReasonAndLeavesNothingOpen) {
  Initialize();
  const struct {
    std::optional<PaymentAnswer> answer;  // none: cancelled on the sheet
    std::string event;
  } cases[] = {{std::nullopt, "failed 1 0"},
               {PaymentAnswer::kDeclined, "failed 1 1"},
               {PaymentAnswer::kUnavailable, "failed 1 2"}};
  for (const auto& [answer, event] : cases) {
    if (answer) store_->AnswerPayment(*answer);
    // Without an answer the sheet itself is cancelled, so the payment setting plays no part.
    Buy("1", answer.has_value());
    PumpEvents(1);
    EXPECT_THAT(TakeEvents(), ElementsAre(event));
    EXPECT_THAT(store_->open_purchases(), IsEmpty());
  }
  // Refused at once: a product that the store does not sell, and a store that became unavailable.
  recorder_.controller->InitiatePurchase(*recorder_.controller->WithID("3"));
  PumpEvents(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("failed 3 4"));
  // The client is already initialized here, yet the setting must also stop purchases. Buy returns
  // on the failure event, as no sheet appears.
  store_->AnswerInitialization(InitAnswer::kPurchasingUnavailable);
  Buy("1");
  PumpEvents(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("failed 1 2"));
  EXPECT_FALSE(client_->sheet());
}

TEST_F(StoreTest, AProductWithAnOpenPurchaseIsRefusedWhileOthersStillSell) {
  Initialize();
  Buy("1");
  PumpEvents(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("paid 1"));
  // The first purchase was left pending, so the product is refused with 3 until it is confirmed.
  // Product 2 has no open purchase and sells as usual.
  Buy("1");
  PumpEvents(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("failed 1 3"));
  Buy("2");
  PumpEvents(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("paid 2"));
}

TEST_F(StoreTest, AnAwaitingPurchaseIsHandedOverOnceTheStoreHasItPaid) {
  Initialize();
  store_->AnswerPayment(PaymentAnswer::kAwaiting);
  Buy("1");
  // While payment is awaited there is neither success nor failure, but the store already lists the
  // purchase as open and unpaid.
  PumpFor(100);
  EXPECT_THAT(recorder_.events, IsEmpty());
  ASSERT_EQ(store_->open_purchases().size(), 1u);
  EXPECT_FALSE(store_->open_purchases()[0].paid);
  Buy("1");  // still open
  PumpEvents(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("failed 1 3"));

  store_->PayAwaiting();
  PumpEvents(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("paid 1"));
  // A second handover would show up in this time; the client must stop asking once the purchase is
  // paid.
  PumpFor(100);
  EXPECT_THAT(recorder_.events, IsEmpty());
}

TEST_F(StoreTest, OpenPurchasesComeAgainAfterEachReadyAlsoAcrossRestartsOfBoth) {
  Initialize();
  Buy("1");
  PumpEvents(1);
  store_->AnswerPayment(PaymentAnswer::kAwaiting);
  Buy("2");
  // Leaves time for the awaiting reply, which causes no event that could be waited for.
  PumpFor(10);
  TakeEvents();
  // Copied out, because StartClient below replaces the recorder and its receipts.
  const std::string receipt = recorder_.receipts.at(0);

  // Asked twice before it answers, it answers once, and hands the purchase over once.
  client_->Initialize(Configuration(), recorder_);
  // Follows directly on the call above with no pumping in between, so both requests are pending
  // together.
  Initialize();
  PumpEvents(2);
  // PumpEvents stops at two events; these ticks would bring in a second "ready" or "paid 1".
  PumpFor(20);
  EXPECT_THAT(TakeEvents(), ElementsAre("ready", "paid 1"));
  EXPECT_EQ(recorder_.receipts.back(), receipt);

  // The client was killed before it confirmed, and the store stopped.
  client_.reset();
  StartStore();
  StartClient();
  for (const char* file : {"key.pem", "purchases.json"}) {
    struct stat status{};
    ASSERT_EQ(stat((content_ / "store/" + file).c_str(), &status), 0);
    // The mask drops the file type bits, leaving read and write for the owner and nothing for
    // others.
    EXPECT_EQ(status.st_mode & 0777, 0600) << file;
  }
  Initialize();
  PumpEvents(2);
  EXPECT_THAT(TakeEvents(), ElementsAre("ready", "paid 1"));
  // The receipt must be the same text as before the restart, and the check below needs the store
  // to have kept its key.
  EXPECT_EQ(recorder_.receipts.back(), receipt);
  const auto first = ReadStoreReceipt(receipt);
  EXPECT_TRUE(Verifies(store_->public_key(), first->signed_data, first->signature));

  // The purchase that awaited payment in the last run is still asked after.
  store_->PayAwaiting();
  PumpEvents(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("paid 2"));
}

// Answers each call with what a test sets.
class FakeStore {
 public:
  FakeStore() {
    // The last part of the path names the call, such as init, order, pay or check, and selects the
    // reply. A call without a set reply gets status 500.
    server_.Post(R"(/store/(\w+))",
                 [this](const httplib::Request& request, httplib::Response& response) {
                   const auto answer = answers_.find(request.matches[1]);
                   if (answer == answers_.end()) {
                     response.status = 500;
                     return;
                   }
                   response.set_content(answer->second, "application/json");
                 });
    server_.set_keep_alive_max_count(1);  // else stopping waits for idle connections
    // Binding here, before the thread starts, makes the port known to address() as soon as the
    // constructor is done.
    port_ = server_.bind_to_any_port("127.0.0.1");
    // The constructor then waits until the server runs, so that a stop in the destructor cannot
    // come before the listening starts.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~FakeStore() {
    // Makes listen_after_bind return; without it the join would wait forever, and a thread that is
    // not joined ends the program.
    server_.stop();
    thread_.join();
  }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/store/"; }

  // Replies by call name. Tests set an entry before they start the call that reads it on the
  // server's thread.
  std::map<std::string, std::string> answers_;

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

TEST_F(StoreTest, AReplyThatIsNotWhatTheStoreSpeaksIsLoggedAndFails) {
  std::vector<std::string> errors;
  const auto listening = SubscribeToLog([&](const LogLine& line) {
    if (line.type == LogType::Error) errors.push_back(line.message);
  });
  FakeStore fake;
  StartClient(fake.address());
  const std::string ready = R"({"status": "ready", "products": [
      {"id": "vel_10", "title": "t", "price": "120", "currency": "JPY"}]})";
  // Valid JSON is not enough: among the cases are a status that belongs to another call, a price
  // that is not plain digits, and a purchase with an empty receipt.
  for (const std::string body :
       {"", "not json", "[]", R"({"status": "paid"})", R"({"status": 7})",
        R"({"status": "ready", "products": [{"id": "vel_10", "price": "1e9", "currency": "JPY"}]})",
        R"({"status": "ready", "purchases": [{"order_id": "a", "product_id": "vel_10",
            "receipt": "{}"}]})"}) {
    fake.answers_["init"] = body;
    errors.clear();
    Initialize();
    EXPECT_THAT(recorder_.events, ElementsAre("init failed 0")) << body;
    EXPECT_THAT(errors, ElementsAre(HasSubstr("not what the store speaks"))) << body;
  }

  // A paid purchase whose receipt was altered on its way, its product or its order, or that is
  // of another order than the one paid.
  fake.answers_["init"] = ready;
  fake.answers_["order"] =
      R"({"status": "open", "order_id": "A", "price": "120", "currency": "JPY"})";
  Initialize();
  const auto paid = [](const std::string& transaction, const std::string& product,
                       const std::string& order = "A") {
    // The signed data is JSON inside a string, inside the payload, which is again a string inside
    // the receipt. WriteJson on a string adds the quotes and escapes that each layer needs.
    const std::string data =
        WriteJson(SignedPurchase{.orderId = transaction, .productId = product, .purchaseState = 0});
    const std::string receipt =
        R"({"TransactionID":)" + WriteJson(transaction) + R"(,"Payload":)" +
        WriteJson(R"({"json":)" + WriteJson(data) + R"(,"signature":"AAAA"})") + "}";
    return R"({"status":"paid","purchase":{"order_id":)" + WriteJson(order) +
           R"(,"product_id":"vel_10","receipt":)" + WriteJson(receipt) + "}}";
  };
  fake.answers_["pay"] = paid("A", "vel_10");
  Buy("1");
  PumpEvents(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("paid 1"));
  // The order opened is always "A" for vel_10. In turn the receipt names another product, the
  // receipt names another order, the whole reply is about order "B", and the status does not
  // belong to a payment.
  for (const std::string& body :
       {paid("A", "vel_1000"), paid("B", "vel_10"), paid("B", "vel_10", "B"),
        std::string(R"({"status": "closed"})")}) {
    fake.answers_["pay"] = body;
    errors.clear();
    Buy("1");
    PumpEvents(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("failed 1 5")) << body;
    EXPECT_THAT(errors, ElementsAre(HasSubstr("store"))) << body;
  }
}

TEST_F(StoreTest, AnAwaitingPurchaseThatTheStoreNoLongerKnowsEndsAsAFailure) {
  FakeStore fake;
  // The payment is left awaiting, so the client goes on to ask with check, and learns there that
  // the order is unknown.
  fake.answers_ = {
      {"init", R"({"status": "ready", "products": [
          {"id": "vel_10", "title": "t", "price": "120", "currency": "JPY"}]})"},
      {"order", R"({"status": "open", "order_id": "A", "price": "120", "currency": "JPY"})"},
      {"pay", R"({"status": "awaiting"})"},
      {"check", R"({"status": "unknown_order"})"}};
  StartClient(fake.address());
  Initialize();
  Buy("1");
  PumpEvents(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("failed 1 5"));
  // The failure ends the purchase; further checks would bring the same answer and more events.
  PumpFor(100);
  EXPECT_THAT(recorder_.events, IsEmpty());
}

}  // namespace
}  // namespace dovra::platform
