#include "content/asset_bundle_manager.h"
#include "content/master/master_data.h"
#include "core/dialog/dialog_manager.h"
#include "core/global_data.h"
#include "core/scene_load_manager.h"
#include "data/dovra_data_manager.h"
#include "data/requests/main_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "home/title/first_view.h"
#include "home/title/title_option_right_panel.h"
#include "home/title/title_scene.h"
#include "home/title/user_policy_dialog.h"
#include "platform/device.h"
#include "platform/format.h"
#include "story/tutorial_manager.h"

namespace dovra {
namespace {

constexpr char kCarrierQuestion[] =
    "ゲームに必要な、データのキャッシュチェック、ダウンロードを開始します。\r\n\r\n"
    "現在、お使いの端末はキャリアデータネットワーク経由で接続されていますが、\r\n"
    "wifi接続でのダウンロードを推奨いたします。\r\n\r\n"
    "ダウンロードをはじめますか？";
constexpr char kBundlesMissing[] =
    "更新できなかった追加ファイルがあります。\nネットワーク環境を確認し、再度お試しください。";
constexpr char kResultFailed[] = "結果処理に失敗しました。";
constexpr char kIdentityKept[] =
    "この端末に保存されていたプレイヤー情報を、使うことができませんでした。\r\n"
    "元の情報は「{0}」として、データフォルダに残してあります。\r\n\r\n"
    "このまま進むと、新しいプレイヤーとしてはじめます。";

MainDataManager& Calls() { return *MainDataManager::instance(); }
AssetBundleManager& Bundles() { return *AssetBundleManager::instance(); }
const trn::PlayerData& Player() { return *DovraDataManager::instance()->GetPlayerData(); }

}  // namespace

void TitleScene::OnClick_GameStartButton() {
  optionPanel_->OnClick_CloseOptionPanel();
  SetChainRunning(true);
  if (GlobalData::isRegister()) return StartUp();
  const Action ask_terms = Bind(
      this, [this] { userPolicyDialog_->ShowUserPolicyDialog(Bind(this, &TitleScene::Register)); });
  // The player hears of it before a new account takes the place of the old one.
  const std::string kept = GlobalData::UnusedIdentityFile();
  if (kept.empty()) return ask_terms();
  DialogManager::ShowMessageDialog(Format(kIdentityKept, kept), ask_terms);
}

void TitleScene::Register(bool accepted) {
  if (!accepted) return Abort();
  AbortUnlessStarted(Calls().Send_MainRegister(Bind(this, &TitleScene::ResultMainRegister)));
}

Task TitleScene::ResultMainRegister(CommunicationResponse, bool data_state) {
  if (!data_state) co_return Abort("データ処理に失敗しました。");
  StartUp();
}

void TitleScene::StartUp() {
  AbortUnlessStarted(Calls().Send_MainStartup(Bind(this, &TitleScene::ResultMainStartup)));
}

Task TitleScene::ResultMainStartup(CommunicationResponse, bool data_state) {
  if (!data_state) co_return Abort("データの処理に失敗しました。");
  if (!co_await PrepareMasterData()) {
    // The next start-up reply then leads to a full download.
    GlobalData::ResetVersions();
    co_return Abort();
  }

  Bundles().InitAssetBundleVersion();
  if (!Bundles().VerifyAssetBundle()) {
    Bundles().MarkAsUsedAssetBundle();
    GetMainPlayerData();
  } else if (platform::device().system().reachability() == platform::Reachability::kCarrierData) {
    DialogManager::ShowOkNgDialog(kCarrierQuestion, Bind(this, &TitleScene::DownloadAssetFile));
  } else {
    DownloadAssetFile(true);
  }
}

TaskOf<bool> TitleScene::PrepareMasterData() {
  co_await Bundles().DownLoadMasterData();
  if (!Bundles().MasterLoadSuccess()) co_return false;
  co_await Bundles().LoadMasterData();
  if (MasterData::isInit()) co_return true;
  DialogManager::ShowErrorDialog("マスターデータのロードに失敗しました。");
  co_return false;
}

void TitleScene::DownloadAssetFile(bool ok) {
  if (!ok) return Abort();
  StartTask(DownloadAssetFileExec());
}

Task TitleScene::DownloadAssetFileExec() {
  // A long download must not be cut short by the screen going to sleep.
  const auto awake = platform::device().system().KeepScreenAwake();
  co_await Bundles().DownLoadAssetBundle();
  if (Bundles().VerifyAssetBundle()) co_return Abort(kBundlesMissing);
  GetMainPlayerData();
}

void TitleScene::GetMainPlayerData() {
  if (!GlobalData::isMakePlayer()) {
    SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameMakePlayer);
    return Bundles().RemoveLoading();
  }
  AbortUnlessStarted(Calls().Send_MainGetDataUser(Bind(this, &TitleScene::ResultMainGetDataUser)));
}

Task TitleScene::ResultMainGetDataUser(CommunicationResponse, bool data_state) {
  if (!data_state) co_return Abort(kResultFailed);
  if (!TutorialManager::EndTutorial() || !Player().login_bonus_flg) co_return NextScene();
  AbortUnlessStarted(Calls().Send_MainLoginBonus(Bind(this, &TitleScene::ResultMainLoginBonus)));
}

Task TitleScene::ResultMainLoginBonus(CommunicationResponse, bool data_state) {
  if (!data_state) co_return Abort(kResultFailed);
  NextScene();
}

void TitleScene::NextScene() {
  Bundles().RemoveLoading();
  if (!TutorialManager::EndTutorial()) {
    SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameMain);
  } else if (Player().RestOfLife() < 1) {
    SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameTrance);
  } else {
    ChangeToFirstView();
  }
}

void TitleScene::AbortUnlessStarted(CommunicationBiginStatus status) {
  if (!CommunicationManager::CommonErrorMessage(status)) Abort();
}

void TitleScene::Abort(const std::string& error) {
  if (!error.empty()) DialogManager::ShowErrorDialog(error);
  Bundles().RemoveLoading();
  SetChainRunning(false);
}

void TitleScene::SetChainRunning(bool running) {
  gameStartButton_->SetInteractable(!running);
  // Clearing the cache would take away what the chain has just checked, and an open dialog would
  // swallow the chain's question.
  cornerButtons_->SetInteractable(!running);
  cornerButtons_->SetAlpha(running ? 0 : 1);
}

// The progress panel outlives the title. It would still be fading over the next screen, or stay for
// good when maintenance has ended the chain.
void TitleScene::OnDestroy() {
  if (AssetBundleManager::instance()) Bundles().RemoveLoadingAtOnce();
}

}  // namespace dovra
