#pragma once

#include <cstdint>
#include <string>

#include "content/master/mst_named_record.h"

namespace dovra {

struct MstRoomFunctionData : MstNamedRecord {};
struct MstPostCategoryData : MstNamedRecord {};
struct MstDiaryTypeData : MstNamedRecord {};

// An appearance of the player character.
struct MstStyleData : MstNamedRecord {
  std::string description;

  void Fields(auto& field) {
    MstNamedRecord::Fields(field);
    field("description", description);
  }
};

// A downloadable asset bundle. This client goes by the first hash and CRC.
struct MstAssetVersions {
  int id = 0;
  std::string file_name;
  std::string android_hash;
  uint32_t android_crc = 0;
  std::string ios_hash;
  uint32_t ios_crc = 0;
  std::string other_hash;
  uint32_t other_crc = 0;

  void Fields(auto& field) {
    field("id", id);
    field("file_name", file_name);
    field("android_hash", android_hash);
    field("android_crc", android_crc);
    field("ios_hash", ios_hash);
    field("ios_crc", ios_crc);
    field("other_hash", other_hash);
    field("other_crc", other_crc);
  }
};

}  // namespace dovra
