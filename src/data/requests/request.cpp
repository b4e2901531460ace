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

}  // namespace

TaskOf<Reply> Request(Sender send, Refusal refusal) {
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
  if (refusal == Refusal::AfterDialog) co_await told;
  co_return Reply{};
}

TaskOf<bool> Request(Sender send, std::string failure) {
  const Reply reply = co_await Request(std::move(send));
  if (reply.answered() && !reply.ok) ShowErrorWhenFree(std::move(failure));
  co_return reply.ok;
}

TaskOf<Reply> LoadSceneData(Sender send) {
  Reply reply = co_await Request(std::move(send), Refusal::AtOnce);
  if (!reply.taken_over()) SceneLoadManager::CompleteChangeScene();
  co_return reply;
}

}  // namespace dovra
