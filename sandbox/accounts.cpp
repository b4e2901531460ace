/*
 * Keeps the accounts, their worlds and the credited orders in one SQLite database, over a single
 * connection. Register and Find handle the row that identifies a player; Update and Share wrap a
 * callback in a Transaction, which loads worlds from their JSON column, lets the callback change
 * them in memory and writes them back before COMMIT. SharedRecords, CreditedTo and Credit use the
 * same connection, so what they do inside a callback is kept or undone with the worlds. A callback
 * must not call Update or Share itself, since SQLite refuses a BEGIN inside an open transaction.
 */
#include "sandbox/accounts.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "sandbox/game/json.h"
#include "sandbox/shared_records.h"
#include "sandbox/sql.h"
#include "sandbox/wire/cipher.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

sqlite3* Open(const std::string& folder) {
  std::string path = ":memory:";
  if (!folder.empty()) {
    fs::create_directories(folder);
    path = folder + "/accounts.sqlite";
    // Opening and closing a file would drop the locks that this process holds on it.
    if (!fs::exists(path)) std::ofstream{path};
    // Done at each opening, before SQLite touches the file, because SQLite gives the WAL files
    // beside it the same mode.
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
  // Set before the first statement, so that those below also wait up to 5 seconds for another
  // process's lock instead of failing at once.
  sqlite3_busy_timeout(database_.get(), 5000);
  Run(database_.get(), "PRAGMA journal_mode = WAL");
  Run(database_.get(),
      "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, auth_hash TEXT NOT NULL UNIQUE,"
      " salt_key TEXT NOT NULL, world TEXT NOT NULL DEFAULT '{}')");
  Run(database_.get(),
      "CREATE TABLE IF NOT EXISTS orders (order_id TEXT PRIMARY KEY, user_id INTEGER NOT NULL)");
  SharedRecords::Prepare(database_.get());
}

Identity Accounts::Register() {
  Identity identity{.auth_id = Hex(RandomBytes(16)), .salt_key = Hex(RandomBytes(8))};
  // The database gets the hash alone, so the returned identity holds the one copy of auth_id. The
  // world starts as the column's default '{}'.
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

// Loads the worlds that a call reaches when it first reaches them, and writes them back at the end.
// What the players share is read and written as the call goes.
class Accounts::Transaction : public Neighbours {
 public:
  Transaction(sqlite3* database, int user_id)
      : database_(database), user_id_(user_id), society_(database) {
    // Takes the write lock before reading, so that no other connection can change a world between
    // Load and Store. User 0 means no account: own_ stays empty.
    Run(database_, "BEGIN IMMEDIATE");
    if (user_id_ != 0) {
      own_ = Load(user_id_);
      if (!own_)
        throw std::runtime_error("the account database lacks account " + std::to_string(user_id));
    }
  }
  ~Transaction() override {
    // done_ is still false when the callback, a Store or the COMMIT threw. The result is ignored,
    // as a throw during unwinding would end the process.
    if (!done_) sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
  }

  World& own() { return *own_; }

  Society& society() override { return society_; }

  World* Find(int user_id) override {
    // A second copy of the own world in others_ would be stored after it and overwrite its
    // changes.
    if (user_id == user_id_) return &*own_;
    auto found = others_.find(user_id);
    if (found == others_.end()) {
      std::optional<World> world = Load(user_id);
      if (!world || !world->has_character()) return nullptr;
      // Map nodes stay in place, so pointers returned earlier survive later loads.
      found = others_.emplace(user_id, std::move(*world)).first;
    }
    return &found->second;
  }

  int AddPlayer() override {
    // A random value of 32 digits stands where a SHA-256 fingerprint has 64, so no auth_id leads
    // to this player.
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
    Run(database_, "COMMIT");
    done_ = true;
  }

 private:
  std::optional<World> Load(int user_id) {
    const Row row =
        Run(database_, "SELECT world FROM accounts WHERE id = ?", {std::to_string(user_id)});
    if (row.empty()) return std::nullopt;
    World world = Json::parse(row.at(0));
    // The row's id wins over the JSON; the '{}' of a new account holds none.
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
  SharedRecords society_;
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
  for (Query query(database_.get(), "SELECT id, world FROM accounts ORDER BY id"); query.Next();) {
    text += query.Text(0) + ' ' + query.Text(1) + '\n';
  }
  return text + SharedRecords(database_.get()).Dump().dump() + '\n';
}

std::optional<int> Accounts::CreditedTo(const std::string& order_id) {
  const Row row = Run(database_.get(), "SELECT user_id FROM orders WHERE order_id = ?", {order_id});
  if (row.empty()) return std::nullopt;
  return std::stoi(row[0]);
}

void Accounts::Credit(const std::string& order_id, int user_id) {
  // order_id is the primary key, so crediting an order twice throws and undoes the Update around
  // it.
  Run(database_.get(), "INSERT INTO orders (order_id, user_id) VALUES (?, ?)",
      {order_id, std::to_string(user_id)});
}

}  // namespace sandbox
