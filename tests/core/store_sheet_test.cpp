/*
 * Runs a purchase from start to finish against a sandbox store that serves a temporary folder. The
 * fixture writes the product list, starts the store, points a headless device at it and loads a
 * button beneath the store sheet. The test then acts as the player: it opens the sheet, cancels or
 * buys, and waits for the answer to reach the listener.
 */
#include "core/store_sheet.h"

#include <gmock/gmock.h>

#include "drive/pilot.h"
#include "engine/world.h"
#include "platform/files.h"
#include "platform/store.h"
#include "platform/window.h"
#include "sandbox/store/store.h"
#include "skin/kit.h"
#include "support/test_device.h"

namespace dovra {
namespace {

using platform::PurchaseFailure;
using testing::ElementsAre;

// Buys the one product there is, and notes how it went.
struct Buyer : platform::StoreListener {
  // The controller stays null until the store is ready, which the fixture waits for before any
  // test body runs.
  void OnInitialized(platform::StoreController& ready, void*) override { controller = &ready; }
  void OnInitializeFailed(platform::InitializationFailure) override { events.push_back("failed"); }
  platform::PurchaseProcessingResult ProcessPurchase(const platform::Product&) override {
    events.push_back("paid");
    return platform::PurchaseProcessingResult::kPending;
  }
  void OnPurchaseFailed(const platform::Product&, PurchaseFailure failure) override {
    events.push_back(failure == PurchaseFailure::kUserCancelled ? "cancelled" : "failed");
  }

  platform::StoreController* controller = nullptr;
  std::vector<std::string> events;
};

class StoreSheetTest : public testing::Test, public drive::Pilot {
 protected:
  StoreSheetTest() {
    world_.LoadScene(
        "Test", skin::Area(skin::Button("下のボタン", Unowned([this] { ++presses_; })).At(kCenter),
                           Make<StoreSheetView>())
                    .Fill());
    platform::StoreConfiguration configuration;
    configuration.products.push_back({.id = "1", .store_ids = {{platform::kStoreName, "vel_10"}}});
    platform::device().store().Initialize(configuration, buyer_);
    WaitUntil("the store", [&] { return buyer_.controller != nullptr; });
  }

  // Needs a store that is already running, since its address goes into the settings file that the
  // device is told to read.
  static platform::DeviceOptions Options(const TempFolder& folder,
                                         const sandbox::store::Store& store) {
    platform::DeviceOptions options = TestDeviceOptions(folder);
    options.store_settings = folder / "client.conf";
    platform::WriteFile(options.store_settings, "store_address = " + store.address() + "\n");
    return options;
  }

  void StartPurchase() {
    // "1" is the game's own id for the product that the store knows as vel_10. The price awaited
    // next stands in master.json, so it must have come from the store.
    buyer_.controller->InitiatePurchase(*buyer_.controller->WithID("1"));
    Wait("¥120");
  }

  TempFolder folder_;
  // A member only for the sake of order: members are initialised as declared, so the file is
  // written after the folder exists and before the store starts on it. Moving these declarations
  // breaks the setup.
  const bool written_ = (platform::WriteFile(folder_ / "master.json",
                                             R"({"productsData": [{"id": 1, "name": "VELの小袋",
                                                 "price": 120, "product_id": "vel_10"}]})"),
                         true);
  sandbox::store::Store store_{{.content_dir = folder_.path()}};
  platform::Device device_{Options(folder_, store_)};
  platform::Window window_{{.headless = true}};
  World world_;
  Buyer buyer_;
  int presses_ = 0;
};

TEST_F(StoreSheetTest, ShowsThePurchaseOverTheGameUntilThePlayerAnswers) {
  EXPECT_TRUE(CanTap("下のボタン"));
  StartPurchase();
  EXPECT_TRUE(Shows("VELの小袋"));
  // The open sheet must take the taps meant for the button under it, and give them back once it
  // has closed.
  EXPECT_FALSE(CanTap("下のボタン"));
  Tap("@storeCancel");
  Gone("¥120");
  WaitUntil("the answer", [&] { return !buyer_.events.empty(); });
  Tap("下のボタン");
  EXPECT_EQ(presses_, 1);

  StartPurchase();
  Tap("@storeBuy");
  Gone("¥120");
  // The sheet closes before the listener hears the result, so the test has to wait for the second
  // event.
  WaitUntil("the answer", [&] { return buyer_.events.size() == 2; });
  EXPECT_THAT(buyer_.events, ElementsAre("cancelled", "paid"));
}

}  // namespace
}  // namespace dovra
