#pragma once

#include <optional>
#include <string>

#include "engine/component.h"
#include "net/status_codes.h"
#include "net/trn/settings.h"

namespace dovra {

struct CommunicationResponse;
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
  void OnDestroy() override;
  void SceneLoadComplete();
  Task ResultMainCheck(CommunicationResponse response, bool data_state);
  void OnClick_Full();

  // The chain, in its order.
  void OnClick_GameStartButton();
  void Register(bool accepted);
  Task ResultMainRegister(CommunicationResponse response, bool data_state);
  void StartUp();
  Task ResultMainStartup(CommunicationResponse response, bool data_state);
  TaskOf<bool> PrepareMasterData();
  void DownloadAssetFile(bool ok);
  Task DownloadAssetFileExec();
  void GetMainPlayerData();
  Task ResultMainGetDataUser(CommunicationResponse response, bool data_state);
  Task ResultMainLoginBonus(CommunicationResponse response, bool data_state);
  void NextScene();

  void AbortUnlessStarted(CommunicationBiginStatus status);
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
