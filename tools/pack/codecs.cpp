/*
 * Builds zips in memory and wraps the few OpenSSL and zlib calls that packing needs. The functions
 * share no state; they take whole strings of bytes and return new ones. Zip is the involved one:
 * it fills an archive through AddEntry, closes it, and reads the finished bytes back from the
 * buffer behind it.
 */
#include "pack/codecs.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zip.h>
#include <zlib.h>

#include <array>
#include <memory>

namespace dovra::pack {
namespace {

constexpr zip_uint16_t kFirstDosDate = 1 << 5 | 1;  // 1 January 1980

const unsigned char* Bytes(const std::string& text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// The archive keeps a pointer to `bytes` and reads it in zip_close, so the string must live until
// then. Zip passes references into its `files`, which do.
void AddEntry(zip_t* zip, const std::string& name, const std::string& bytes) {
  zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_GUESS);
  if (index < 0) {
    zip_source_free(source);
    Fail("cannot zip {}: {}", name, zip_strerror(zip));
  }
  // Without a fixed date the entry would carry the time of packing, and equal files would give
  // different zips.
  zip_file_set_dostime(zip, index, 0, kFirstDosDate, 0);
  // Sound hardly shrinks, and deflating it would take most of the packing time.
  if (name.ends_with(".wav")) zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
}

}  // namespace

std::string Zip(const Files& files) {
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
      zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr), zip_discard);
  if (!zip) Fail("cannot start a zip");
  zip_source_keep(buffer.get());  // The archive frees its source, which is read afterwards.
  for (const auto& [name, bytes] : files) AddEntry(zip.get(), name, bytes);
  // On failure the archive stays open and its deleter discards it. On success zip_close has freed
  // it, hence the release.
  if (zip_close(zip.get()) != 0) Fail("cannot finish a zip: {}", zip_strerror(zip.get()));
  std::ignore = zip.release();

  zip_stat_t stat;
  if (zip_source_stat(buffer.get(), &stat) != 0 || zip_source_open(buffer.get()) != 0) {
    Fail("cannot read a zip back");
  }
  std::string bytes(stat.size, '\0');
  if (zip_source_read(buffer.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) {
    Fail("cannot read a zip back");
  }
  return bytes;
}

std::string Encipher(std::string text, const std::string& key, const std::string& iv) {
  // Rounds up to whole blocks: 20 bytes become 32, while 16 stay 16. OpenSSL would add its own
  // padding in a final call, which is left out.
  text.resize((text.size() + kAesBlockSize - 1) / kAesBlockSize * kAesBlockSize, '\0');
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  int size = static_cast<int>(text.size());
  // Works in place. OpenSSL reads 16 bytes from `key` and from `iv` without knowing their lengths,
  // so the caller must supply that many.
  if (!EVP_EncryptInit(cipher.get(), EVP_aes_128_cbc(), Bytes(key), Bytes(iv)) ||
      !EVP_EncryptUpdate(cipher.get(), Bytes(text), &size, Bytes(text), size)) {
    Fail("cannot encipher");
  }
  return text;
}

std::string RandomBytes(int count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(Bytes(bytes), count) != 1) Fail("no random numbers");
  return bytes;
}

std::string Base64(const std::string& bytes) {
  // Four characters for each started group of three bytes, and one for the NUL that
  // EVP_EncodeBlock appends but does not count. For 16 bytes that is room for 25, cut to 24.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    Fail("cannot hash");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

uint32_t Crc32(const std::string& bytes) { return crc32_z(0, Bytes(bytes), bytes.size()); }

}  // namespace dovra::pack
