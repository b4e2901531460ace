#pragma once

namespace dovra::trn {

// The master data's version: the server announces it and the device-local store keeps it.
struct VersionInfo {
  int version_mst = 0;

  void Fields(auto& field) { field("version_mst", version_mst); }
};

}  // namespace dovra::trn
