#pragma once

#include "data/requests/request_manager.h"

namespace dovra {

// The calls of the title flow, and the full loads of the player's world.
class MainDataManager : public RequestManager<MainDataManager> {
 public:
  CommunicationBiginStatus Send_MainCheck(ViewStep view_callback);
  CommunicationBiginStatus Send_MainRegister(ViewStep view_callback);
  // Newer master data sets GlobalData's download flag.
  CommunicationBiginStatus Send_MainStartup(ViewStep view_callback);
  CommunicationBiginStatus Send_MainGetDataUser(ViewStep view_callback);
  // A full load that keeps the player's options.
  CommunicationBiginStatus Send_MainGetDataUpdate(ViewStep view_callback);
  CommunicationBiginStatus Send_MainLoginBonus(ViewStep view_callback);
};

}  // namespace dovra
