/*
 * Buys a product from the session's store while script commands decide how the store answers.
 * Buyer listens to the store and writes a word for each callback, and the checks compare that
 * list, which grows through the whole test. The controller that starts a purchase arrives with a
 * successful initialization, so that event has to be awaited first.
 */
#include <gmock/gmock.h>

#include "platform/device.h"
#include "platform/store.h"
#include "support/game_test.h"

namespace dovra {
namespace {

using platform::InitializationFailure;
using testing::ElementsAre;

struct Buyer : platform::StoreListener {
  void OnInitialized(platform::StoreController& ready, void*) override {
    // Null until the store reports ready.
    controller = &ready;
    events.push_back("ready");
  }
  void OnInitializeFailed(InitializationFailure failure) override {
    events.push_back(failure == InitializationFailure::kNoProductsAvailable ? "no products"
                                                                            : "failed");
  }
  platform::PurchaseProcessingResult ProcessPurchase(const platform::Product&) override {
    events.push_back("paid");
    return platform::PurchaseProcessingResult::kPending;
  }
  void OnPurchaseFailed(const platform::Product&, platform::PurchaseFailure) override {
    events.push_back("not paid");
  }

  platform::StoreController* controller = nullptr;
  std::vector<std::string> events;
};

class StoreSessionTest : public GameTest {
 protected:
  // The store was given buyer_ by reference, and buyer_ dies with the fixture, so it is forgotten
  // first.
  ~StoreSessionTest() override { platform::device().store().Forget(buyer_); }

  void Initialize() {
    platform::StoreConfiguration configuration;
    // The id "1" is what WithID looks up later; "vel_10" names the same product in the platform's
    // store.
    configuration.products.push_back({.id = "1", .store_ids = {{platform::kStoreName, "vel_10"}}});
    platform::device().store().Initialize(configuration, buyer_);
  }
  // Counts from the start of the test, so the second initialization waits for 2.
  void WaitForEvents(size_t count) {
    WaitUntil("the store", [&] { return buyer_.events.size() >= count; });
  }

  Buyer buyer_;
};

// The drive's store answers as its commands say, and its sheet is tapped on the game's screen.
TEST_F(StoreSessionTest, TheClientBuysFromTheSessionsStoreAsTheScriptSays) {
  EXPECT_EQ(platform::device().config().store_address, store().address());
  EXPECT_EQ(platform::device().config().store_public_key, store().public_key());
  Play("store init no-products");
  Initialize();
  WaitForEvents(1);
  Play("store init ready");
  Initialize();
  WaitForEvents(2);

  Play("store pay awaiting");
  buyer_.controller->InitiatePurchase(*buyer_.controller->WithID("1"), "payload");
  Play("tap @storeBuy\nrun 3");
  // The tapped purchase is still open here, neither paid nor failed, until the next command
  // settles it.
  EXPECT_THAT(buyer_.events, ElementsAre("no products", "ready"));
  Play("store pay-awaiting\nrun 2");
  EXPECT_THAT(buyer_.events, ElementsAre("no products", "ready", "paid"));
}

}  // namespace
}  // namespace dovra
