#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/data_error.h"

namespace dovra::platform {

// The most that any one download, file or unpacked whole may hold.
inline constexpr size_t kMaxDataSize = size_t{128} << 20;

// Unpacks raw DEFLATE and ignores what follows its last block. Throws a DataError when the data is
// broken, cut short or grows beyond `max_size`.
std::string Inflate(std::string_view bytes, size_t max_size = kMaxDataSize);

// Goes on from the CRC of the bytes before these.
uint32_t Crc32(std::string_view bytes, uint32_t before = 0);

}  // namespace dovra::platform
