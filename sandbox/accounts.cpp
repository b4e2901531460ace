#include "sandbox/accounts.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>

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
  // One row: the JSON of what the players share.
  Run(database_.get(),
      "CREATE TABLE IF NOT EXISTS shared (id INTEGER PRIMARY KEY, data TEXT NOT NULL)");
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

// Loads what a call reaches when it first reaches it, and writes it all back at the end.
class Accounts::Transaction : public Neighbours {
 public:
  Transaction(sqlite3* database, int user_id) : database_(database), user_id_(user_id) {
    Run(database_, "BEGIN IMMEDIATE");
    if (user_id_ != 0) {
      own_ = Load(user_id_);
      if (!own_)
        throw std::runtime_error("the account database lacks account " + std::to_string(user_id));
    }
  }
  ~Transaction() override {
    if (!done_) sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
  }

  World& own() { return *own_; }

  Society& society() override {
    if (!society_) {
      const Row row = Run(database_, "SELECT data FROM shared WHERE id = 1");
      society_ = row.empty() ? Society{} : Json::parse(row.at(0)).get<Society>();
    }
    return *society_;
  }

  World* Find(int user_id) override {
    if (user_id == user_id_) return &*own_;
    auto found = others_.find(user_id);
    if (found == others_.end()) {
      std::optional<World> world = Load(user_id);
      if (!world || !world->has_character()) return nullptr;
      found = others_.emplace(user_id, std::move(*world)).first;
    }
    return &found->second;
  }

  int AddPlayer() override {
    const Row row =
        Run(database_, "INSERT INTO accounts (auth_hash, salt_key) VALUES (?, '') RETURNING id",
            {Hex(RandomBytes(16))});
    const int user_id = std::stoi(row.at(0));
    others_.emplace(user_id, World{.player = {.id = user_id}});
    return user_id;
  }

  void Commit() {
    if (own_) Store(user_id_, *own_);
    for (const auto& [user_id, world] : others_) Store(user_id, world);
    if (society_) {
      Run(database_, "INSERT OR REPLACE INTO shared (id, data) VALUES (1, ?)",
          {Json(*society_).dump()});
    }
    Run(database_, "COMMIT");
    done_ = true;
  }

 private:
  std::optional<World> Load(int user_id) {
    const Row row =
        Run(database_, "SELECT world FROM accounts WHERE id = ?", {std::to_string(user_id)});
    if (row.empty()) return std::nullopt;
    World world = Json::parse(row.at(0));
    world.player.id = user_id;
    return world;
  }

  void Store(int user_id, const World& world) {
    Run(database_, "UPDATE accounts SET world = ? WHERE id = ?",
        {Json(world).dump(), std::to_string(user_id)});
  }

  sqlite3* database_;
  int user_id_;
  bool done_ = false;
  std::optional<World> own_;
  std::map<int, World> others_;
  std::optional<Society> society_;
};

void Accounts::Update(int user_id, const std::function<void(World&, Neighbours&)>& change) {
  Transaction transaction(database_.get(), user_id);
  change(transaction.own(), transaction);
  transaction.Commit();
}

void Accounts::Share(const std::function<void(Neighbours&)>& change) {
  Transaction transaction(database_.get(), 0);
  change(transaction);
  transaction.Commit();
}

std::string Accounts::Dump() {
  std::string text;
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database_.get(),
                     "SELECT id || ' ' || world FROM accounts UNION ALL SELECT data FROM shared",
                     -1, &statement, nullptr);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    text += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    text += '\n';
  }
  sqlite3_finalize(statement);
  return text;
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
