/*
 * Wraps OpenSSL for the few ciphers, digests and encodings in use, with binary data carried in
 * std::string throughout. Both AES directions meet in RunAes, which checks the sizes and works in
 * place, and both digests meet in Digest. OpenSSL failures and malformed input surface as a
 * DataError, except that a failing random generator throws a plain runtime_error. NewGuid builds
 * on SecureRandomBytes and ToHex.
 */
#include "platform/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace dovra::platform {
namespace {

constexpr size_t kBlock = 16;

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

// Takes the data by value and overwrites it, as CBC in OpenSSL may read and write the same buffer.
// With padding off and whole blocks only, the update yields every byte, so no final call is
// needed.
std::string RunAes(std::string bytes, std::string_view key, std::string_view iv, bool encrypt) {
  if (key.size() != kBlock) throw DataError("AES: the key is not 16 bytes");
  if (iv.size() != kBlock) throw DataError("AES: the IV is not 16 bytes");
  if (bytes.size() % kBlock) throw DataError("AES: the data is not whole blocks");
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free);
  int length = 0;
  // Padding is switched off after the init, because the init resets the context and would undo it.
  if (!EVP_CipherInit(context.get(), EVP_aes_128_cbc(), In(key), In(iv), encrypt) ||
      !EVP_CIPHER_CTX_set_padding(context.get(), 0) ||
      !EVP_CipherUpdate(context.get(), Out(bytes), &length, In(bytes), bytes.size())) {
    throw DataError("AES: the cipher failed");
  }
  return bytes;
}

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr)) {
    throw DataError("the digest is not available");
  }
  return digest;
}

}  // namespace

std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view iv) {
  std::string padded(plain);
  // Rounds up to whole blocks: 17 bytes become 32, while 16 stay 16 and none stay none.
  padded.resize((plain.size() + kBlock - 1) / kBlock * kBlock);
  return RunAes(std::move(padded), key, iv, true);
}

std::string DecryptAes(std::string cipher, std::string_view key, std::string_view iv) {
  return RunAes(std::move(cipher), key, iv, false);
}

std::string Md5(std::string_view bytes) { return Digest(bytes, EVP_md5()); }
std::string Sha256(std::string_view bytes) { return Digest(bytes, EVP_sha256()); }

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  // The byte must be unsigned: a negative char would shift to a negative index.
  for (const unsigned char byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // Four characters for each three bytes begun, and one more for the NUL that EVP_EncodeBlock
  // writes. Four bytes take 9, and the resize to the returned 8 drops the NUL.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), bytes.size()));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // OpenSSL reads "=" anywhere as a zero and stops at a "-", so the shape is checked here.
  const size_t data_end = digits.find_last_not_of('=') + 1;
  // OpenSSL counts padding as decoded bytes, so it is cut off at the end: "QQ==" decodes to 3
  // bytes, loses 2 and leaves 1.
  const size_t padding = digits.size() - data_end;
  std::string bytes(digits.size() / 4 * 3, '\0');
  if (digits.size() % 4 || padding > 2 || digits.find_first_of("=-") < data_end ||
      EVP_DecodeBlock(Out(bytes), In(digits), digits.size()) != std::ssize(bytes)) {
    throw DataError("the text is not Base64");
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string SecureRandomBytes(size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(Out(bytes), count) != 1)
    throw std::runtime_error("the system gives no random numbers");
  return bytes;
}

std::string NewGuid() {
  std::string bytes = SecureRandomBytes(16);
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // the RFC 4122 variant
  std::string text = ToHex(bytes);
  // Goes from left to right, as each offset already counts the hyphens before it; the 32 digits
  // become 8-4-4-4-12.
  for (const size_t hyphen : {8, 13, 18, 23}) text.insert(hyphen, "-");
  return text;
}

}  // namespace dovra::platform
