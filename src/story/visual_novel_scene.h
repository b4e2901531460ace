#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/component.h"
#include "util/list_manager.h"

namespace dovra {

class EasyCacher;
class MonsterFaceCtrl;
class VisualNovelManager;
class VNBackGroundView;
class VNCommand;

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// The story overlay: its stage, its message box, and the interpreter that plays a script on them.
class VisualNovelScene : public Component {
 public:
  // Lets a story that waits for the game go on: at `label`, or where it stands when that is empty.
  // A story that is not waiting yet does not remember the call. Does nothing without the overlay.
  static void SystemInput(const std::string& label = "");

  Widget Layout();

  // For VisualNovelManager.

  // Plays to the end of the script. Throws a DataError for a faulty define.
  Task CommandExec(std::string label);
  // Ends what is moving, empties the stage and hides the overlay.
  void ResetStage();

 private:
  enum class CommandState { Sequential, Wait };

  void Awake() override;
  void systemInputEventExec(const std::string& label);
  void OnClick_Next();
  void ShowCanvases(bool shown);
  void SetSpeaker(const std::string& name);
  void BeginSystemWait();
  Task WaitForTap();

  // Does what takes no time, and gives the rest of the command.
  Task Execute(const VNCommand& command);
  Task DefineCommand(VNCommand command);
  void MessageCommand(const VNCommand& command);
  void ClearCommand(const VNCommand& command);
  void GotoCommand(const VNCommand& command);
  Task WaitCommand(VNCommand command);

  // visual_novel_scene_stage.cpp
  Task CharCommand(VNCommand command);
  bool AddCharacter(const std::string& name, const std::string& cache_key);
  bool IsOnScreen(const std::string& name) const;
  void Highlight(const std::string& name);
  Task ImageCommand(VNCommand command);
  Task BackGroundCommand(const VNCommand& command);
  Task EffectCommand(VNCommand command);
  void SoundCommand(const VNCommand& command);

  Ref<VisualNovelManager> mgrVN_;
  Ref<EasyCacher> ezCacher_;
  Ref<Node> uiCanvas_;
  Ref<Node> bgCanvas_;
  Ref<ui::Text> nameText_;
  Ref<Node> nameGo_;
  Ref<ui::Text> mesText_;
  Ref<Node> mesGo_;
  Ref<ui::Button> mesButton_;
  Ref<Node> charRootRt_;
  Ref<VNBackGroundView> bgSr_;
  Ref<Node> imageRootRt_;
  Ref<ui::Image> effectImage_;
  Ref<ui::Image> msgAllow_;

  std::map<std::string, Ref<MonsterFaceCtrl>> stayCharList_;  // every portrait made so far
  std::vector<std::string> viewCharList_;                     // the characters on screen
  ListManager<ui::Image> imageListManager_;

  CommandState currentInputState_ = CommandState::Sequential;
  CommandState currentCommandState_ = CommandState::Sequential;
  CommandState currentSystemInputState_ = CommandState::Sequential;
  bool messageClear_ = false;
  std::string startLabel_;
  bool isLoaded_ = false;
};

}  // namespace dovra
