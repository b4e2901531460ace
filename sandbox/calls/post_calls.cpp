/*
 * Lists, receives, discards and sends mail. Every handler goes through Social before it touches
 * the mail, so the other players' doings are up to now. Listed mail passes through List, which
 * strips the fields that the client does not get.
 */
#include "sandbox/calls/call.h"
#include "sandbox/game/json.h"

namespace sandbox {
namespace {

// As the client reads mail: without whose it is.
Json List(const std::vector<Mail>& mails) {
  Json list = Json::array();
  for (const Mail& mail : mails) {
    // A JSON copy, so the erasing below leaves the stored mail whole.
    Json record = mail;
    for (const char* key : {"to", "to_name", "from", "received"}) record.erase(key);
    list.push_back(std::move(record));
  }
  return list;
}

Json TheInbox(const Call& call) { return {{"post_data", List(Inbox(call.game))}}; }

}  // namespace

Json PostGetData(const Call& call) {
  // Called for its effect alone; TheInbox reads the same world through call.game.
  Social(call);
  return TheInbox(call);
}

Json PostGetSendHistory(const Call& call) { return {{"post_data", List(SentMail(Social(call)))}}; }

Json PostGetReceiptHistory(const Call& call) {
  return {
      {"post_data", List(ReceivedMail(Social(call), call.arguments.Int("mst_post_category_id")))}};
}

Json PostReceipt(const Call& call) {
  // Received before the inbox is listed, so the reply shows the mail as it stands after the
  // receipt.
  const Items gains = ReceiveMail(Social(call), call.arguments.Ids("post_ids"));
  Json reply = TheInbox(call);
  reply["item_data"] = gains;
  reply["money"] = call.game.world.money;
  return reply;
}

Json PostDiscard(const Call& call) {
  DiscardMail(Social(call), call.arguments.Int("post_id"));
  return TheInbox(call);
}

Json PostSendStackItem(const Call& call) {
  const Arguments& arguments = call.arguments;
  SendStackItem(Social(call), arguments.Int("user_id"), arguments.Text("mes"),
                arguments.Int("mst_item_id"), arguments.Int("item_num"));
  return Json::object();
}

Json PostSendFurnitureItem(const Call& call) {
  const Arguments& arguments = call.arguments;
  // Pieces are named by their own ids, at least one, where a stack is named by item and number.
  SendFurniture(Social(call), arguments.Int("user_id"), arguments.Text("mes"),
                arguments.Ids("user_item_id"));
  return Json::object();
}

Json PostSendZec(const Call& call) {
  const Arguments& arguments = call.arguments;
  SendZec(Social(call), arguments.Int("user_id"), arguments.Text("mes"), arguments.Int("zec"));
  // Read after the sending, so it is the balance that remains.
  return {{"money", call.game.world.money}};
}

}  // namespace sandbox
