#include "sandbox/accounts.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "sandbox/game/json.h"
#include "sandbox/wire/cipher.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

using Row = std::vector<std::string>;

// Runs one statement to its end, and returns its last row, which is empty when there is none.
Row Run(sqlite3* database, const char* sql, const Row& parameters = {}) {
  sqlite3_stmt* statement = nullptr;
  int outcome = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  for (int i = 0; outcome == SQLITE_OK && i < std::ssize(parameters); ++i) {
    outcome = sqlite3_bind_text(statement, i + 1, parameters[i].c_str(), -1, SQLITE_STATIC);
  }
  Row row;
  if (outcome == SQLITE_OK) {
    while ((outcome = sqlite3_step(statement)) == SQLITE_ROW) {
      row.clear();
      for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
        row.emplace_back(text ? text : "");
      }
    }
  }
  if (outcome != SQLITE_DONE) {
    throw std::runtime_error(std::string("the account database failed: ") +
                             sqlite3_errmsg(database));
  }
  return row;
}

sqlite3* Open(const std::string& folder) {
  std::string path = ":memory:";
  if (!folder.empty()) {
    fs::create_directories(folder);
    path = folder + "/accounts.sqlite";
    // Opening and closing a file would drop the locks that this process holds on it.
    if (!fs::exists(path)) std::ofstream{path};
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  }
  // A failure shows in the first statement.
  sqlite3* database = nullptr;
  sqlite3_open(path.c_str(), &database);
  return database;
}

// The auth key is the player's password, so only this is stored.
std::string Fingerprint(const std::string& auth_id) { return Hex(Sha256(auth_id)); }

}  // namespace

Accounts::Accounts(const std::string& folder) : database_(Open(folder), sqlite3_close) {
  sqlite3_busy_timeout(database_.get(), 5000);
  Run(database_.get(), "PRAGMA journal_mode = WAL");
  Run(database_.get(),
      "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, auth_hash TEXT NOT NULL UNIQUE,"
      " salt_key TEXT NOT NULL, world TEXT NOT NULL DEFAULT '{}')");
  Run(database_.get(),
      "CREATE TABLE IF NOT EXISTS orders (order_id TEXT PRIMARY KEY, user_id INTEGER NOT NULL)");
}

Identity Accounts::Register() {
  Identity identity{.auth_id = Hex(RandomBytes(16)), .salt_key = Hex(RandomBytes(8))};
  const Row row =
      Run(database_.get(), "INSERT INTO accounts (auth_hash, salt_key) VALUES (?, ?) RETURNING id",
          {Fingerprint(identity.auth_id), identity.salt_key});
  identity.user_id = std::stoi(row.at(0));
  return identity;
}

std::optional<Identity> Accounts::Find(const std::string& auth_id) {
  const Row row = Run(database_.get(), "SELECT salt_key, id FROM accounts WHERE auth_hash = ?",
                      {Fingerprint(auth_id)});
  if (row.empty()) return std::nullopt;
  return Identity{auth_id, row[0], std::stoi(row[1])};
}

void Accounts::Update(int user_id, const std::function<void(World&)>& change) {
  sqlite3* database = database_.get();
  const std::string id = std::to_string(user_id);
  Run(database, "BEGIN IMMEDIATE");
  try {
    World world = Json::parse(Run(database, "SELECT world FROM accounts WHERE id = ?", {id}).at(0));
    world.player.id = user_id;
    change(world);
    Run(database, "UPDATE accounts SET world = ? WHERE id = ?", {Json(world).dump(), id});
    Run(database, "COMMIT");
  } catch (...) {
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::optional<int> Accounts::CreditedTo(const std::string& order_id) {
  const Row row = Run(database_.get(), "SELECT user_id FROM orders WHERE order_id = ?", {order_id});
  if (row.empty()) return std::nullopt;
  return std::stoi(row[0]);
}

void Accounts::Credit(const std::string& order_id, int user_id) {
  Run(database_.get(), "INSERT INTO orders (order_id, user_id) VALUES (?, ?)",
      {order_id, std::to_string(user_id)});
}

}  // namespace sandbox
