#include "data/requests/collection_data_manager.h"

#include "data/requests/call.h"
#include "net/response/diary.h"

namespace dovra {

// The call changes nothing on the server, so a reply that cannot be read is no reason to load the
// player again.
CommunicationBiginStatus CollectionDataManager::Send_CollectionMonsterGetdata(
    ViewStep view_callback) {
  return Call(this, API::CollectionMonsterGetdata)
      .Loading()
      .SendAndRead<response::CollectionMonsterGetdata>(view_callback);
}

}  // namespace dovra
