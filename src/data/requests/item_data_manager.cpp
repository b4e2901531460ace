/*
 * Trades a card item for monsters: the reply's monsters are stored first and the card is used up
 * after that, so a reply without monster data costs no card.
 */
#include "data/requests/item_data_manager.h"

#include "data/requests/call.h"
#include "net/post/item.h"
#include "net/response/monster.h"

namespace dovra {

CommunicationBiginStatus ItemDataManager::Send_ItemUseMonsterCard(int mst_item_id,
                                                                  ViewStep view_callback) {
  return Call(this, API::ItemUseMonsterCard, post::ItemUseMonsterCard{mst_item_id})
      .Send(view_callback, [=](const response::MonsterResponse& reply) {
        Store().UpdateMonstersData(Required(reply.monster_data));
        UseUp(mst_item_id);
      });
}

}  // namespace dovra
