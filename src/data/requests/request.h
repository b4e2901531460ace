#pragma once

#include <functional>
#include <optional>
#include <string>

#include "net/com_setting.h"
#include "net/communication_response.h"
#include "net/status_codes.h"

// A server call as a step of a player's action:
//
//   if (!co_await Request([id](ViewStep step) { return Monsters().Send_MonsterExile(id, step); },
//                         FailedResult("お別れコマンド")))
//     co_return;
//
// The Send_ operation is given the view step that wakes the action.

namespace dovra {

using Sender = std::function<CommunicationBiginStatus(ViewStep)>;

struct Reply {
  bool started = false;
  // The data step's flag: the reply was a success and is in the store.
  bool ok = false;
  // What the view step was given. A started call that has none was taken over by maintenance,
  // which leads to the title.
  std::optional<CommunicationResponse> response;

  bool answered() const { return response.has_value(); }
  bool taken_over() const { return started && !answered(); }
  explicit operator bool() const { return ok; }
};

// When the call cannot start, CommonErrorMessage tells the player why and, once that dialog has
// closed, the reply is not `started`; with `Refusal::AtOnce` it comes at once instead, while that
// dialog is still open, for a screen that puts itself back behind it. Otherwise it waits for the
// view step, which also comes after a failed exchange, once the queue's error dialog has closed.
enum class Refusal { AfterDialog, AtOnce };
TaskOf<Reply> Request(Sender send, Refusal refusal = Refusal::AfterDialog);

// As above, and when an answered call fails, `failure` is shown as an error (without waiting for
// it to be closed). Gives the data step's flag.
TaskOf<bool> Request(Sender send, std::string failure);

// The call that a scene makes for what it shows before it can be seen. The scene reports itself
// ready (CompleteChangeScene) at once when the call cannot start, while the dialog that says why
// is still open, or once the view step has the reply or the failure. Maintenance leaves the cover
// up under its dialog, which leads to the title. What the scene makes of the reply comes after:
//
//   const Reply reply = co_await LoadSceneData([](ViewStep step) { ... });
//   if (reply.answered()) ResultQuestCheck(reply.ok);
TaskOf<Reply> LoadSceneData(Sender send);

}  // namespace dovra
