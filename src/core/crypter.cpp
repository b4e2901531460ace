/*
 * Turns text into AES bytes or Base64 and back, under keys from three sources. Encryption and
 * decryption all end in EncryptAESExec and DecryptAESExec: the session calls add session_key, the
 * local calls add the key and IV of the device configuration, and the four-argument DecryptAES
 * takes its key from the caller. UpdateKey has to succeed before the session calls have a key to
 * work with, and Reset takes that key away again.
 */
#include "core/crypter.h"

#include "core/global_data.h"
#include "platform/compression.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/unicode.h"

namespace dovra::Crypter {
namespace {

constexpr int DEF_AES_BIT = 128;
constexpr size_t kKeyLength = DEF_AES_BIT / 8;
constexpr size_t DEF_IV_LENGTH = 16;

std::string session_key;

}  // namespace

std::string EncryptAESExec(std::string_view text, std::string_view key, std::string_view iv) {
  return platform::EncryptAes(text, key, iv);
}

// Works in place, since megabytes of master data pass through.
std::string DecryptAESExec(std::string bytes, std::string_view key, std::string_view iv,
                           bool compressed) {
  std::string plain = platform::DecryptAes(std::move(bytes), key, iv);
  if (compressed) plain = platform::Inflate(plain);
  // Zeros are cut only after inflating, because those at the end of the compressed bytes may
  // belong to the stream. If the text is nothing but zeros, the search gives npos, and npos + 1
  // wraps to 0, so all of it is erased.
  plain.erase(plain.find_last_not_of('\0') + 1);
  if (!IsUtf8(plain)) plain = ConvertBytsToString(plain);
  return plain;
}

bool UpdateKey() {
  const std::string base = GlobalData::AESKeyBase();
  if (base.empty()) return false;
  // MD5 gives 16 bytes, which become 32 hexadecimal digits; the first 16 digits, taken as
  // characters, are the 16 bytes of the key.
  session_key = ConvertMD5String(ConvertMD5bytes(base)).substr(0, kKeyLength);
  return true;
}

void Reset() { session_key.clear(); }

// 16 / 2 = 8 random bytes make 16 digits, which fill one AES block.
std::string GenerateIv() { return platform::ToHex(platform::SecureRandomBytes(DEF_IV_LENGTH / 2)); }

std::string EncryptAES(std::string_view text, std::string_view iv) {
  return platform::ToBase64(EncryptAESExec(text, session_key, iv));
}

// The IV arrives as Base64 here, while EncryptAES takes its raw bytes.
std::string DecryptAES(std::string_view bytes, std::string_view iv_base64, bool compressed) {
  return DecryptAESExec(std::string(bytes), session_key, platform::FromBase64(iv_base64),
                        compressed);
}

std::string DecryptAESText(std::string_view base64, std::string_view iv_base64, bool compressed) {
  return DecryptAES(platform::FromBase64(base64), iv_base64, compressed);
}

std::string DecryptAES(std::string bytes, std::string_view key_base64, std::string_view iv,
                       bool compressed) {
  const std::string key = platform::FromBase64(key_base64).substr(0, kKeyLength);
  return DecryptAESExec(std::move(bytes), key, iv, compressed);
}

std::string EncryptLocalAES(std::string_view text) {
  return platform::ToBase64(EncryptLocalAESbyts(text));
}

std::string DecryptLocalAES(std::string_view base64) {
  return DecryptLocalAESbyts(platform::FromBase64(base64));
}

std::string EncryptLocalAESbyts(std::string_view text) {
  const platform::Config& config = platform::device().config();
  return EncryptAESExec(text, config.local_key, config.local_iv);
}

std::string DecryptLocalAESbyts(std::string_view bytes) {
  const platform::Config& config = platform::device().config();
  return DecryptAESExec(std::string(bytes), config.local_key, config.local_iv, false);
}

std::string ConvertBase64String(std::string_view text) { return platform::ToBase64(text); }

std::string ConvertMD5bytes(std::string_view text) { return platform::Md5(text); }

std::string ConvertMD5String(std::string_view bytes) { return platform::ToHex(bytes); }

std::string ConvertBytsToString(std::string_view bytes) { return RepairUtf8(bytes); }

}  // namespace dovra::Crypter
