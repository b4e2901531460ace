#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "pack/files.h"

namespace dovra::pack {

inline constexpr int kAesBlockSize = 16;

// The same files always give the same bytes, so a zip's hash can serve as its version.
std::string Zip(const Files& files);

// AES-128-CBC with zero padding.
std::string Encipher(std::string text, const std::string& key, const std::string& iv);

std::string RandomBytes(int count);
std::string Base64(const std::string& bytes);
std::string Md5Hex(std::string_view bytes);
uint32_t Crc32(const std::string& bytes);

}  // namespace dovra::pack
