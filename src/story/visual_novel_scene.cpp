/*
 * Interprets the script that VisualNovelManager holds, one command per turn of the loop in
 * CommandExec, and drives the message box and the visibility of the overlay. Three states hold the
 * loop back: one for a command that wants to be awaited, one for a tap, one for the game's
 * SystemInput. Commands set them to Wait; the loop, OnClick_Next and systemInputEventExec set them
 * back. `define end` loads the registered resources, then jumps to the start label or waits for
 * the game.
 */
#include "story/visual_novel_scene.h"

#include "content/widgets/monster_face_ctrl.h"
#include "core/global_data.h"
#include "data/dovra_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/trn/player.h"
#include "platform/log.h"
#include "story/script/message_line.h"
#include "story/visual_novel_manager.h"
#include "story/vn_back_ground_view.h"

namespace dovra {
namespace {

constexpr int kBlinkFrames = 16;

// Empty until a player has been made and the data is there; before that the data manager is not
// even asked.
std::optional<std::string> PlayerName() {
  if (!GlobalData::isMakePlayer()) return std::nullopt;
  const auto player = DovraDataManager::instance()->GetPlayerData();
  return player ? std::optional(player->name) : std::nullopt;
}

}  // namespace

void VisualNovelScene::Awake() { ResetStage(); }

void VisualNovelScene::ResetStage() {
  // Comes first, so that no running fade works on the portraits and images destroyed below.
  StopAllTasks();
  stayCharList_.clear();
  viewCharList_.clear();
  charRootRt_->DestroyChildren();
  charRootRt_->SetActive(false);
  imageListManager_.DestroyAllLink();
  imageRootRt_->SetActive(false);
  bgSr_->Show({}, kBlack);
  effectImage_->SetColor(kClear);

  SetSpeaker("");
  mesText_->SetText("");
  mesGo_->SetActive(false);
  // Stands for no tap here: it hides the arrow, locks the button and ends a pending wait for
  // input.
  OnClick_Next();
  currentCommandState_ = currentSystemInputState_ = CommandState::Sequential;
  ShowCanvases(false);
}

void VisualNovelScene::ShowCanvases(bool shown) {
  bgCanvas_->SetActive(shown);
  uiCanvas_->SetActive(shown);
}

void VisualNovelScene::SetSpeaker(const std::string& name) {
  nameText_->SetText(name);
  nameGo_->SetActive(!name.empty());
}

Task VisualNovelScene::CommandExec(std::string label) {
  messageClear_ = false;
  isLoaded_ = false;
  startLabel_ = std::move(label);
  // With an empty script the overlay stays hidden and the loop is skipped.
  ShowCanvases(mgrVN_->Playing());

  while (mgrVN_->Playing()) {
    const VNCommand& command = mgrVN_->GetCurrentCommand();
    Log("command : {0} sub : {1} [{2}]", command.cmd(), command.subCmd(), command.origin());
    if (command.cmd() == "define") {
      // Awaited in place, so that a DataError from AddDefine leaves CommandExec, and the resources
      // are there before the next command asks for them.
      co_await DefineCommand(command);
    } else {
      // The stage goes on moving under the next commands, unless this one asks to be waited for.
      const TaskHandle running = StartTask(Execute(command));
      // WaitCommand and EffectCommand set Wait before they first suspend, which is what this test
      // relies on. The reset after it limits the wait to one command.
      if (currentCommandState_ == CommandState::Wait) co_await running;
      currentCommandState_ = CommandState::Sequential;
    }
    if (currentInputState_ == CommandState::Wait) co_await WaitForTap();
    while (currentSystemInputState_ == CommandState::Wait) co_await NextFrame();
    // Also follows a jump, so the next command is the one after the index that GotoLabel set.
    mgrVN_->NextIndex();
    // Gives up a frame per command, so that even a script that circles through `goto` lets the
    // game go on.
    co_await NextFrame();
  }
}

Task VisualNovelScene::Execute(const VNCommand& command) {
  const std::string& cmd = command.cmd();
  if (cmd == "effect") return EffectCommand(command);
  if (cmd == "bg") return BackGroundCommand(command);
  if (cmd == "char") return CharCommand(command);
  if (cmd == "img") return ImageCommand(command);
  if (cmd == "wait") return WaitCommand(command);
  if (cmd == "sound") SoundCommand(command);
  if (cmd == "msg") MessageCommand(command);
  if (cmd == "c") ClearCommand(command);
  if (cmd == "goto") GotoCommand(command);
  // Reached by the commands that were finished above, and by an unknown one, which does nothing.
  return {};
}

Task VisualNovelScene::WaitForTap() {
  mesButton_->SetInteractable(true);
  msgAllow_->node().SetActive(true);
  // `frame` runs from 1 to 16 and starts over (16 % 16 + 1 = 1), so the arrow shows for 15 frames
  // and vanishes for one. OnClick_Next ends the loop by changing the state.
  for (int frame = 1; currentInputState_ == CommandState::Wait; frame = frame % kBlinkFrames + 1) {
    msgAllow_->SetAlpha(frame == kBlinkFrames ? 0 : 1);
    co_await NextFrame();
  }
}

void VisualNovelScene::OnClick_Next() {
  currentInputState_ = CommandState::Sequential;
  msgAllow_->node().SetActive(false);
  mesButton_->SetInteractable(false);
  // Only after a line that ended its page; otherwise the text stays and the next line is added
  // below it.
  if (messageClear_) mesText_->SetText("");
}

void VisualNovelScene::BeginSystemWait() {
  currentSystemInputState_ = CommandState::Wait;
  ShowCanvases(false);
}

void VisualNovelScene::SystemInput(const std::string& label) {
  // Without a running story nothing would take the overlay off the screen again.
  const Ref<VisualNovelManager> manager = VisualNovelManager::instance();
  if (!manager || !manager->isRunning()) return;
  manager->node().GetInParents<VisualNovelScene>()->systemInputEventExec(label);
}

void VisualNovelScene::systemInputEventExec(const std::string& label) {
  if (!label.empty()) {
    // While the resources load, a label only replaces startLabel_. DefineCommand reads that after
    // the load, and so starts there without waiting.
    if (!isLoaded_) {
      startLabel_ = label;
      return;
    }
    mgrVN_->GotoLabel(label);
    mesText_->SetText("");
  }
  currentSystemInputState_ = CommandState::Sequential;
  ShowCanvases(true);
}

Task VisualNovelScene::DefineCommand(VNCommand command) {
  if (command.subCmd() == "end") {
    co_await mgrVN_->LoadResources();
    isLoaded_ = true;
    if (startLabel_.empty()) co_return BeginSystemWait();
    // Emptied on use, so that a further `define end` would wait for the game instead of jumping
    // again.
    mgrVN_->GotoLabel(std::exchange(startLabel_, ""));
  } else if (!command.subCmd().empty() && command.CheckParam("name") &&
             command.CheckParam("type") && command.CheckParam("id")) {
    mgrVN_->AddDefine(command);
  }
}

void VisualNovelScene::MessageCommand(const VNCommand& command) {
  const std::optional<std::string> text = command.GetParam("text");
  if (!text) return;
  const MessageLine line(*text, PlayerName());
  if (line.waits_for_tap) {
    messageClear_ = line.ends_page;
    currentInputState_ = CommandState::Wait;
  }
  const std::string& shown = mesText_->text();
  // Lines pile up: "A" and then "B" show as "A\nB", until a tap ends the page or a command clears
  // the text.
  mesText_->SetText(shown.empty() ? line.text : shown + "\n" + line.text);
  mesGo_->SetActive(true);
}

void VisualNovelScene::ClearCommand(const VNCommand& command) {
  SetSpeaker("");
  mesText_->SetText("");
  if (command.subCmd() == "all") mesGo_->SetActive(false);
}

void VisualNovelScene::GotoCommand(const VNCommand& command) {
  const std::optional<std::string> name = command.GetParam("name");
  if (name && !mgrVN_->GotoLabel(*name)) LogError("command error [{0}]", command.origin());
}

Task VisualNovelScene::WaitCommand(VNCommand command) {
  if (command.subCmd() == "system") {
    // The characters stay in viewCharList_ though unseen, so a later `show` with a `pos` fades
    // them in as a move, not as an entry.
    for (const std::string& name : viewCharList_) stayCharList_.at(name)->SetAlpha(0);
    co_return BeginSystemWait();
  }
  currentCommandState_ = CommandState::Wait;
  co_await Seconds(command.GetParamFloat("time"));
}

}  // namespace dovra
