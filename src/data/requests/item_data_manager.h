#pragma once

#include "data/requests/request_manager.h"

namespace dovra {

// The call that turns a card into monsters.
class ItemDataManager : public RequestManager<ItemDataManager> {
 public:
  CommunicationBiginStatus Send_ItemUseMonsterCard(int mst_item_id, ViewStep view_callback);
};

}  // namespace dovra
