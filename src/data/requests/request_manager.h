#pragma once

#include "core/local_mono_manager.h"
#include "net/communication_manager.h"

namespace dovra {

// The base of the managers whose Send_ operations start the server calls. A screen makes one so:
//
//   CommunicationManager::CommonErrorMessage(MonsterDataManager::instance()->Send_MonsterPlay(
//       id, Bind(this, &CommandBar::ResultPlay)));
//
// The reply is folded into the player's state first, even when the screen is gone by then.
template <class T>
using RequestManager = LocalMonoManager<T>;

}  // namespace dovra
