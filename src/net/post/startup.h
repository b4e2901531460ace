/*
 * Defines the request bodies that open a run. MainCheck goes with the version check, whose reply
 * gives Protocol::SetURL the base addresses. MainRegister describes the device, and MainLogin
 * presents an `auth_id` to open a session.
 */
#pragma once

#include <string>

namespace dovra::post {

struct MainCheck {
  std::string client_version;
  std::string platform;

  void Fields(auto& field) {
    field("client_version", client_version);
    field("platform", platform);
  }
};

struct MainRegister {
  std::string uuid;
  std::string platform;
  std::string device_model;
  std::string graphics_device_name;
  std::string graphics_device_vendor;
  // Text like its neighbours, so the number of megabytes has to be turned into a string first.
  std::string graphics_memory_size;  // in megabytes
  std::string system_processor_type;
  std::string system_memory_size;  // in megabytes

  void Fields(auto& field) {
    field("uuid", uuid);
    field("platform", platform);
    field("device_model", device_model);
    field("graphics_device_name", graphics_device_name);
    field("graphics_device_vendor", graphics_device_vendor);
    field("graphics_memory_size", graphics_memory_size);
    field("system_processor_type", system_processor_type);
    field("system_memory_size", system_memory_size);
  }
};

struct MainLogin {
  std::string auth_id;
  std::string os_info;
  std::string os_version;

  void Fields(auto& field) {
    field("auth_id", auth_id);
    field("os_info", os_info);
    field("os_version", os_version);
  }
};

}  // namespace dovra::post
