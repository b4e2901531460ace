#pragma once

#include <memory>
#include <string>

namespace sandbox::store {

// The store's RSA key, which signs every receipt.
class SigningKey {
 public:
  // Reads the PEM file, making it (mode 0600) when it is missing; an empty path keeps a new key
  // in memory only. Throws std::runtime_error when the file is unusable.
  explicit SigningKey(const std::string& path);
  ~SigningKey();

  // Base64 of the public key in DER (SubjectPublicKeyInfo).
  std::string PublicKey() const;
  // Base64 of the RSA-SHA256 signature over the bytes.
  std::string Sign(const std::string& bytes) const;

 private:
  struct Key;
  std::unique_ptr<Key> key_;
};

// Replaces the file whole: a temporary of mode 0600, synced, then renamed. Throws
// std::runtime_error.
void WritePrivateFile(const std::string& path, const std::string& bytes);

}  // namespace sandbox::store
