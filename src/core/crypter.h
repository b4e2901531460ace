#pragma once

#include <string>
#include <string_view>

// The client's one cipher: AES-128-CBC with zero padding over UTF-8 text. Bytes are held in
// strings. A bad key, IV, Base64 text or DEFLATE stream throws a DataError; a wrong key gives
// garbage, since zero padding carries no check.
namespace dovra::Crypter {

// The two steps under all the others, with a raw key and IV.
std::string EncryptAESExec(std::string_view text, std::string_view key, std::string_view iv);
std::string DecryptAESExec(std::string bytes, std::string_view key, std::string_view iv,
                           bool compressed);

// The session cipher, for request fields and reply bodies.

// Derives the key from GlobalData::AESKeyBase. False, with the old key kept, when that is empty.
bool UpdateKey();
// Forgets the key, as before the first login.
void Reset();
// 16 lower-case hexadecimal digits, whose own bytes are the IV of one request.
std::string GenerateIv();
// Gives Base64.
std::string EncryptAES(std::string_view text, std::string_view iv);
std::string DecryptAES(std::string_view bytes, std::string_view iv_base64, bool compressed);
std::string DecryptAESText(std::string_view base64, std::string_view iv_base64, bool compressed);

// For the master data: the key is the first 16 bytes that `key_base64` holds.
std::string DecryptAES(std::string bytes, std::string_view key_base64, std::string_view iv,
                       bool compressed);

// The local cipher, for what is kept on the device. Its key and IV come from the configuration.

std::string EncryptLocalAES(std::string_view text);
std::string DecryptLocalAES(std::string_view base64);
std::string EncryptLocalAESbyts(std::string_view text);
std::string DecryptLocalAESbyts(std::string_view bytes);

std::string ConvertBase64String(std::string_view text);
std::string ConvertMD5bytes(std::string_view text);
std::string ConvertMD5String(std::string_view bytes);
std::string ConvertBytsToString(std::string_view bytes);

}  // namespace dovra::Crypter
