#pragma once

#include <string>
#include <string_view>

#include "platform/data_error.h"

namespace dovra::platform {

// AES-128-CBC. Enciphering pads with zero bytes to a whole block; deciphering leaves them in.
// Throws a DataError unless key and IV are 16 bytes and the ciphertext is whole blocks.
std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view iv);
std::string DecryptAes(std::string cipher, std::string_view key, std::string_view iv);

// The digests as raw bytes.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
// Skips white space; throws a DataError for anything else that is not padded Base64.
std::string FromBase64(std::string_view text);

// From the system's generator, never from a seed.
std::string SecureRandomBytes(size_t count);
// 36 characters, lower case.
std::string NewGuid();

}  // namespace dovra::platform
