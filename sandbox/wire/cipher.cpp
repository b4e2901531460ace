#include "sandbox/wire/cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#define ZLIB_CONST
#include <zlib.h>

#include <memory>
#include <stdexcept>

namespace sandbox {
namespace {

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void Check(bool succeeded, const char* what) {
  if (!succeeded) throw std::runtime_error(std::string(what) + " failed");
}

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr), "hashing");
  return digest;
}

std::string Aes(std::string_view blocks, std::string_view key, std::string_view iv, bool encipher) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::string result(blocks.size(), '\0');
  int written = 0;
  Check(context && EVP_CipherInit(context.get(), EVP_aes_128_cbc(), In(key), In(iv), encipher) &&
            EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
            EVP_CipherUpdate(context.get(), Out(result), &written, In(blocks), blocks.size()),
        "AES");
  return result;
}

}  // namespace

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  Check(RAND_bytes(Out(bytes), count) == 1, "drawing random bytes");
  return bytes;
}

std::string Hex(std::string_view bytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const unsigned char byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
  return text;
}

std::string Md5(std::string_view bytes) { return Digest(bytes, EVP_md5()); }

std::string Sha256(std::string_view bytes) { return Digest(bytes, EVP_sha256()); }

bool VerifiesRsaSha256(std::string_view public_key, std::string_view bytes,
                       std::string_view signature) {
  const unsigned char* der = In(public_key);
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      d2i_PUBKEY(nullptr, &der, static_cast<long>(public_key.size())), EVP_PKEY_free);
  if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) return false;
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                        EVP_MD_CTX_free);
  return context &&
         EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
         EVP_DigestVerify(context.get(), In(signature), signature.size(), In(bytes),
                          bytes.size()) == 1;
}

std::string ToBase64(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), bytes.size()));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  // The count includes a zero byte for each "=".
  const int count = EVP_DecodeBlock(Out(bytes), In(text), text.size());
  const int padding = text.ends_with("==") + text.ends_with("=");
  if (count < padding) return std::nullopt;
  bytes.resize(count - padding);
  return bytes;
}

std::string Deflate(std::string_view bytes) {
  z_stream stream{};
  Check(deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK,
        "deflating");
  std::string deflated(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = In(bytes);
  stream.avail_in = bytes.size();
  stream.next_out = Out(deflated);
  stream.avail_out = deflated.size();
  const int outcome = deflate(&stream, Z_FINISH);
  deflated.resize(stream.total_out);
  deflateEnd(&stream);
  Check(outcome == Z_STREAM_END, "deflating");
  return deflated;
}

std::string Encipher(std::string plain, std::string_view key, std::string_view iv) {
  plain.resize((plain.size() + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');
  return Aes(plain, key, iv, true);
}

std::optional<std::string> Decipher(std::string_view ciphertext, std::string_view key,
                                    std::string_view iv) {
  if (iv.size() != kBlockSize || ciphertext.size() % kBlockSize != 0) return std::nullopt;
  std::string plain = Aes(ciphertext, key, iv, false);
  plain.erase(plain.find_last_not_of('\0') + 1);
  return plain;
}

}  // namespace sandbox
