#pragma once

namespace dovra::ApplicationUtility {

// Whether the device has any network. It says nothing of whether the server answers.
bool hasNetworkConnection();
void Vibrate();

}  // namespace dovra::ApplicationUtility
