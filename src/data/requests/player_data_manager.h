/*
 * Declares the calls that make, restore, rename and change the player character. Each reports
 * through its return value whether it could start, and the outcome comes later to the view step.
 */
#pragma once

#include <string>

#include "data/requests/request_manager.h"

namespace dovra {

// The calls on the player character.
class PlayerDataManager : public RequestManager<PlayerDataManager> {
 public:
  CommunicationBiginStatus Send_PlayerMake(std::string name, int style_id, ViewStep view_callback);
  // `mst_item_id` names the item that is used up once the reply has been stored.
  CommunicationBiginStatus Send_PlayerRecoverySoul(int mst_item_id, ViewStep view_callback);
  CommunicationBiginStatus Send_PlayerRecoveryLife(int mst_item_id, ViewStep view_callback);
  // Costs a fixed item, so the caller passes none.
  CommunicationBiginStatus Send_PlayerRename(std::string name, ViewStep view_callback);
  // `param_id` counts the behaviour parameters from 1.
  CommunicationBiginStatus Send_PlayerChangeRehave(int param_id, int mst_item_id,
                                                   ViewStep view_callback);
  // Costs no item.
  CommunicationBiginStatus Send_PlayerChangeStyle(int style_id, ViewStep view_callback);
  // Reincarnates, giving up the monster.
  CommunicationBiginStatus Send_PlayerTrans(int support_mst_item_id, int user_monster_id,
                                            int trans_mst_item_id, ViewStep view_callback);
};

}  // namespace dovra
