#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sandbox/game/game.h"
#include "sandbox/game/society.h"
#include "sandbox/server.h"

struct sqlite3;

namespace sandbox {

// The accounts, in SQLite. Every operation is one transaction, and throws std::runtime_error when
// the database fails. It keeps the ledger of credited orders too.
class Accounts : public OrderLedger {
 public:
  // An empty folder name keeps them in memory.
  explicit Accounts(const std::string& folder);

  Identity Register();
  std::optional<Identity> Find(const std::string& auth_id);
  // Stores what `change` makes of the account's world, and of the other worlds and what the
  // players share, or nothing when it throws.
  void Update(int user_id, const std::function<void(World&, Neighbours&)>& change);
  // The same without an account of its own.
  void Share(const std::function<void(Neighbours&)>& change);

  // Every world, a line each, and last what the players share, as text, to compare.
  std::string Dump();

  // These take part in the transaction of the Update that calls them.
  std::optional<int> CreditedTo(const std::string& order_id) override;
  void Credit(const std::string& order_id, int user_id) override;

 private:
  class Transaction;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace sandbox
