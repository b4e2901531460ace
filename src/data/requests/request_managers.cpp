/*
 * Chains one With call per request manager onto a fresh widget, so that the node built from it
 * carries the whole set.
 */
#include "data/requests/request_managers.h"

#include "data/requests/chat_data_manager.h"
#include "data/requests/collection_data_manager.h"
#include "data/requests/diary_data_manager.h"
#include "data/requests/friend_data_manager.h"
#include "data/requests/gacha_data_manager.h"
#include "data/requests/item_data_manager.h"
#include "data/requests/main_data_manager.h"
#include "data/requests/make_data_manager.h"
#include "data/requests/monster_data_manager.h"
#include "data/requests/option_data_manager.h"
#include "data/requests/player_data_manager.h"
#include "data/requests/post_data_manager.h"
#include "data/requests/quest_data_manager.h"
#include "data/requests/room_data_manager.h"
#include "data/requests/shop_data_manager.h"

namespace dovra {

Widget RequestManagers() {
  // A manager is part of the node only through its own line in this chain. With takes the type as
  // a template argument, so a new manager needs its header included above as well as a line here.
  return Widget()
      .With<MainDataManager>()
      .With<PlayerDataManager>()
      .With<MonsterDataManager>()
      .With<ItemDataManager>()
      .With<MakeDataManager>()
      .With<QuestDataManager>()
      .With<RoomDataManager>()
      .With<ShopDataManager>()
      .With<GachaDataManager>()
      .With<FriendDataManager>()
      .With<ChatDataManager>()
      .With<PostDataManager>()
      .With<DiaryDataManager>()
      .With<CollectionDataManager>()
      .With<OptionDataManager>();
}

}  // namespace dovra
