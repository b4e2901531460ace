/*
 * Passes two questions of the game on to the device: whether a network is reachable, and a
 * vibration.
 */
#include "core/application_utility.h"

#include "platform/device.h"

namespace dovra::ApplicationUtility {

bool hasNetworkConnection() {
  return platform::device().system().reachability() != platform::Reachability::kNone;
}

void Vibrate() { platform::device().system().Vibrate(); }

}  // namespace dovra::ApplicationUtility
