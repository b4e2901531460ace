// The manager's set-up and the start-up downloads.

#include "content/asset_bundle_manager.h"

#include <algorithm>
#include <utility>

#include "content/master/master_archive.h"
#include "content/master/master_data.h"
#include "content/widgets/asset_loading.h"
#include "core/dialog/dialog_manager.h"
#include "core/global_data.h"
#include "core/scene_load_manager.h"
#include "core/sounds.h"
#include "net/protocol.h"
#include "net/transport_reason.h"
#include "platform/address.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/json_view.h"
#include "platform/log.h"
#include "skin/boxes.h"
#include "util/tweener.h"

namespace dovra {
namespace {

// Transfers are polled, so this sets how often the panel moves: 0.05 s gives at most twenty
// reports a second.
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

constexpr char kDownloadFailed[] = "マスターデータのダウンロードに失敗しました。\n{0}";

// Gives the text of the error dialog, or an empty one. Only an archive that holds the tables under
// the key announced with it replaces the stored one; why another does not goes to `unreadable`.
std::string StoreMasterArchive(const platform::HttpTransfer& transfer, std::string& unreadable) {
  // The status is looked at first, so a transfer with both a bad status and an error text is
  // reported by its status alone.
  if (transfer.status() != 200) {
    return Format(kDownloadFailed, Format("HttpResponseCode : {0}", transfer.status()));
  }
  if (!transfer.error().empty()) return Format(kDownloadFailed, TransportReason(transfer));
  // The archive is deciphered and parsed here only as a test, and the result is thrown away;
  // LoadMasterData does both again from the stored file. Text that parses but whose root is no
  // object is refused too.
  unreadable = FailureOf([&] {
    const JsonDocument tables(MasterArchive(transfer.body()).Decipher(GlobalData::MasterDataKey()));
    if (tables.root().type() != JsonView::Type::kObject) throw DataError("not the master tables");
  });
  // An unreadable archive gives no dialog text: the caller has to look at `unreadable` as well,
  // since an empty result alone does not mean that the file was stored.
  if (!unreadable.empty()) return "";
  const std::string failure =
      FailureOf([&] { platform::WriteFile(GlobalData::DEF_PATH_FILE(), transfer.body()); });
  return failure.empty() ? "" : Format("マスターデータセーブエラー\n{0}", failure);
}

}  // namespace

Widget AssetBundleManager::Layout() {
  return skin::Area(Make<AssetLoading>().Into(FIELD(assetLoadingPanel_)).Hidden()).Fill();
}

void AssetBundleManager::Initialize() {
  // The cover of a screen change takes the panel's place, so that the panel never shows through.
  // A world without screen changes, such as a panel's test, has no loader to listen to.
  if (SceneLoadManager::instance()) {
    SceneLoadManager::ChangeBegan().Add(Bind(this, &AssetBundleManager::RemoveLoadingAtOnce));
  }
  // Sounds pulls its music through these two calls. OpenMusic brings the bundle into the cache,
  // and LoadMusicClip only looks there, so a clip asked for before the bundle is open comes back
  // empty.
  Sounds::SetMusicBundle({.open = Bind(this, &AssetBundleManager::OpenMusic),
                          .load_clip = Bind(this, &AssetBundleManager::LoadMusicClip)});
}

BundleCache AssetBundleManager::Disk() {
  // A new BundleCache is made for each call over the same folder, so the manager keeps no record
  // of its own of what the disk holds.
  return BundleCache(platform::device().data_dir() + "/bundles");
}

Task AssetBundleManager::DownLoadMasterData() {
  // Cleared first, so that the early return after an error dialog leaves it false.
  master_load_success_ = false;
  // A fade still running from RemoveLoading would otherwise switch the panel off in the middle of
  // this download.
  hiding_.Stop();
  assetLoadingPanel_->InitLoading();
  assetLoadingPanel_->SetMasterLoading();
  co_await Tweener::TweenExec(Tweener::Serial(
      Tweener::Prop(assetLoadingPanel_->node()).TwAlpha(0),
      Tweener::Tween(assetLoadingPanel_->node(), 0.3f, Ease::CubicEaseOut).TwAlpha(1)));

  // A reason left from an earlier attempt would make the next LoadMasterData refuse a good file.
  unreadable_download_.clear();
  if (GlobalData::MasterDownloadFlg) {
    const std::string address = GlobalData::MasterDataAdress();
    std::string error;
    if (platform::IsHttpAddress(address)) {
      const auto transfer = platform::device().http().Get(address);
      // ShowProgress gets a bare pointer; `transfer` stays in this coroutine and keeps the object
      // alive during the wait.
      co_await ShowProgress(transfer.get());
      error = StoreMasterArchive(*transfer, unreadable_download_);
    } else {
      error = Format(kDownloadFailed, "ダウンロード先がhttpでもhttpsでもありません。");
    }
    if (!error.empty()) {
      DialogManager::ShowErrorDialog(error);
      co_return;
    }
    // The versions are committed only once the archive is on the disk. Committed earlier, the new
    // versions would stand beside the old file.
    if (unreadable_download_.empty()) {
      GlobalData::CommitPendingVersions();
    } else {
      LogError("{0}\naddress : {1}", unreadable_download_, address);
    }
  } else {
    assetLoadingPanel_->UpdateLoadingAssetNum(1);
  }
  assetLoadingPanel_->UpdateLoadingPlogressNum(1);
  // Also reached with an unreadable archive: this flag says that no dialog stopped the download,
  // while LoadMasterData reports whether the tables can be used.
  master_load_success_ = true;
}

Task AssetBundleManager::LoadMasterData() {
  // Marked as failed up front, so that each early return below counts as a failed load without
  // further work.
  MasterData::MarkLoadFailed();
  // The reason is taken and emptied in one step, so it fails one load only; a later call reads the
  // stored archive again.
  if (!std::exchange(unreadable_download_, "").empty()) {
    LogError("the downloaded master data cannot be read; the stored archive stays as it was");
    co_return;
  }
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
  // The second argument is the room allocated behind the text: a capacity of 1000 with 900
  // characters gives 100.
  MasterData::Load(json, json.capacity() - json.size());
}

void AssetBundleManager::InitAssetBundleVersion() {
  const std::string folder = Protocol::BaseAdressAssets() + "asset_bundle/Android/";
  for (const MstAssetVersions& row : MasterData::AssetVersions()) {
    const AssetBundleVersion version(folder + row.file_name, row.android_hash, row.android_crc);
    // The key is unique in the table, so a row whose key is already there replaces the entry, and
    // of two such rows the later one counts.
    if (!assetVersions_.Add(version.Key, version)) *assetVersions_.Find(version.Key) = version;
  }
}

bool AssetBundleManager::VerifyAssetBundle() const {
  // Stops at the first missing bundle. An empty version table gives false, so
  // InitAssetBundleVersion has to run first for the answer to mean anything.
  return std::ranges::any_of(assetVersions_,
                             [](const auto& entry) { return !Disk().Contains(entry.second); });
}

void AssetBundleManager::MarkAsUsedAssetBundle() {
  // The list is made from the version table alone. With the table still empty nothing would be
  // listed to keep, so this too belongs after InitAssetBundleVersion.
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
  // With the panel hidden nothing is fetched, so this has to run before RemoveLoading has finished
  // or RemoveLoadingAtOnce is called.
  if (!assetLoadingPanel_->node().active()) co_return;
  // A copy, because the loop waits between entries and the member could change meanwhile; `key`
  // stays valid as it refers to the copy.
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
  // Copied for the same reason: a pointer into the table might not survive the wait below.
  const AssetBundleVersion version = *assetVersions_.Find(asset_key);
  // The result is not used. FetchBundle has logged a failure, and the caller goes on with the next
  // bundle.
  if (!Disk().Contains(version)) co_await FetchBundle(version);
  assetLoadingPanel_->UpdateLoadingPlogressNum(1);
}

TaskOf<bool> AssetBundleManager::FetchBundle(AssetBundleVersion version) {
  const auto transfer = platform::device().http().Get(version.Url);
  co_await ShowProgress(transfer.get());

  std::string failure = transfer->error();
  if (transfer->status() != 200) failure = Format("HttpResponseCode{0}", transfer->status());
  // The body is stored only when both checks above passed; a DataError from storing is then
  // handled like a failed transfer.
  if (failure.empty()) failure = FailureOf([&] { Disk().Store(version, transfer->body()); });
  if (!failure.empty()) {
    LogError("LoadErrorAssetBundle({0}, {1} {2})\n {3}", version.Url, version.VersionHash,
             version.Crc, failure);
    co_return false;
  }
  Log("CachedAssetBundle({0}, {1} {2})", version.Url, version.VersionHash, version.Crc);
  co_return true;
}

// `transfer` must outlive this task. When the panel is hidden midway the reports stop, but the
// wait goes on until the transfer is done.
Task AssetBundleManager::ShowProgress(const platform::HttpTransfer* transfer) {
  // A file starts from 0; its whole is shown by the report that follows its end.
  while (!transfer->done()) {
    if (assetLoadingPanel_->node().active()) {
      assetLoadingPanel_->UpdateLoadingPlogressNum(transfer->progress());
    }
    co_await Seconds(kPollSeconds);
  }
}

void AssetBundleManager::RemoveLoading() {
  // Stopping the old fade first means that a second call starts the four seconds anew instead of
  // running two fades on one panel.
  hiding_.Stop();
  if (assetLoadingPanel_->node().active()) hiding_ = StartTask(HideLoading());
}

void AssetBundleManager::RemoveLoadingAtOnce() {
  hiding_.Stop();
  // The panel is tested because a screen change can call this at a moment when there is none.
  if (assetLoadingPanel_) assetLoadingPanel_->node().SetActive(false);
}

Task AssetBundleManager::HideLoading() {
  // One second at full view and three of fading. The panel is switched off only at the end, and
  // until then it still counts as showing for the downloads.
  co_await Seconds(1);
  co_await Tweener::TweenExec(
      Tweener::Tween(assetLoadingPanel_->node(), 3, Ease::CubicEaseOut).TwAlpha(0));
  assetLoadingPanel_->node().SetActive(false);
}

}  // namespace dovra
