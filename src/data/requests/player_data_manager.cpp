/*
 * Sends the calls on the player character and applies their replies to the store. Most of them
 * share one data step, TakePlayer, which stores the returned player and then takes the spent item
 * off the local stock. Making a player instead fills the whole store, and PlayerTrans also removes
 * the monster that was given up.
 */
#include "data/requests/player_data_manager.h"

#include "core/global_data.h"
#include "data/requests/call.h"
#include "net/post/player.h"
#include "net/response/player.h"

namespace dovra {
namespace {

// The data step of a call that changes the player at the cost of one item, or of none for id 0.
auto TakePlayer(int spent_item_id) {
  // The id is captured by value because this step runs long after TakePlayer has returned.
  // Required comes first, so the item is touched only after the reply's player data has been
  // taken.
  return [spent_item_id](const response::ResponsePlayer& reply) {
    Store().UpdatePlayerData(Required(reply.player_data));
    UseUp(spent_item_id);
  };
}

}  // namespace

CommunicationBiginStatus PlayerDataManager::Send_PlayerMake(std::string name, int style_id,
                                                            ViewStep view_callback) {
  return Call(this, API::PlayerMake, post::PlayerMake{name, style_id})
      .Send(view_callback, [](const response::AllDataResponse& reply) {
        // This has to stay ahead of the next line, which reads through player_data without a check
        // of its own.
        Expect(Store().SetUserData(reply, /*first=*/true), "it is no complete world");
        GlobalData::SetPlayerMake(true, reply.player_data->id);
      });
}

CommunicationBiginStatus PlayerDataManager::Send_PlayerRecoverySoul(int mst_item_id,
                                                                    ViewStep view_callback) {
  return Call(this, API::PlayerRecoverySoul, post::PlayerRecoverySoul{mst_item_id})
      .Send(view_callback, TakePlayer(mst_item_id));
}

CommunicationBiginStatus PlayerDataManager::Send_PlayerRecoveryLife(int mst_item_id,
                                                                    ViewStep view_callback) {
  return Call(this, API::PlayerRecoveryLife, post::PlayerRecoveryLife{mst_item_id})
      .Send(view_callback, TakePlayer(mst_item_id));
}

CommunicationBiginStatus PlayerDataManager::Send_PlayerRename(std::string name,
                                                              ViewStep view_callback) {
  // The item is fixed, so it is neither a parameter nor part of the request; only the local stock
  // needs its id.
  return Call(this, API::PlayerRename, post::PlayerRename{name})
      .Send(view_callback, TakePlayer(ConstSetting::StackItemID::PlayerRename));
}

CommunicationBiginStatus PlayerDataManager::Send_PlayerChangeRehave(int param_id, int mst_item_id,
                                                                    ViewStep view_callback) {
  return Call(this, API::PlayerChangeRehave, post::PlayerChangeRehave{param_id, mst_item_id})
      .Send(view_callback, TakePlayer(mst_item_id));
}

CommunicationBiginStatus PlayerDataManager::Send_PlayerChangeStyle(int style_id,
                                                                   ViewStep view_callback) {
  // Id 0 means that no item is spent, so only the player data changes.
  return Call(this, API::PlayerChangeStyle, post::PlayerChangeStyle{style_id})
      .Send(view_callback, TakePlayer(0));
}

CommunicationBiginStatus PlayerDataManager::Send_PlayerTrans(int support_mst_item_id,
                                                             int user_monster_id,
                                                             int trans_mst_item_id,
                                                             ViewStep view_callback) {
  const post::PlayerTrans request{support_mst_item_id, user_monster_id, trans_mst_item_id};
  return Call(this, API::PlayerTrans, request)
      .Send(view_callback, [=](const response::ResponseTrance& reply) {
        Store().UpdatePlayerData(Required(reply.player_data));
        // The reply is used only for the player data, so the monster and the support item are
        // taken away here by the ids that were sent.
        PartWith({user_monster_id});
        UseUp(support_mst_item_id);
      });
}

}  // namespace dovra
