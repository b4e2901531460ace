#include "data/requests/collection_data_manager.h"

#include "data/requests/call.h"
#include "net/response/diary.h"

namespace dovra {

CommunicationBiginStatus CollectionDataManager::Send_CollectionMonsterGetdata(
    ViewStep view_callback) {
  return Call(this, API::CollectionMonsterGetdata)
      .SendAndRead<response::CollectionMonsterGetdata>(view_callback);
}

}  // namespace dovra
