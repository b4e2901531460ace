#pragma once

#include "data/requests/request_manager.h"

namespace dovra {

// The call for the monster book, which the view step reads from the reply.
class CollectionDataManager : public RequestManager<CollectionDataManager> {
 public:
  CommunicationBiginStatus Send_CollectionMonsterGetdata(ViewStep view_callback);
};

}  // namespace dovra
