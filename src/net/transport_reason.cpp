/*
 * Turns the failure kind of a transfer into a sentence for the player, or passes on the library's
 * own text.
 */
#include "net/transport_reason.h"

namespace dovra {

std::string TransportReason(const platform::HttpTransfer& transfer) {
  using platform::HttpFailure;
  switch (transfer.failure()) {
    case HttpFailure::kRefused:
      return "サーバーに接続できませんでした。";
    case HttpFailure::kNoSuchHost:
      return "サーバーが見つかりませんでした。";
    case HttpFailure::kTimedOut:
      return "サーバーの応答が時間内にありませんでした。";
    case HttpFailure::kCutOff:
      return "通信が途中で切れました。";
    case HttpFailure::kTooLarge:
      return "受信したデータが大きすぎます。";
    // Without a default label, compilers can warn when a new failure kind is not handled here.
    // These two leave the switch for the library's text.
    case HttpFailure::kNone:
    case HttpFailure::kOther:
      break;
  }
  return transfer.error();
}

}  // namespace dovra
