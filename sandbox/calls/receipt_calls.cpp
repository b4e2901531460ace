/*
 * Hands the store's signed data and signature to CreditReceipt, with the call's trust and ledger,
 * then replies with the money.
 */
#include "sandbox/calls/call.h"
#include "sandbox/game/json.h"

namespace sandbox {

Json ReceiptVerifyAndroid(const Call& call) {
  CreditReceipt(call.game, call.trust, call.ledger,
                {.mst_product_id = call.arguments.Int("mst_product_id"),
                 .signed_data = call.arguments.Text("signed_data"),
                 .signature = call.arguments.Text("signature")});
  return {{"money", call.game.world.money}};
}

}  // namespace sandbox
