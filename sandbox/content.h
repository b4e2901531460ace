#pragma once

#include <string>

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
  void RaiseMasterVersion() { ++master_version_; }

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
};

Response NotFound();
Response Spoil(Response download, DownloadFault fault);

}  // namespace sandbox
