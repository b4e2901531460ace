#include "data/requests/request.h"

#include "core/dialog/checks.h"
#include "core/scene_load_manager.h"
#include "engine/pending.h"
#include "net/communication_manager.h"

namespace dovra {
namespace {

Task Deliver(Pending<Reply>::Settle settle, CommunicationResponse response, bool data_state) {
  // The response carries the view step, which holds the settler: kept in the reply, the two would
  // hold each other for good once the action waiting for it has gone.
  response.ComSetting.resultViewCallBack = {};
  response.ComSetting.resultDataCallBack = {};
  settle(Reply{.ok = data_state, .response = std::move(response)});
  co_return;
}

// A call that cannot start gives a reply that is not `started`, once the dialog that says why has
// closed if `wait_for_refusal`.
TaskOf<Reply> Exchange(Sender send, bool wait_for_refusal) {
  Pending<Reply> reply;
  ViewStep step =
      Unowned([settle = reply.Settler()](CommunicationResponse response, bool data_state) {
        return Deliver(settle, std::move(response), data_state);
      });
  Pending<bool> told;
  const Action after_refusal = Unowned([settle = told.Settler()] { settle(true); });
  if (CommunicationManager::CommonErrorMessage(send(std::move(step)), after_refusal)) {
    Reply answer = co_await reply;
    answer.started = true;
    co_return answer;
  }
  if (wait_for_refusal) co_await told;
  co_return Reply{};
}

}  // namespace

TaskOf<Reply> Request(Sender send) { return Exchange(std::move(send), /*wait_for_refusal=*/true); }

TaskOf<bool> Request(Sender send, std::string failure) {
  const Reply reply = co_await Request(std::move(send));
  if (reply.answered() && !reply.ok) ShowErrorWhenFree(std::move(failure));
  co_return reply.ok;
}

TaskOf<Reply> LoadSceneData(Sender send) {
  Reply reply = co_await Exchange(std::move(send), /*wait_for_refusal=*/false);
  SceneLoadManager::CompleteChangeScene();
  co_return reply;
}

}  // namespace dovra
