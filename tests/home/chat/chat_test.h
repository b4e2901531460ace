#pragma once

#include "engine/ui/input_field.h"
#include "home/chat/chat_view.h"
#include "home/home_test.h"
#include "panels/list/chat_log.h"
#include "skin/kit.h"

namespace dovra {

// The chat on a sheet of its own over the home screen, open on the all-players channel.
class ChatTest : public HomeTest {
 protected:
  ChatTest() {
    using namespace skin;
    world().LoadScene(
        "ChatSheet",
        skin::Screen(Layer::Panels,
                     Panel(Make<ChatView>().Into(FIELD(chat_)).Size(600, 540)).At(kCenter)));
    chat_->SetView();
    WaitForTabs();
  }

  ChatLog& log() const { return *chat_->node().GetInChildren<ChatLog>(); }
  ui::InputField& field() const { return *chat_->node().GetInChildren<ui::InputField>(); }
  int rows() const { return static_cast<int>(log().lines().size()); }
  // The tabs come back once the rows are built.
  void WaitForTabs() {
    WaitUntil("the rows", [this] { return CanTap(Other(chat_->currentMode())); });
  }
  static std::string Other(ChatMode mode) {
    return mode == ChatMode::All ? "ドヴラ友のみ" : "全体";
  }

  // Types into the field, presses send and waits for what comes back.
  void Say(const std::string& text) {
    field().SetText(text);
    const int calls = Calls();
    Tap("送信");
    WaitUntil("the reply", [&] { return Calls() > calls; });
    Run(0.2f);
  }
  int Calls() { return server().CallCount("/chat/get") + server().CallCount("/chat/write"); }

  Ref<ChatView> chat_;
};

}  // namespace dovra
