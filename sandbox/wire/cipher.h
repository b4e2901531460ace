#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

// Bytes are held in strings throughout.
inline constexpr std::size_t kBlockSize = 16;

std::string RandomBytes(std::size_t count);
std::string Hex(std::string_view bytes);
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);
// Whether `signature` is an RSA signature with SHA-256 (PKCS #1 v1.5) over `bytes`, by the key
// whose DER form (SubjectPublicKeyInfo) is `public_key`. False for an unusable key too.
bool VerifiesRsaSha256(std::string_view public_key, std::string_view bytes,
                       std::string_view signature);
// Raw DEFLATE, without header or trailer.
std::string Deflate(std::string_view bytes);

// AES-128-CBC with zero padding; `key` and `iv` are one block each.
std::string Encipher(std::string plain, std::string_view key, std::string_view iv);
// Empty when `iv` or the ciphertext has a wrong length.
std::optional<std::string> Decipher(std::string_view ciphertext, std::string_view key,
                                    std::string_view iv);

}  // namespace sandbox
