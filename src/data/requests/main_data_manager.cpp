#include "data/requests/main_data_manager.h"

#include "core/global_data.h"
#include "data/requests/call.h"
#include "net/post/startup.h"
#include "net/protocol.h"
#include "net/response/player.h"
#include "net/response/startup.h"
#include "platform/address.h"
#include "platform/device.h"

namespace dovra {
namespace {

post::MainRegister DescribeDevice() {
  const platform::SystemInfo& info = platform::device().system().info();
  return {.uuid = GlobalData::UUID(),
          .platform = GlobalData::Platform,
          .device_model = info.device_model,
          .graphics_device_name = info.graphics_device_name,
          .graphics_device_vendor = info.graphics_device_vendor,
          .graphics_memory_size = std::to_string(info.graphics_memory_size),
          .system_processor_type = info.processor_type,
          .system_memory_size = std::to_string(info.system_memory_size)};
}

auto TakeFullLoad(bool first) {
  return [first](const response::AllDataResponse& reply) {
    Expect(Store().SetUserData(reply, first), "it is no complete world");
    GlobalData::FirstViewFlg = reply.player_data->login_bonus_flg;
  };
}

}  // namespace

CommunicationBiginStatus MainDataManager::Send_MainCheck(ViewStep view_callback) {
  const post::MainCheck request{platform::AppVersion(), GlobalData::Platform};
  return Call(this, API::MainCheck, request)
      .Plain()
      .Send(view_callback, [](const response::MainCheck& reply) {
        Expect(Protocol::SetURL(reply), "an address is neither http nor https");
      });
}

CommunicationBiginStatus MainDataManager::Send_MainRegister(ViewStep view_callback) {
  return Call(this, API::MainRegister, DescribeDevice())
      .Plain()
      .Send(view_callback, [](const response::MainRegister& reply) {
        // A device that is registered without its keys could never log in.
        Expect(!reply.auth_id.empty() && !reply.salt_key.empty(), "a key is missing");
        GlobalData::SetRegisterData(reply.auth_id, reply.salt_key);
      });
}

CommunicationBiginStatus MainDataManager::Send_MainStartup(ViewStep view_callback) {
  return Call(this, API::MainStartup).Send(view_callback, [](const response::MainStartup& reply) {
    const trn::VersionInfo& announced = Required(reply.version_info);
    const auto stored = GlobalData::Versions();
    if (stored && stored->version_mst >= announced.version_mst) {
      GlobalData::SetVersions(announced);
      return;
    }
    Expect(platform::IsHttpAddress(reply.mst_data_dl_url),
           "the archive's address is neither http nor https");
    GlobalData::SetMasterInfo(reply.mst_data_dl_url, reply.mst_data_dl_key);
    GlobalData::SetPendingVersions(announced);
  });
}

CommunicationBiginStatus MainDataManager::Send_MainGetDataUser(ViewStep view_callback) {
  return Call(this, API::MainGetDataUser).Send(view_callback, TakeFullLoad(/*first=*/true));
}

CommunicationBiginStatus MainDataManager::Send_MainGetDataUpdate(ViewStep view_callback) {
  return Call(this, API::MainGetDataUpdate).Send(view_callback, TakeFullLoad(/*first=*/false));
}

CommunicationBiginStatus MainDataManager::Send_MainLoginBonus(ViewStep view_callback) {
  return Call(this, API::MainLoginBonus)
      .Send(view_callback, [](const response::MainLoginBonus& reply) {
        Store().AddItemData(Required(reply.item_data));
        Store().UpdateMonstersData(Required(reply.monster_data));
        Store().UpdatePlayerData(Required(reply.player_data));
      });
}

}  // namespace dovra
