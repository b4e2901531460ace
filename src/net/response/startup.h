/*
 * Describes the replies a client needs before play: addresses, registration, login, and where to
 * get the master data. Most values are plain strings, which start empty and have no separate state
 * for a value that did not come; the two nested records are optionals and do have one.
 */
#pragma once

#include <optional>
#include <string>

#include "net/response_base.h"
#include "net/trn/settings.h"

namespace dovra::response {

struct MainCheck : ResponseBase {
  // The spelling "adress" is part of the wire name below, so correcting it there would miss the
  // server's field.
  std::string base_adress_api;
  std::string base_adress_assets;
  std::string store_adress_ios;
  std::string store_adress_android;
  // Test it before use; the strings and the flag around it can be read at once.
  std::optional<trn::MaouInfoData> maou_info;
  bool jobs_flg = false;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("base_adress_api", base_adress_api);
    field("base_adress_assets", base_adress_assets);
    field("store_adress_ios", store_adress_ios);
    field("store_adress_android", store_adress_android);
    field("maou_info", maou_info);
    field("jobs_flg", jobs_flg);
  }
};

struct MainRegister : ResponseBase {
  std::string auth_id;
  std::string salt_key;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("auth_id", auth_id);
    field("salt_key", salt_key);
  }
};

struct MainLogin : ResponseBase {
  std::string login_date;
  std::string session_token;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("login_date", login_date);
    field("session_token", session_token);
  }
};

struct MainStartup : ResponseBase {
  // The address and the key are independent strings, and nothing here checks that both came.
  std::string mst_data_dl_url;
  std::string mst_data_dl_key;
  std::optional<trn::VersionInfo> version_info;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("mst_data_dl_url", mst_data_dl_url);
    field("mst_data_dl_key", mst_data_dl_key);
    field("version_info", version_info);
  }
};

}  // namespace dovra::response
