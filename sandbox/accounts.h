#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sandbox/game/world.h"
#include "sandbox/server.h"

struct sqlite3;

namespace sandbox {

// The accounts, in SQLite. Every operation is one transaction, and throws std::runtime_error when
// the database fails.
class Accounts {
 public:
  // An empty folder name keeps them in memory.
  explicit Accounts(const std::string& folder);

  Identity Register();
  std::optional<Identity> Find(const std::string& auth_id);
  // Stores what `change` makes of the account's world, or nothing when it throws.
  void Update(int user_id, const std::function<void(World&)>& change);

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace sandbox
