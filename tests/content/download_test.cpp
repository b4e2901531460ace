/*
 * Checks how the master data archive and the asset bundles are fetched, stored and read, with a
 * local server that can be told to spoil a download. The master data comes first, because its
 * asset versions say which bundles exist; VerifyAssetBundle then tells whether one is missing, and
 * DownLoadAssetBundle fetches what is. NewDownloads moves a mark along the server's list of
 * requests, so tests also call it just to discard the earlier ones.
 */
#include <gmock/gmock.h>

#include "pack/codecs.h"
#include "platform/crypto.h"
#include "support/content_test.h"

namespace dovra {
namespace {

using sandbox::DownloadFault;
using testing::ElementsAre;

class DownloadTest : public ContentTest {
 protected:
  std::string StoredArchive() const { return platform::ReadFile(GlobalData::DEF_PATH_FILE()); }
  std::string BundleFolder() const { return device_.folder / "bundles"; }
  Ref<Node> Panel() const { return bundles_->node().Find("assetLoadingPanel"); }
  float Bar() const { return Panel()->Find("loadSlider")->Get<ui::Image>()->fill_amount(); }

  // What has been asked of the server since the last call.
  std::vector<std::string> NewDownloads() {
    const std::vector<std::string> all = server_.downloads();
    // The exchange returns the old mark and moves it to the end: with 3 names seen and 5 in the
    // list, it gives the last two and the mark becomes 5.
    return {all.begin() + std::exchange(seen_, all.size()), all.end()};
  }

