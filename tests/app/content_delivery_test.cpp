/*
 * Tests that a newer version of the master data is fetched even if the game is quit between
 * learning of it and storing it. The helpers take the start apart: Call sends one request from the
 * title, StartUp does the check and the startup, and Download fetches and loads the data, then the
 * bundles.
 */
#include "content/asset_bundle_manager.h"
#include "content/cache_manager.h"
#include "content/master/master_data.h"
#include "data/requests/main_data_manager.h"
#include "engine/node.h"
#include "support/game_test.h"

namespace dovra {
namespace {

// Takes the steps of a start one by one, so that the game can be quit between any two.
class ContentDeliveryTest : public GameTest {
 protected:
  // No preset is given, so the test registers a player itself.
  ContentDeliveryTest() : GameTest(std::nullopt) {}

  void Call(CommunicationBiginStatus (MainDataManager::*send)(ViewStep)) {
    Play("screen TitleScene");
    ASSERT_EQ((*MainDataManager::instance().*send)({}), CommunicationBiginStatus::OK);
    Run(2);
  }

  void StartUp() {
    Call(&MainDataManager::Send_MainCheck);
    Call(&MainDataManager::Send_MainStartup);
  }

  void Download() {
    const auto bundles = AssetBundleManager::instance();
    const auto await = [&](Task task) {
      const TaskHandle handle = bundles->StartTask(std::move(task));
      // Tasks run over several frames, and each of these builds on the one before.
      WaitUntil("the task's end", [&] { return !handle.running(); });
    };
    await(bundles->DownLoadMasterData());
    await(bundles->LoadMasterData());
    ASSERT_TRUE(MasterData::isInit());
    bundles->InitAssetBundleVersion();
    await(bundles->DownLoadAssetBundle());
    // A monster's icon that can be shown proves the bundles usable, beyond merely fetched.
    EXPECT_TRUE(CacheManager::instance()->ShowMonsterFaceIcon(1, bundles->node()));
  }
};

TEST_F(ContentDeliveryTest, NewerMasterDataStaysDueThroughAQuitUntilItIsStored) {
  Call(&MainDataManager::Send_MainRegister);
  StartUp();
  Download();
  std::vector<std::string> expected = server().downloads();

  server().RaiseMasterVersion();
  Restart();
  // Learns of the new version and is then quit before downloading.
  StartUp();

  expected.push_back("master.zip");
  // The first round fetches master.zip once. The second expects the same list, so a stored version
  // is not fetched again.
  for (int start = 0; start < 2; ++start) {
    Restart();
    StartUp();
    Download();
    EXPECT_EQ(server().downloads(), expected);
  }
}

}  // namespace
}  // namespace dovra
