#include "sandbox/store/keys.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "sandbox/wire/cipher.h"

namespace sandbox::store {
namespace {

void Check(bool succeeded, const std::string& what) {
  if (!succeeded) throw std::runtime_error(what + " failed");
}

using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;

std::string Contents(BIO* bio) {
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  return std::string(data, size);
}

}  // namespace

struct SigningKey::Key {
  ~Key() { EVP_PKEY_free(pkey); }
  EVP_PKEY* pkey = nullptr;
};

SigningKey::SigningKey(const std::string& path) : key_(std::make_unique<Key>()) {
  std::error_code error;
  if (!path.empty() && std::filesystem::exists(path, error)) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    const std::string pem = text.str();
    const Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    key_->pkey = bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr;
    if (!key_->pkey || EVP_PKEY_get_base_id(key_->pkey) != EVP_PKEY_RSA ||
        EVP_PKEY_get_bits(key_->pkey) != 2048) {
      throw std::runtime_error(path +
                               " holds no RSA key of 2048 bits: remove it to make a new one");
    }
    return;
  }
  key_->pkey = EVP_RSA_gen(2048);
  Check(key_->pkey != nullptr, "making the store's key");
  if (path.empty()) return;
  const Bio bio(BIO_new(BIO_s_mem()), BIO_free);
  Check(
      bio && PEM_write_bio_PrivateKey(bio.get(), key_->pkey, nullptr, nullptr, 0, nullptr, nullptr),
      "writing the store's key");
  WritePrivateFile(path, Contents(bio.get()));
}

SigningKey::~SigningKey() = default;

std::string SigningKey::PublicKey() const {
  unsigned char* der = nullptr;
  const int size = i2d_PUBKEY(key_->pkey, &der);
  Check(size > 0, "writing the public key");
  std::string bytes(reinterpret_cast<char*>(der), size);
  OPENSSL_free(der);
  return ToBase64(bytes);
}

std::string SigningKey::Sign(const std::string& bytes) const {
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                        EVP_MD_CTX_free);
  size_t size = 0;
  Check(context &&
            EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key_->pkey) == 1 &&
            EVP_DigestSign(context.get(), nullptr, &size,
                           reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) == 1,
        "signing");
  std::string signature(size, '\0');
  Check(EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) == 1,
        "signing");
  signature.resize(size);
  return ToBase64(signature);
}

void WritePrivateFile(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".new";
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  bool written = file >= 0;
  for (size_t done = 0; written && done < bytes.size();) {
    const ssize_t count = write(file, bytes.data() + done, bytes.size() - done);
    written = count > 0;
    if (written) done += count;
  }
  written = written && fsync(file) == 0;
  if (file >= 0) written = close(file) == 0 && written;
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    std::remove(temporary.c_str());
    throw std::runtime_error("cannot write " + path + ": " + reason);
  }
}

}  // namespace sandbox::store
