#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/local_mono_manager.h"
#include "platform/ordered_map.h"
#include "story/script/vn_define.h"

namespace dovra {

class EasyCacher;
class VisualNovelScene;

// Holds one scenario and the place in it. It lives in the story overlay, so there is an instance
// only after SceneLoadManager::LoadVisualNovel.
class VisualNovelManager : public LocalMonoManager<VisualNovelManager> {
 public:
  // Replaces the held scenario, even a running one, unless the name is empty or the same. The
  // overlay is hidden until the start. A story that cannot be loaded or parsed is reported in a
  // dialog and counts as empty, so that starting it ends it at once.
  Task LoadScenario(std::string name);
  // The last step of a load: the text becomes the script of a scenario that has not started.
  void SetScript(std::string_view text);
  // Does nothing while a scenario runs. With an empty label the story waits, unseen, for the game.
  // A story may outlast the screen that started it: make `call_back` a static function.
  void StartScenario(const std::string& label, Action call_back = {});
  void EndScenario();
  // False, and nothing changes, for an unknown label.
  bool GotoLabel(const std::string& label_name);

  const std::string& CurrentScenarioName() const { return currentScenarioName_; }
  const OrderedMap<std::string, VNDefine>& Defines() const { return defines_; }
  bool isRunning() const { return scenarioCoroutine_.running(); }

  // For the interpreter.

  bool Playing() const { return currentIndex_ < std::ssize(commands_); }
  void NextIndex() { ++currentIndex_; }
  const VNCommand& GetCurrentCommand() const { return commands_.at(currentIndex_); }
  // Throws a DataError when the name is taken.
  void AddDefine(const VNCommand& command);
  const VNDefine* GetDefine(const std::string& type, const std::optional<std::string>& name) const;
  // Fills the overlay's cache with what the defines name.
  Task LoadResources();

 private:
  void Initialize() override;
  Task Play(std::string label);
  void ClearScript();
  void LoadOwnResource(VNDefine& define);
  Task LoadBustups();

  Ref<VisualNovelScene> vnScene_;
  Ref<EasyCacher> ezCacher_;
  std::string currentScenarioName_;
  std::vector<VNCommand> commands_;
  std::map<std::string, int> labels_;
  OrderedMap<std::string, VNDefine> defines_;
  int currentIndex_ = 0;
  TaskHandle scenarioCoroutine_;
  Action endCallBack_;
};

}  // namespace dovra
