#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <source_location>

#include "data/dovra_data_manager.h"
#include "net/api.h"
#include "net/communication_manager.h"

// What the request managers are written with; screens do not need it.

namespace dovra {

using Protocol::API;

// The one shape of every Send_ operation:
//
//   return Call(this, API::MonsterPlay, post::MonsterPlay{id})
//       .Send(view_callback, [](const response::MonsterResponse& reply) { ... });
//
// The data step runs only for a successful reply, and is given the record that its parameter names;
// without a parameter the reply is not read. It fails by throwing a DataError, as Required, Single
// and Expect do, and it does all of its checks before its first change, so that a reply that it
// cannot use changes nothing. The server has acted all the same, so the player's data is then
// loaded again. The store's signals fire once the step is done.
class Call {
 public:
  Call(const Object* manager, API api);
  Call(const Object* manager, API api, const auto& request) : Call(manager, api) {
    setting_.SetPostParam(WriteJson(request));
  }

  // Neither enciphered nor in a session.
  Call& Plain();
  // Carries the countdown that it ends to the view step.
  Call& Ending(std::shared_ptr<TimerData> timer);
  // For a call after which the store needs no reload when its reply cannot be used: a load.
  Call& Loading();

  template <class Step>
  CommunicationBiginStatus Send(ViewStep view_callback, Step data_step) {
    return Queue(std::move(view_callback), [data_step](CommunicationResponse& response) {
      Apply(data_step, &Step::operator(), response);
    });
  }
  // For a reply that only the view step has a use for.
  template <class Reply>
  CommunicationBiginStatus SendAndRead(ViewStep view_callback) {
    return Send(std::move(view_callback), [](const Reply&) {});
  }

 private:
  template <class Step>
  static void Apply(const Step& step, void (Step::*)() const, CommunicationResponse&) {
    step();
  }
  template <class Step, class Reply>
  static void Apply(const Step& step, void (Step::*)(const Reply&) const,
                    CommunicationResponse& response) {
    const auto reply = response.GetResObject<Reply>();
    if (!reply) throw DataError("it is unreadable");
    step(*reply);
  }

  CommunicationBiginStatus Queue(ViewStep view_callback,
                                 std::function<void(CommunicationResponse&)> data_step);

  const Object* manager_;
  API api_;
  ComSetting setting_;
  bool reloads_ = true;
};

inline void Expect(bool holds, const char* otherwise) {
  if (!holds) throw DataError(otherwise);
}

[[noreturn]] void ThrowMissingPart(const std::source_location& reader);

// A part of the reply that the step cannot do without.
template <class T>
const T& Required(const std::optional<T>& part,
                  const std::source_location& reader = std::source_location::current()) {
  if (!part) ThrowMissingPart(reader);
  return *part;
}

template <class T>
const std::shared_ptr<T>& Single(const std::optional<Records<T>>& list) {
  Expect(list && list->size() == 1, "it does not hold exactly one record");
  return list->front();
}

inline DovraDataManager& Store() { return *DovraDataManager::instance(); }

// Whether UseUp would take them.
bool Holds(int mst_item_id, int num = 1);
// False, and no change, when too few are held or the id is 0.
bool UseUp(int mst_item_id, int num = 1);
// Takes monsters out of the store, and out of the counts of the summoned and of those on duty.
void PartWith(const std::vector<int>& user_monster_ids);
trn::PlayerData& OwnPlayer();
void AddMonsterCapacity(int amount);

}  // namespace dovra
