/*
 * Holds one story at a time: LoadScenario fetches its bundle and parses the script, and
 * StartScenario plays it from a label as a task. Commands, labels, defines and the current index
 * belong to that script, and ClearScript resets them together with the stage. A DataError in
 * parsing or playing clears the script and is logged and shown to the player.
 */
#include "story/visual_novel_manager.h"

#include "content/asset_bundle_manager.h"
#include "core/dialog/dialog_manager.h"
#include "platform/data_error.h"
#include "platform/log.h"
#include "story/script/vn_parser.h"
#include "story/visual_novel_scene.h"
#include "util/easy_cacher.h"

namespace dovra {
namespace {

void Report(const std::string& problem) {
  LogError("{0}", problem);
  DialogManager::ShowErrorDialog(problem);
}

}  // namespace

void VisualNovelManager::Initialize() {
  vnScene_ = node().GetInParents<VisualNovelScene>();
  ezCacher_ = node().GetInParents<EasyCacher>();
}

Task VisualNovelManager::LoadScenario(std::string name) {
  if (name.empty() || name == currentScenarioName_) co_return;
  // The player may have been sent to the title in the middle of the last story.
  scenarioCoroutine_.Stop();
  // The old callback is dropped without a call, and the task is stopped before the script that it
  // plays is cleared.
  endCallBack_ = {};
  ClearScript();
  const Ref<AssetBundleManager> bundles = AssetBundleManager::instance();
  // The name stays empty until the new bundle is there, so a load that failed can be tried again
  // under the same name.
  bundles->RemoveVisualNovelAsset(std::exchange(currentScenarioName_, ""));

  co_await bundles->LoadVisualNovelAsset(name);
  const BundlePtr bundle = bundles->GetVisualNovelAsset(name);
  if (!bundle) co_return Report("ストーリーを読み込めませんでした。");
  currentScenarioName_ = name;
  SetScript(VNParser::LoadScenario(*bundle, "Scenario").value_or(""));
}

void VisualNovelManager::SetScript(std::string_view text) {
  try {
    VNParser::ParseScript(text, commands_, labels_);
  } catch (const DataError& error) {
    // The parser throws at the bad line, with the commands and labels before it already stored.
    ClearScript();
    Report(error.what());
  }
}

void VisualNovelManager::ClearScript() {
  commands_.clear();
  labels_.clear();
  defines_.clear();
  currentIndex_ = 0;
  vnScene_->ResetStage();
}

void VisualNovelManager::StartScenario(const std::string& label, Action call_back) {
  // A call during a running story is ignored, its callback included.
  if (isRunning()) return;
  // First, since an empty script ends within its first step.
  if (call_back) endCallBack_ = std::move(call_back);
  scenarioCoroutine_ = StartTask(Play(label));
}

Task VisualNovelManager::Play(std::string label) {
  try {
    co_await vnScene_->CommandExec(label);
  } catch (const DataError& error) {
    ClearScript();
    Report(error.what());
  }
  // Reached after an error too, so whoever waits for the callback still gets it.
  EndScenario();
}

void VisualNovelManager::EndScenario() {
  scenarioCoroutine_.Stop();
  // The callback is taken out before it runs, so one that starts another scenario can set a new
  // callback without losing it.
  std::exchange(endCallBack_, {})();
}

bool VisualNovelManager::GotoLabel(const std::string& label_name) {
  const auto found = labels_.find(label_name);
  // An unknown label leaves the current index where it was.
  if (found == labels_.end()) return false;
  currentIndex_ = found->second;
  return true;
}

void VisualNovelManager::AddDefine(const VNCommand& command) {
  // The type is part of the key, so a "char" and an "img" may share a name: "char_hero" and
  // "img_hero".
  const std::string key =
      VNDefine::GetDefineKey(command.subCmd(), command.GetParam("name").value_or(""));
  if (!defines_.Add(key, VNDefine(command))) throw DataError("define重複エラー" + key);
}

const VNDefine* VisualNovelManager::GetDefine(const std::string& type,
                                              const std::optional<std::string>& name) const {
  return name ? defines_.Find(VNDefine::GetDefineKey(type, *name)) : nullptr;
}

}  // namespace dovra
