#pragma once

#include <string>

#include "platform/http.h"

namespace dovra {

// Why a transfer failed, in the player's words where the failure is a common one, and otherwise in
// the HTTP library's.
std::string TransportReason(const platform::HttpTransfer& transfer);

}  // namespace dovra
