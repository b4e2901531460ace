#pragma once

#include <string>
#include <utility>

#include "sandbox/game/master.h"
#include "sandbox/server.h"
#include "sandbox/wire/listener.h"

namespace sandbox {

// The folder that the pack tool makes.
class Content {
 public:
  // Throws std::runtime_error when the manifest or the master tables cannot be read.
  explicit Content(std::string folder);

  const Master& master() const { return master_; }
  const std::string& master_key() const { return master_key_; }
  int master_version() const { return master_version_; }
  // Where the archive is announced; empty for the sandbox's own address.
  const std::string& master_address() const { return master_address_; }
  void RaiseMasterVersion(std::string address) {
    ++master_version_;
    master_address_ = std::move(address);
  }

  // The names come from the network: anything but a plain file name is not found.
  Response MasterArchive() const;
  Response Bundle(const std::string& name) const;
  Response Page(const std::string& name) const;

 private:
  Response File(const char* subfolder, const std::string& name, const char* content_type) const;

  std::string folder_;
  Master master_;
  std::string master_key_;
  int master_version_ = 0;
  std::string master_address_;
};

Response NotFound();
Response Spoil(Response download, DownloadFault fault);

}  // namespace sandbox