  size_t seen_ = 0;
};

TEST_F(DownloadTest, TheFirstStartFetchesEverythingAndTheSecondNothing) {
  AnnounceMasterData(7);
  FetchMasterData();
  ASSERT_TRUE(bundles_->MasterLoadSuccess() && MasterData::isInit());
  EXPECT_EQ(GlobalData::Versions()->version_mst, 7);
  EXPECT_EQ(MasterData::GetMonsterSpeciesName(1), "プニム");
  // True means that something is still to be fetched.
  EXPECT_TRUE(bundles_->VerifyAssetBundle());

  const size_t count = MasterData::AssetVersions().size();
  // Started as a task and not awaited, so that the panel can be checked midway.
  const TaskHandle download = bundles_->StartTask(bundles_->DownLoadAssetBundle());
  Wait(Format("20 / {0}", count));
  // The text counts the file in progress and the bar the finished ones, so file 20 goes with 19
  // done.
  EXPECT_FLOAT_EQ(Bar(), 19.f / count);
  // Each file starts again from nothing.
  EXPECT_TRUE(Shows("0 / 100") && !Shows("100 / 100"));
  EXPECT_TRUE(Shows("中・・・"));
  WaitUntil("the last bundle", [&] { return !download.running(); });
  EXPECT_FLOAT_EQ(Bar(), 1);
  EXPECT_TRUE(Shows("100 / 100"));
  EXPECT_FALSE(bundles_->VerifyAssetBundle());
  // One request for each bundle and one for the archive.
  EXPECT_EQ(NewDownloads().size(), count + 1);

  // The second start finds the archive and the bundles on the device, so the master data loads
  // again without a request.
  BootContent();
  FetchMasterData();
  EXPECT_TRUE(bundles_->MasterLoadSuccess() && MasterData::isInit());
  EXPECT_TRUE(Shows("1 / 1") && Shows("100 / 100"));
  EXPECT_FALSE(bundles_->VerifyAssetBundle());
  bundles_->MarkAsUsedAssetBundle();
  Await(bundles_->DownLoadAssetBundle());
  EXPECT_THAT(NewDownloads(), ElementsAre());

  EXPECT_TRUE(bundles_->ClearBundleCache());
  EXPECT_TRUE(bundles_->VerifyAssetBundle());
}

TEST_F(DownloadTest, AFailedArchiveDownloadKeepsTheOldOneAndStaysDue) {
  AnnounceMasterData(1);
  FetchMasterData();
  const std::string good = StoredArchive();
  // After a failure the old file is in place, the recorded version is still 1 and the download
  // flag is still set, so the new version remains due.
  const auto expect_kept = [&] {
    EXPECT_TRUE(StoredArchive() == good);
    EXPECT_EQ(GlobalData::Versions()->version_mst, 1);
    EXPECT_TRUE(GlobalData::MasterDownloadFlg);
  };
  const auto expect_failed_download = [&](const char* reason) {
    SCOPED_TRACE(reason);
    Await(bundles_->DownLoadMasterData());
    EXPECT_FALSE(bundles_->MasterLoadSuccess());
    Wait("マスターデータのダウンロードに失敗しました。");
    EXPECT_TRUE(Shows(reason));
    // Closes the dialog so that its text is not on screen when a later case checks that none is
    // shown.
    AnswerDialog();
    expect_kept();
  };
  // One that arrives whole but cannot be read fails the load, without a dialog of the download's.
  const auto expect_failed_load = [&](const char* reason) {
    SCOPED_TRACE(reason);
    // The download itself succeeds here, yet the stored file must still be the old one: an archive
    // does not replace it merely by arriving.
    FetchMasterData();
    EXPECT_TRUE(bundles_->MasterLoadSuccess());
    EXPECT_FALSE(MasterData::isInit());
    EXPECT_TRUE(Logged(reason));
    EXPECT_FALSE(Shows("マスターデータ"));
    expect_kept();
  };

  AnnounceMasterData(2);
  server_.FailDownload("master.zip", DownloadFault::kNotFound);
  expect_failed_download("HttpResponseCode : 404");
  server_.FailDownload("master.zip", DownloadFault::kCutOff);
  expect_failed_download("\n");
  server_.FailDownload("master.zip", DownloadFault::kTruncated);
  expect_failed_load("Not a zip archive\naddress : ");
  server_.FailDownload("master.zip", DownloadFault::kCorrupt);
  expect_failed_load("Not a zip archive\naddress : ");
  // Only the key changes, to sixteen letters k in Base64. The archive still arrives and opens as a
  // zip, but its data deciphers to something that is not JSON.
  const std::string address = GlobalData::MasterDataAdress();
  GlobalData::SetMasterInfo(address, platform::ToBase64(std::string(16, 'k')));
  expect_failed_load("JSON: ");
  // Drops the requests of the cases above, so the check at the end also shows that the file
  // address led to no request.
  NewDownloads();
  GlobalData::SetMasterInfo("file://" DOVRA_CONTENT_DIR "/master.zip", "");
  expect_failed_download("ダウンロード先がhttpでもhttpsでもありません。");

  // Announcing again puts back the address and the key that the last cases replaced.
  AnnounceMasterData(2);
  FetchMasterData();
  EXPECT_TRUE(MasterData::isInit());
  EXPECT_EQ(GlobalData::Versions()->version_mst, 2);
  EXPECT_THAT(NewDownloads(), ElementsAre("master.zip")) << "none from the disk";
}

TEST_F(DownloadTest, AnArchiveThatCannotBeWrittenStaysDue) {
  // A folder where the archive file belongs makes the write fail after a good download.
  platform::MakeFolder(GlobalData::DEF_PATH_FILE());
  AnnounceMasterData();
  Await(bundles_->DownLoadMasterData());
  Wait("マスターデータセーブエラー");
  EXPECT_FALSE(bundles_->MasterLoadSuccess());
  EXPECT_FALSE(GlobalData::Versions());
}

TEST_F(DownloadTest, ABadStoredArchiveFailsTheLoadEvenAfterAGoodOne) {
  AnnounceMasterData();
  FetchMasterData();
  const std::string good = StoredArchive();
  // Read again at the end, after five good and five bad loads, to show that a reload does not take
  // an item away from whoever holds it.
  const auto held = MasterData::GetStackItemData(500000);
  const std::string iv(16, 'i');
  // Enciphered with the first 16 bytes of the real key, so that the archives below fail for their
  // own reasons and not for the key.
  const std::string data =
      pack::Encipher("{}", platform::FromBase64(GlobalData::MasterDataKey()).substr(0, 16), iv);

  // Each archive breaks one rule: it must be a zip, have two entries and no third, name them iv
  // and data, carry an IV of full length, and carry the IV that the data was enciphered with.
  const std::pair<std::string, const char*> archives[] = {
      {"no zip", "path : "},
      {pack::Zip({{"iv", iv}, {"data", data}, {"more", ""}}), "two entries"},
      {pack::Zip({{"vi", iv}, {"data", data}}), "複合化に失敗"},
      {pack::Zip({{"iv", iv.substr(1)}, {"data", data}}), "IV"},
      {pack::Zip({{"iv", std::string(16, 'x')}, {"data", data}}), "【dataのストリームdataエラー】"},
  };
  for (const auto& [archive, log] : archives) {
    // A good load comes before each bad one, so isInit is true beforehand and its fall to false is
    // the bad archive's doing.
    platform::WriteFile(GlobalData::DEF_PATH_FILE(), good);
    Await(bundles_->LoadMasterData());
    ASSERT_TRUE(MasterData::isInit());
    platform::WriteFile(GlobalData::DEF_PATH_FILE(), archive);
    Await(bundles_->LoadMasterData());
    EXPECT_FALSE(MasterData::isInit()) << log;
    EXPECT_TRUE(Logged(log)) << log;
  }
  EXPECT_EQ(held->name, "まかいパン");
}

TEST_F(DownloadTest, FailedBundlesStayMissingAndOnlyTheyAreFetchedAgain) {
  AnnounceMasterData();
  FetchMasterData();
  server_.FailDownload("mi001", DownloadFault::kNotFound);
  server_.FailDownload("mi002", DownloadFault::kCutOff);
  server_.FailDownload("mi003", DownloadFault::kCorrupt);
  server_.FailDownload("mi004", DownloadFault::kWrongCrc);
  Await(bundles_->DownLoadAssetBundle());
  EXPECT_TRUE(bundles_->VerifyAssetBundle());
  EXPECT_TRUE(Logged("HttpResponseCode404") && Logged("the CRC does not match"));
  // None of the four leaves a file behind, whatever the kind of failure.
  EXPECT_EQ(platform::ListFiles(BundleFolder()).size(), MasterData::AssetVersions().size() - 4);

  // What is missing is never fetched on demand, and spoils nothing else of its batch.
  NewDownloads();
  // Species 1 is among the failed bundles, 5 was stored, and 99 has no entry in the asset
  // versions; the two misses log different messages.
  Await(cache_->CacheMonstersFaceIcons({1, 5, 99}));
  EXPECT_FALSE(cache_->CheckMonsterFaceIcon(1) || cache_->CheckMonsterFaceIcon(99));
  EXPECT_TRUE(cache_->CheckMonsterFaceIcon(5));
  EXPECT_TRUE(Logged("をキャッシュからロードできません。") &&
              Logged("AssetKey : mi099 が存在しません。"));

  Await(bundles_->DownLoadAssetBundle());
  // The mark was moved before the icons were asked for, so a request made for them would show up
  // beside these four.
  EXPECT_THAT(NewDownloads(), ElementsAre("mi001", "mi002", "mi003", "mi004"));
  EXPECT_FALSE(bundles_->VerifyAssetBundle());
}

TEST_F(DownloadTest, ABundleDamagedOnTheDiskIsFetchedAgainWhenItIsRead) {
  DownloadContent();
  const auto damage_all = [&] {
    for (const std::string& name : platform::ListFiles(BundleFolder())) {
      // The file keeps its name and only its content changes, so the damage comes to light when
      // the bundle is read.
      platform::WriteFile(BundleFolder() + "/" + name, "damaged");
    }
  };
  damage_all();
  NewDownloads();
  Await(bundles_->LoadRoomBG(1));
  EXPECT_TRUE(bundles_->GetRoomBGAsset(1));
  EXPECT_THAT(NewDownloads(), ElementsAre("bg001"));

  // Without the server it stays missing, for the next start to fetch.
  damage_all();
  server_.StopListening();
  Await(bundles_->LoadFloor(1));
  EXPECT_FALSE(bundles_->GetFloorAsset(1));
  EXPECT_TRUE(Logged("LoadErrorAssetBundle") && Logged("をキャッシュからロードできません。"));
  server_.ResumeListening();
  EXPECT_TRUE(bundles_->VerifyAssetBundle());
  Await(bundles_->LoadFloor(1));
  EXPECT_FALSE(bundles_->GetFloorAsset(1)) << "what is missing waits for the start";
  EXPECT_THAT(NewDownloads(), ElementsAre());
}

TEST_F(DownloadTest, ARetryCancelsTheHidingOfThePanel) {
  AnnounceMasterData();
  // The hiding takes several seconds, so one retry comes early in it and one shortly before its
  // end. The five seconds that follow outlast it, and a hiding that went on would show.
  for (const float delay : {0.5f, 3.8f}) {
    FetchMasterData();
    bundles_->RemoveLoading();
    Run(delay);
    FetchMasterData();
    Run(5);
    EXPECT_TRUE(Panel()->active());
    EXPECT_FLOAT_EQ(Panel()->Get<ui::Group>()->alpha(), 1);
  }

  bundles_->RemoveLoading();
  Run(4.3f);
  EXPECT_FALSE(Panel()->active());
  NewDownloads();
  // The bundles were not fetched in this test, yet a download begun after the panel has gone asks
  // the server for nothing.
  Await(bundles_->DownLoadAssetBundle());
  EXPECT_THAT(NewDownloads(), ElementsAre());
}

// The cover of the next screen hides what lies under it; the panel would show through it.
TEST_F(DownloadTest, AScreenChangeTakesThePanelAwayAtOnce) {
  AnnounceMasterData();
  FetchMasterData();
  bundles_->RemoveLoading();
  // RemoveLoading alone leaves the panel up for a while, so it is the screen change that takes it
  // away.
  ASSERT_TRUE(Panel()->active());
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameTitle);
  EXPECT_FALSE(Panel()->active());
  EXPECT_TRUE(SceneLoadManager::IsCovered());
}

TEST(AssetBundleVersionTest, TakesItsKeyFromTheAddressAndKeepsTheHashOutOfHarmsWay) {
  // The key is what follows the last slash, and the hash goes into the address in lower case.
  const AssetBundleVersion version("http://host/sub/x", "00FF00FF00FF00FF00FF00FF00FF00FF", 5);
  EXPECT_EQ(version.Key, "x");
  EXPECT_EQ(version.Url, "http://host/sub/x?hash=00ff00ff00ff00ff00ff00ff00ff00ff");
  // A hash that is not 32 hexadecimal digits, here with characters that mean something in a query,
  // is turned into one that is.
  EXPECT_THAT(AssetBundleVersion("x", "1 &y=#", 5).Url,
              testing::MatchesRegex("x\\?hash=[0-9a-f]{32}"));
}

}  // namespace
}  // namespace dovra
