#pragma once

#include <string>

// The settings that a sandbox and its clients share, kept in its data folder.

namespace sandbox {

// Holds the data folder for one sandbox while it lives: a second one would keep a list of store
// purchases of its own and write it over the first's. The kernel lets go of the lock when the
// process ends, however it ends, so a killed sandbox never blocks the next.
class FolderLock {
 public:
  // Makes the folder when it is missing. Throws std::runtime_error when another process holds it.
  explicit FolderLock(const std::string& data_dir);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int file_;
};

// The developer payloads' pepper, from sandbox.conf in the data folder, which is made with a
// random one (12 characters) when it is missing. Throws std::runtime_error.
std::string LoadPayloadPepper(const std::string& data_dir);

// Writes client.conf (mode 0600) into the data folder, in the form of the client's configuration:
// what a client needs to buy from this store and have this sandbox verify it.
void WriteClientSettings(const std::string& data_dir, const std::string& store_address,
                         const std::string& store_public_key, const std::string& payload_pepper);

}  // namespace sandbox
