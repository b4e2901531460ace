/*
 * Carries the player from the start button to the first playing screen. Each step awaits its
 * server call or download and then awaits the next step, so GameStart stays suspended until the
 * whole chain has ended. A step that fails calls Abort, directly or through Succeeded, and returns
 * without going on. The steps share the chain lock set by SetChainRunning, and the later ones read
 * the player data that the user data call has brought in.
 */
#include "content/asset_bundle_manager.h"
#include "content/master/master_data.h"
#include "core/dialog/ask.h"
#include "core/dialog/checks.h"
#include "core/dialog/dialog_manager.h"
#include "core/dialog/failure_texts.h"
#include "core/global_data.h"
#include "core/scene_load_manager.h"
#include "data/dovra_data_manager.h"
#include "data/requests/main_data_manager.h"
#include "data/requests/request.h"
#include "engine/pending.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "home/shared/first_view.h"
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
constexpr char kRegisterFailed[] = "データ処理に失敗しました。";
constexpr char kIdentityKept[] =
    "この端末に保存されていたプレイヤー情報を、使うことができませんでした。\r\n"
    "元の情報は「{0}」として、データフォルダに残してあります。\r\n\r\n"
    "このまま進むと、新しいプレイヤーとしてはじめます。";

MainDataManager& Calls() { return *MainDataManager::instance(); }
AssetBundleManager& Bundles() { return *AssetBundleManager::instance(); }
// Dereferences the manager's pointer unchecked, so it is for use after the user data call has
// succeeded, as in ResultMainGetDataUser and NextScene.
const trn::PlayerData& Player() { return *DovraDataManager::instance()->GetPlayerData(); }

}  // namespace

void TitleScene::OnClick_GameStartButton() {
  // The panel is closed first, because the lock set next also takes its opening button away.
  optionPanel_->OnClick_CloseOptionPanel();
  SetChainRunning(true);
  StartTask(GameStart());
}

Task TitleScene::GameStart() {
  if (!GlobalData::isRegister()) {
    // The player hears of it before a new account takes the place of the old one.
    if (const std::string kept = GlobalData::UnusedIdentityFile(); !kept.empty()) {
      co_await Tell(Format(kIdentityKept, kept));
    }
    // Turns the dialog's callback into something to await: the chain is suspended here until the
    // dialog has closed and passed on the answer. Declining ends the chain without an error
    // dialog.
    Pending<bool> accepted;
    userPolicyDialog_->ShowUserPolicyDialog(Unowned(accepted.Settler()));
    if (!co_await accepted) co_return Abort();
    if (!ResultMainRegister(co_await Request(
            [](ViewStep step) { return Calls().Send_MainRegister(step); }, Refusal::AtOnce))) {
      co_return;
    }
  }
  co_await StartUp();
}

bool TitleScene::ResultMainRegister(const Reply& reply) {
  return Succeeded(reply, kRegisterFailed);
}

Task TitleScene::StartUp() {
  co_await ResultMainStartup(co_await Request(
      [](ViewStep step) { return Calls().Send_MainStartup(step); }, Refusal::AtOnce));
}

Task TitleScene::ResultMainStartup(Reply reply) {
  if (!Succeeded(reply, kDataFailed)) co_return;
  if (!co_await PrepareMasterData()) {
    // The next start-up reply then leads to a full download.
    GlobalData::ResetVersions();
    co_return Abort();
  }

  Bundles().InitAssetBundleVersion();
  // True means that files still have to be fetched, as the same test after the download shows.
  // False goes straight on to the player data.
  if (!Bundles().VerifyAssetBundle()) {
    Bundles().MarkAsUsedAssetBundle();
    co_return co_await GetMainPlayerData();
  }
  const bool carrier =
      platform::device().system().reachability() == platform::Reachability::kCarrierData;
  // The question is asked on carrier data only: on another connection `!carrier` is already true
  // and the right side is not evaluated. A refusal reaches DownloadAssetFile as false and ends in
  // Abort.
  co_await DownloadAssetFile(!carrier || co_await AskOkNg(kCarrierQuestion));
}

TaskOf<bool> TitleScene::PrepareMasterData() {
  co_await Bundles().DownLoadMasterData();
  // Downloading and loading are checked separately, since the data can arrive and still fail to
  // load. Both failures return false, and the caller then resets the versions and aborts.
  if (!Bundles().MasterLoadSuccess()) co_return false;
  co_await Bundles().LoadMasterData();
  if (MasterData::isInit()) co_return true;
  ShowErrorWhenFree("マスターデータのロードに失敗しました。");
  co_return false;
}

Task TitleScene::DownloadAssetFile(bool ok) {
  if (!ok) co_return Abort();
  if (co_await DownloadAssetFileExec()) co_await GetMainPlayerData();
}

TaskOf<bool> TitleScene::DownloadAssetFileExec() {
  // A long download must not be cut short by the screen going to sleep.
  const auto awake = platform::device().system().KeepScreenAwake();
  co_await Bundles().DownLoadAssetBundle();
  if (!Bundles().VerifyAssetBundle()) co_return true;
  // Abort is called here because the text belongs to this step; the caller just stops on false.
  Abort(kBundlesMissing);
  co_return false;
}

Task TitleScene::GetMainPlayerData() {
  // A registered account may still have no character. It goes to the making of one, and the user
  // data and login bonus calls are skipped.
  if (!GlobalData::isMakePlayer()) {
    SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameMakePlayer);
    co_return Bundles().RemoveLoading();
  }
  co_await ResultMainGetDataUser(co_await Request(
      [](ViewStep step) { return Calls().Send_MainGetDataUser(step); }, Refusal::AtOnce));
}

Task TitleScene::ResultMainGetDataUser(Reply reply) {
  if (!Succeeded(reply, kResultFailed)) co_return;
  // The bonus call is made only when the tutorial is over and the flag is set; otherwise the chain
  // goes directly to NextScene.
  if (TutorialManager::EndTutorial() && Player().login_bonus_flg) {
    if (!ResultMainLoginBonus(co_await Request(
            [](ViewStep step) { return Calls().Send_MainLoginBonus(step); }, Refusal::AtOnce))) {
      co_return;
    }
  }
  NextScene();
}

bool TitleScene::ResultMainLoginBonus(const Reply& reply) {
  return Succeeded(reply, kResultFailed);
}

void TitleScene::NextScene() {
  Bundles().RemoveLoading();
  // The tutorial is tested first, so an unfinished one leads to the main scene whatever life is
  // left. After it, a rest of 0 leads to reincarnation and a rest of 1 to the first view.
  if (!TutorialManager::EndTutorial()) {
    SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameMain);
  } else if (Player().RestOfLife() < 1) {
    SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameTrance);
  } else {
    ChangeToFirstView();
  }
}

bool TitleScene::Succeeded(const Reply& reply, const std::string& failure) {
  // A call that could not be started aborts without a text, while an answered refusal aborts with
  // the text of the step.
  if (!reply.started) Abort();
  if (reply.answered() && !reply.ok) Abort(failure);
  return reply.ok;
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
  // The group is made invisible as well as inactive, so the notice and the option button vanish
  // while the chain runs.
  cornerButtons_->SetAlpha(running ? 0 : 1);
}

}  // namespace dovra
