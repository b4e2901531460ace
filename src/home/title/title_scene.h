#pragma once

#include <optional>
#include <string>

#include "data/requests/request.h"
#include "engine/component.h"
#include "net/trn/settings.h"

namespace dovra {

class TitleOptionRightPanel;
class UserPolicyDialog;
namespace ui {
class Button;
class Group;
class Image;
class Text;
}  // namespace ui

// The first screen, and the chain from the server check to the first playing screen: registration,
// start-up, downloads, player data, login bonus. The start button is the chain's lock: every step
// that fails gives it back, and none that succeeds does.
class TitleScene : public Component {
 public:
  Widget Layout();

  // The greeting of the demon lord or of one of the species, by chance.
  static std::string DrawVoice();

 private:
  void Start() override;
  void SceneLoadComplete();
  // The check, again after each time that it could not start.
  Task Check();
  void ResultMainCheck(Reply reply);
  void OnClick_Full();

  // The chain, in its order. Each step that fails ends it through Abort.
  void OnClick_GameStartButton();
  Task GameStart();
  bool ResultMainRegister(const Reply& reply);
  Task StartUp();
  Task ResultMainStartup(Reply reply);
  TaskOf<bool> PrepareMasterData();
  Task DownloadAssetFile(bool ok);
  TaskOf<bool> DownloadAssetFileExec();
  Task GetMainPlayerData();
  Task ResultMainGetDataUser(Reply reply);
  bool ResultMainLoginBonus(const Reply& reply);
  void NextScene();

  // Ends the chain unless the call succeeded; with `failure` when it was answered.
  bool Succeeded(const Reply& reply, const std::string& failure);
  // Ends the chain so that the player can begin it again; with an error dialog unless it is empty.
  void Abort(const std::string& error = "");
  void SetChainRunning(bool running);

  Ref<ui::Image> bgImage_;
  Ref<ui::Button> gameStartButton_;
  Ref<ui::Group> cornerButtons_;
  Ref<TitleOptionRightPanel> optionPanel_;
  Ref<UserPolicyDialog> userPolicyDialog_;
  Ref<ui::Text> maouInfoText_;
  std::optional<trn::MaouInfoData> maouInfoData_;
};

}  // namespace dovra
