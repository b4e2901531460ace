// The manager's set-up and the start-up downloads.

#include "content/asset_bundle_manager.h"

#include <algorithm>

#include "content/master/master_archive.h"
#include "content/master/master_data.h"
#include "content/widgets/asset_loading.h"
#include "core/dialog/dialog_manager.h"
#include "core/global_data.h"
#include "core/sounds.h"
#include "net/protocol.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/json_view.h"
#include "platform/log.h"
#include "skin/boxes.h"
#include "util/tweener.h"

namespace dovra {
namespace {

constexpr float kPollSeconds = 0.05f;

// Runs `work`, and gives the reason of the DataError that it threw, or an empty text.
std::string FailureOf(auto work) {
  try {
    work();
    return "";
  } catch (const DataError& error) {
    return error.what();
  }
}

// Gives the text of the error dialog, or an empty one. Only a sound archive replaces the old one.
std::string StoreMasterArchive(const platform::HttpTransfer& transfer) {
  constexpr char kFailed[] = "マスターデータのダウンロードに失敗しました。\n{0}";
  if (transfer.status() != 200) {
    return Format(kFailed, Format("HttpResponseCode : {0}", transfer.status()));
  }
  std::string failure = transfer.error();
  // An archive enciphered under another key than the one announced must not replace a good one.
  if (failure.empty()) {
    failure = FailureOf([&] {
      const JsonDocument tables(
          MasterArchive(transfer.body()).Decipher(GlobalData::MasterDataKey()));
      if (tables.root().type() != JsonView::Type::kObject) throw DataError("not the master tables");
    });
  }
  if (!failure.empty()) return Format(kFailed, failure);

  failure = FailureOf([&] { platform::WriteFile(GlobalData::DEF_PATH_FILE(), transfer.body()); });
  return failure.empty() ? "" : Format("マスターデータセーブエラー\n{0}", failure);
}

}  // namespace

Widget AssetBundleManager::Layout() {
  return skin::Area(Make<AssetLoading>().Into(FIELD(assetLoadingPanel_)).Hidden()).Fill();
}

void AssetBundleManager::Initialize() {
  Sounds::SetMusicBundle({.open = Bind(this, &AssetBundleManager::OpenMusic),
                          .load_clip = Bind(this, &AssetBundleManager::LoadMusicClip)});
}

BundleCache AssetBundleManager::Disk() {
  return BundleCache(platform::device().data_dir() + "/bundles");
}

Task AssetBundleManager::DownLoadMasterData() {
  master_load_success_ = false;
  hiding_.Stop();
  assetLoadingPanel_->InitLoading();
  assetLoadingPanel_->SetMasterLoading();
  co_await Tweener::TweenExec(Tweener::Serial(
      Tweener::Prop(assetLoadingPanel_->node()).TwAlpha(0),
      Tweener::Tween(assetLoadingPanel_->node(), 0.3f, Ease::CubicEaseOut).TwAlpha(1)));

  if (GlobalData::MasterDownloadFlg) {
    const auto transfer = platform::device().http().Get(GlobalData::MasterDataAdress());
    co_await ShowProgress(transfer.get());
    if (const std::string error = StoreMasterArchive(*transfer); !error.empty()) {
      DialogManager::ShowErrorDialog(error);
      co_return;
    }
    GlobalData::CommitPendingVersions();
  } else {
    assetLoadingPanel_->UpdateLoadingAssetNum(1);
  }
  assetLoadingPanel_->UpdateLoadingPlogressNum(1);
  master_load_success_ = true;
}

Task AssetBundleManager::LoadMasterData() {
  MasterData::MarkLoadFailed();
  const std::string path = GlobalData::DEF_PATH_FILE();
  std::string json;
  const std::string failure = FailureOf([&] {
    json = MasterArchive(platform::ReadFile(path)).Decipher(GlobalData::MasterDataKey());
  });
  if (!failure.empty()) {
    LogError("{0}\npath : {1}", failure, path);
    co_return;
  }
  co_await NextFrame();
  MasterData::Load(json, json.capacity() - json.size());
}

void AssetBundleManager::InitAssetBundleVersion() {
  const std::string folder = Protocol::BaseAdressAssets() + "asset_bundle/Android/";
  for (const MstAssetVersions& row : MasterData::AssetVersions()) {
    const AssetBundleVersion version(folder + row.file_name, row.android_hash, row.android_crc);
    if (!assetVersions_.Add(version.Key, version)) *assetVersions_.Find(version.Key) = version;
  }
}

bool AssetBundleManager::VerifyAssetBundle() const {
  return std::ranges::any_of(assetVersions_,
                             [](const auto& entry) { return !Disk().Contains(entry.second); });
}

void AssetBundleManager::MarkAsUsedAssetBundle() {
  std::vector<BundleVersion> used;
  for (const auto& [key, version] : assetVersions_) used.push_back(version);
  const std::string failure = FailureOf([&] { Disk().KeepOnly(used); });
  if (!failure.empty()) LogWarning("Unused bundles stay on the disk: {0}", failure);
}

bool AssetBundleManager::ClearBundleCache() {
  const std::string failure = FailureOf([] { Disk().Clear(); });
  if (!failure.empty()) LogError("The bundles cannot be cleared: {0}", failure);
  return failure.empty();
}

Task AssetBundleManager::DownLoadAssetBundle() {
  if (!assetLoadingPanel_->node().active()) co_return;
  const auto versions = assetVersions_;
  assetLoadingPanel_->SetAssetNum(static_cast<int>(versions.size()));
  int number = 0;
  for (const auto& [key, version] : versions) {
    assetLoadingPanel_->UpdateLoadingAssetNum(++number);
    co_await DownLoadAssetBundleExec(key);
  }
}

Task AssetBundleManager::DownLoadAssetBundleExec(std::string asset_key) {
  if (!assetVersions_.contains(asset_key)) co_return;
  const AssetBundleVersion version = *assetVersions_.Find(asset_key);
  if (!Disk().Contains(version)) {
    const auto transfer = platform::device().http().Get(version.Url);
    co_await ShowProgress(transfer.get());

    std::string failure = transfer->error();
    if (transfer->status() != 200) failure = Format("HttpResponseCode{0}", transfer->status());
    if (failure.empty()) failure = FailureOf([&] { Disk().Store(version, transfer->body()); });
    if (failure.empty()) {
      Log("CachedAssetBundle({0}, {1} {2})", version.Url, version.VersionHash, version.Crc);
    } else {
      LogError("LoadErrorAssetBundle({0}, {1} {2})\n {3}", version.Url, version.VersionHash,
               version.Crc, failure);
    }
  }
  assetLoadingPanel_->UpdateLoadingPlogressNum(1);
}

Task AssetBundleManager::ShowProgress(const platform::HttpTransfer* transfer) {
  while (!transfer->done()) {
    assetLoadingPanel_->UpdateLoadingPlogressNum(transfer->progress());
    co_await Seconds(kPollSeconds);
  }
}

void AssetBundleManager::RemoveLoading() {
  hiding_.Stop();
  if (assetLoadingPanel_->node().active()) hiding_ = StartTask(HideLoading());
}

void AssetBundleManager::RemoveLoadingAtOnce() {
  hiding_.Stop();
  if (assetLoadingPanel_) assetLoadingPanel_->node().SetActive(false);
}

Task AssetBundleManager::HideLoading() {
  co_await Seconds(1);
  co_await Tweener::TweenExec(
      Tweener::Tween(assetLoadingPanel_->node(), 3, Ease::CubicEaseOut).TwAlpha(0));
  assetLoadingPanel_->node().SetActive(false);
}

}  // namespace dovra
