/*
 * Runs the calls of the title flow and fills the global settings and the player's world from their
 * replies. The check supplies the server addresses, registration the login keys, and startup
 * decides whether master data has to be downloaded. Both full loads share one handler, which
 * differs just in how it treats a first load. The login bonus adds to a world that is already
 * loaded.
 */
#include "data/requests/main_data_manager.h"

#include "core/global_data.h"
#include "data/requests/call.h"
#include "data/timer_manager.h"
#include "net/post/startup.h"
#include "net/protocol.h"
#include "net/response/player.h"
#include "net/response/startup.h"
#include "platform/device.h"

namespace dovra {
namespace {

void SetDeviceInfo(post::MainRegister& request) {
  const platform::SystemInfo& info = platform::device().system().info();
  request.device_model = info.device_model;
  request.graphics_device_name = info.graphics_device_name;
  request.graphics_device_vendor = info.graphics_device_vendor;
  request.graphics_memory_size = std::to_string(info.graphics_memory_size);
  request.system_processor_type = info.processor_type;
  request.system_memory_size = std::to_string(info.system_memory_size);
}

// Builds the reply handler for both full loads. It holds the flag by value, since it runs after
// this function has returned.
auto TakeFullLoad(bool first) {
  return [first](const response::AllDataResponse& reply) {
    // Goes first, since the next line reads player_data and so relies on a complete reply.
    Expect(Store().SetUserData(reply, first), "it is no complete world");
    GlobalData::FirstViewFlg = reply.player_data->login_bonus_flg;
    // After a return to the title, leftover countdowns would keep the new ones from being built.
    if (first) TimerManager::instance()->ResetTimerData();
  };
}

}  // namespace

CommunicationBiginStatus MainDataManager::Send_MainCheck(ViewStep view_callback) {
  const post::MainCheck request{platform::AppVersion(), GlobalData::Platform};
  return Call(this, API::MainCheck, request)
      .Plain()
      .Send(view_callback, [](const response::MainCheck& reply) {
        Expect(Protocol::SetURL(reply), "an address is neither http nor https");
        GlobalData::JobsAcsessFlg = reply.jobs_flg;
      });
}

CommunicationBiginStatus MainDataManager::Send_MainRegister(ViewStep view_callback) {
  post::MainRegister request{.uuid = GlobalData::UUID(), .platform = GlobalData::Platform};
  SetDeviceInfo(request);
  return Call(this, API::MainRegister, request)
      .Plain()
      .Send(view_callback, [](const response::MainRegister& reply) {
        // A device that is registered without its keys could never log in.
        Expect(!reply.auth_id.empty() && !reply.salt_key.empty(), "a key is missing");
        GlobalData::SetRegisterData(reply.auth_id, reply.salt_key);
      });
}

CommunicationBiginStatus MainDataManager::Send_MainStartup(ViewStep view_callback) {
  return Call(this, API::MainStartup)
      .Loading()
      .Send(view_callback, [](const response::MainStartup& reply) {
        const trn::VersionInfo& announced = Required(reply.version_info);
        const auto stored = GlobalData::Versions();
        // The master version alone decides. With 12 stored, an announced 12 needs no download and
        // the versions are stored at once; an announced 13, or nothing stored yet, goes on to the
        // download.
        if (stored && stored->version_mst >= announced.version_mst) {
          GlobalData::SetVersions(announced);
          return;
        }
        GlobalData::SetMasterInfo(reply.mst_data_dl_url, reply.mst_data_dl_key);
        // Set as pending and not as current, since the master data they belong to has not been
        // fetched at this point.
        GlobalData::SetPendingVersions(announced);
      });
}

CommunicationBiginStatus MainDataManager::Send_MainGetDataUser(ViewStep view_callback) {
  return Call(this, API::MainGetDataUser)
      .Loading()
      .Send(view_callback, TakeFullLoad(/*first=*/true));
}

CommunicationBiginStatus MainDataManager::Send_MainGetDataUpdate(ViewStep view_callback) {
  // Countdowns that are already running are kept, unlike in the first load.
  return Call(this, API::MainGetDataUpdate)
      .Loading()
      .Send(view_callback, TakeFullLoad(/*first=*/false));
}

CommunicationBiginStatus MainDataManager::Send_MainLoginBonus(ViewStep view_callback) {
  return Call(this, API::MainLoginBonus)
      .Send(view_callback, [](const response::MainLoginBonus& reply) {
        // All three parts are looked up before the first one is stored, so an incomplete reply
        // does not book half a bonus.
        const trn::ItemData& gain = Required(reply.item_data);
        const auto& monsters = Required(reply.monster_data);
        const trn::PlayerData& player = Required(reply.player_data);
        Store().AddItemData(gain);
        Store().UpdateMonstersData(monsters);
        Store().UpdatePlayerData(player);
      });
}

}  // namespace dovra
