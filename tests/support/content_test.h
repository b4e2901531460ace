#pragma once

#include "content/asset_bundle_manager.h"
#include "content/cache_manager.h"
#include "content/master/master_data.h"
#include "content/resource_manager.h"
#include "net/protocol.h"
#include "net/response/startup.h"
#include "platform/files.h"
#include "platform/json.h"
#include "support/core_test.h"
#include "support/test_sandbox.h"

namespace dovra {

// The core and content managers, and a sandbox that serves the sample content to them.
class ContentTest : public CoreTest {
 protected:
  ContentTest() {
    GlobalData::SetRegisterData("auth", "salt");  // an unregistered device keeps no master key
    UseSandbox();
    BootContent();
  }
  ~ContentTest() override {
    Protocol::Reset();
    MasterData::Reset();
  }

  // Does what the reply to the first call does.
  void UseSandbox() {
    response::MainCheck check;
    check.base_adress_api = server_.api_url();
    check.base_adress_assets = assets_url_;
    EXPECT_TRUE(Protocol::SetURL(check));
  }

  // As at the start of a run: nothing is loaded, and only the disk remembers.
  void BootContent() {
    if (bundles_) bundles_->node().Destroy();
    GlobalData::Load();
    MasterData::Reset();
    Node& root = Load(Make<AssetBundleManager>().With<CacheManager>().With<ResourceManager>(),
                      "Content" + std::to_string(++boots_));
    bundles_ = root.Get<AssetBundleManager>();
    cache_ = root.Get<CacheManager>();
    resources_ = root.Get<ResourceManager>();
  }

  void Await(Task task) {
    const TaskHandle handle = bundles_->StartTask(std::move(task));
    WaitUntil("the task's end", [&] { return !handle.running(); });
  }

  // Does what a start-up reply with newer master data does.
  void AnnounceMasterData(int version = 1) {
    const auto manifest =
        ReadJson<Manifest>(platform::ReadFile(DOVRA_CONTENT_DIR "/manifest.json"));
    GlobalData::SetMasterInfo(assets_url_ + "master.zip", manifest.master_key);
    GlobalData::SetPendingVersions({.version_mst = version});
  }

  void FetchMasterData() {
    Await(bundles_->DownLoadMasterData());
    Await(bundles_->LoadMasterData());
    bundles_->InitAssetBundleVersion();
  }

  // A whole first start.
  void DownloadContent() {
    AnnounceMasterData();
    FetchMasterData();
    Await(bundles_->DownLoadAssetBundle());
    bundles_->RemoveLoading();
    Gone("/ 100");
  }

  sandbox::Server server_{TestSandboxOptions()};
  const std::string assets_url_ = "http://127.0.0.1:" + std::to_string(server_.port()) + "/assets/";
  Ref<AssetBundleManager> bundles_;
  Ref<CacheManager> cache_;
  Ref<ResourceManager> resources_;

 private:
  struct Manifest {
    std::string master_key;

    void Fields(auto& field) { field("master_key", master_key); }
  };

  int boots_ = 0;
};

}  // namespace dovra
