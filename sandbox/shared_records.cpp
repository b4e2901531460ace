/*
 * Keeps what the players share, such as friendships, blocks, chat and mail, in SQLite tables.
 * Prepare must run on a connection before the other methods: it makes the tables and moves the
 * contents of a table `shared` into them. After that each method is one or two statements, and the
 * helpers above them turn result rows into structs by column position. Callers that need several
 * calls to succeed or fail together must open a transaction themselves. MemorySociety offers the
 * same methods over a database of its own in memory.
 */
#include "sandbox/shared_records.h"

#include <sqlite3.h>

#include <algorithm>

#include "sandbox/game/json.h"
#include "sandbox/sql.h"

namespace sandbox {
namespace {

// The UNIQUE pairs are what the INSERT OR IGNORE and OR REPLACE statements below rely on. Tables
// without an id of their own are read in rowid order, which is the order of insertion.
// AUTOINCREMENT keeps the ids of deleted chat lines and mails from being given out again, and the
// single row of `chatter` is held to id 1.
constexpr char kTables[] = R"(
CREATE TABLE IF NOT EXISTS others (seed INTEGER PRIMARY KEY, user_id INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS met (user_id INTEGER PRIMARY KEY);
CREATE TABLE IF NOT EXISTS chatter (id INTEGER PRIMARY KEY CHECK (id = 1), last_line INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS friendships (low INTEGER NOT NULL, high INTEGER NOT NULL,
  friendship INTEGER NOT NULL, UNIQUE (low, high));
CREATE INDEX IF NOT EXISTS friendships_by_high ON friendships (high);
CREATE TABLE IF NOT EXISTS applications (from_id INTEGER NOT NULL, to_id INTEGER NOT NULL,
  date INTEGER NOT NULL, UNIQUE (from_id, to_id));
CREATE INDEX IF NOT EXISTS applications_by_to ON applications (to_id);
CREATE TABLE IF NOT EXISTS blocks (by_id INTEGER NOT NULL, whom INTEGER NOT NULL,
  UNIQUE (by_id, whom));
CREATE INDEX IF NOT EXISTS blocks_by_whom ON blocks (whom);
CREATE TABLE IF NOT EXISTS chat (id INTEGER PRIMARY KEY AUTOINCREMENT, channel INTEGER NOT NULL,
  user_id INTEGER NOT NULL, text TEXT NOT NULL, created_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS chat_by_channel ON chat (channel, id);
CREATE TABLE IF NOT EXISTS mail (id INTEGER PRIMARY KEY AUTOINCREMENT,
  post_category_id INTEGER NOT NULL, mst_furniture_item_id INTEGER NOT NULL,
  furniture_item_lv INTEGER NOT NULL, mst_item_id INTEGER NOT NULL, num INTEGER NOT NULL,
  zec INTEGER NOT NULL, free_vel INTEGER NOT NULL, maou_point INTEGER NOT NULL,
  mes TEXT NOT NULL, name TEXT NOT NULL, date INTEGER NOT NULL, limit_date INTEGER NOT NULL,
  to_id INTEGER NOT NULL, to_name TEXT NOT NULL, from_id INTEGER NOT NULL,
  received INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS mail_by_recipient ON mail (to_id, received, date);
CREATE INDEX IF NOT EXISTS mail_by_sender ON mail (from_id, date);
CREATE INDEX IF NOT EXISTS mail_by_limit ON mail (limit_date);
)";

// What older versions kept in the one row of the table `shared`.
struct OldRow {
  // The strings in Fields() are the keys of the stored JSON, so they must stay as they are for an
  // old row to be read.
  std::vector<int> others;
  std::vector<int> met;
  std::vector<Friendship> friendships;
  std::vector<Application> applications;
  std::vector<Block> blocks;
  std::vector<ChatLine> chat;
  std::vector<Mail> mail;
  Date last_chatter;
  int last_id = 0;  // of chat lines and mail alike

  void Fields(auto& field) {
    field("others", others);
    field("met", met);
    field("friendships", friendships);
    field("applications", applications);
    field("blocks", blocks);
    field("chat", chat);
    field("mail", mail);
    field("last_chatter", last_chatter);
    field("last_id", last_id);
  }
};

// Runs inside Prepare's transaction, after the new tables exist. With no table `shared` it does
// nothing; with an empty one it only drops it. When there is a row, the table `accounts` must
// exist too, as the recipients' names come from there.
void MoveOldRow(sqlite3* database, SharedRecords& records) {
  if (!Query(database, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'shared'")
           .Next()) {
    return;
  }
  // Its statement must end before the table can go.
  const Row row = Run(database, "SELECT data FROM shared WHERE id = 1");
  if (!row.empty()) {
    OldRow old;
    from_json(Json::parse(row.at(0)), old);
    // Added in their old order, since AddOther numbers them as they come.
    for (const int id : old.others) records.AddOther(id);
    for (const int id : old.met) records.Meet(id);
    records.SetLastChatter(old.last_chatter);
    for (const Friendship& friendship : old.friendships) records.AddFriendship(friendship);
    for (const Application& application : old.applications) records.AddApplication(application);
    for (const Block& block : old.blocks) records.AddBlock(block);
    for (const ChatLine& line : old.chat) {
      // Not AddChatLine, which would give the line a new id and trim the channel.
      Query(database,
            "INSERT INTO chat (id, channel, user_id, text, created_at) VALUES (?, ?, ?, ?, ?)")
          .Bind(line.id)
          .Bind(line.channel)
          .Bind(line.user_id)
          .Bind(line.text)
          .Bind(line.created_at.seconds)
          .Run();
    }
    // AddMail keeps an id that is not 0, so these mails stay under the ids that they had.
    for (const Mail& mail : old.mail) records.AddMail(mail);
    // Those mails did not say to whom they went by name.
    Execute(database,
            "UPDATE mail SET to_name = COALESCE((SELECT json_extract(world, '$.player.name') FROM"
            " accounts WHERE accounts.id = mail.to_id), '')");
    // No id that a client may hold comes again.
    Query(database,
          "INSERT OR REPLACE INTO sqlite_sequence (rowid, name, seq) SELECT (SELECT rowid FROM "
          "sqlite_sequence WHERE name = kind), kind, MAX(?, COALESCE((SELECT seq FROM "
          "sqlite_sequence WHERE name = kind), 0)) FROM (SELECT 'chat' AS kind UNION ALL SELECT "
          "'mail')")
        .Bind(old.last_id)
        .Run();
  }
  // With the table gone, the next Prepare() has nothing to move.
  Execute(database, "DROP TABLE shared");
}

// Reads the first column of each row. The helpers take an rvalue so that a query can be built in
// the call itself; Bind() returns a reference to it, hence the std::move at the callers that bind
// something.
std::vector<int> Ids(Query&& query) {
  std::vector<int> ids;
  while (query.Next()) ids.push_back(query.Int(0));
  return ids;
}

std::vector<Application> Applications(Query&& query) {
  std::vector<Application> applications;
  while (query.Next()) {
    applications.push_back({query.Int(0), query.Int(1), Date{query.Number(2)}});
  }
  return applications;
}

// Mails() reads these by position, from 0 for `id` to 16 for `received`, so a change to the order
// here must be made there too.
constexpr char kMailColumns[] =
    "id, post_category_id, mst_furniture_item_id, furniture_item_lv, mst_item_id, num, zec, "
    "free_vel, maou_point, mes, name, date, limit_date, to_id, to_name, from_id, received";

std::vector<Mail> Mails(Query&& query) {
  std::vector<Mail> mails;
  while (query.Next()) {
    mails.push_back({.id = query.Int(0),
                     .post_category_id = query.Int(1),
                     .mst_furniture_item_id = query.Int(2),
                     .furniture_item_lv = query.Int(3),
                     .mst_item_id = query.Int(4),
                     .num = query.Int(5),
                     .zec = query.Int(6),
                     .free_vel = query.Int(7),
                     .maou_point = query.Int(8),
                     .mes = query.Text(9),
                     .name = query.Text(10),
                     .date = Date{query.Number(11)},
                     .limit_date = Date{query.Number(12)},
                     .to = query.Int(13),
                     .to_name = query.Text(14),
                     .from = query.Int(15),
                     .received = query.Number(16) != 0});
  }
  return mails;
}

std::string MailQuery(const char* rest) {
  return std::string("SELECT ") + kMailColumns + " FROM mail " + rest;
}

std::vector<ChatLine> Lines(Query&& query) {
  std::vector<ChatLine> lines;
  while (query.Next()) {
    lines.push_back(
        {query.Int(0), query.Int(1), query.Int(2), query.Text(3), Date{query.Number(4)}});
  }
  return lines;
}

// Lines() expects the columns in this order.
constexpr char kLineQuery[] = "SELECT id, channel, user_id, text, created_at FROM chat ";

}  // namespace

// Must not be called inside a transaction, as SQLite does not nest BEGIN. Making the tables,
// moving the old row and dropping it succeed or fail as one, so a failure halfway leaves the old
// row in place for another try.
void SharedRecords::Prepare(sqlite3* database) {
  // IMMEDIATE takes the write lock at once, so two connections cannot both find the old table and
  // move it.
  Execute(database, "BEGIN IMMEDIATE");
  try {
    Execute(database, kTables);
    SharedRecords records(database);
    MoveOldRow(database, records);
    Execute(database, "COMMIT");
  } catch (...) {
    // Called directly and its result ignored, so that the first error is the one that reaches the
    // caller.
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// Each list has a fixed order, so two dumps can be compared as text when nothing has changed
// between them.
Json SharedRecords::Dump() {
  Json all;
  all["others"] = Others();
  all["met"] = Ids(Query(database_, "SELECT user_id FROM met ORDER BY user_id"));
  all["last_chatter"] = LastChatter();
  // Set to an array first, so that no friendships show as [] and not as null. The reference is
  // used only until the next key is added.
  Json& friendships = all["friendships"] = Json::array();
  for (Query query(database_, "SELECT low, high, friendship FROM friendships ORDER BY rowid");
       query.Next();) {
    friendships.push_back(Friendship{query.Int(0), query.Int(1), query.Int(2)});
  }
  all["applications"] = Applications(
      Query(database_, "SELECT from_id, to_id, date FROM applications ORDER BY rowid"));
  Json& blocks = all["blocks"] = Json::array();
  for (Query query(database_, "SELECT by_id, whom FROM blocks ORDER BY rowid"); query.Next();) {
    blocks.push_back(Block{query.Int(0), query.Int(1)});
  }
  all["chat"] = Lines(Query(database_, (std::string(kLineQuery) + "ORDER BY id").c_str()));
  all["mail"] = Mails(Query(database_, MailQuery("ORDER BY id").c_str()));
  return all;
}

std::vector<int> SharedRecords::Others() {
  return Ids(Query(database_, "SELECT user_id FROM others ORDER BY seed"));
}

void SharedRecords::AddOther(int user_id) {
  // The count of rows so far is the next seed: 0, 1, 2 and so on. This holds as long as no row is
  // ever deleted. The same user added twice takes two places.
  Query(database_, "INSERT INTO others (seed, user_id) VALUES ((SELECT COUNT(*) FROM others), ?)")
      .Bind(user_id)
      .Run();
}

bool SharedRecords::HasMet(int user_id) {
  return Query(database_, "SELECT 1 FROM met WHERE user_id = ?").Bind(user_id).Next();
}

void SharedRecords::Meet(int user_id) {
  Query(database_, "INSERT OR IGNORE INTO met (user_id) VALUES (?)").Bind(user_id).Run();
}

Date SharedRecords::LastChatter() {
  Query query(database_, "SELECT last_line FROM chatter WHERE id = 1");
  // Without a row yet, this is an empty Date.
  return query.Next() ? Date{query.Number(0)} : Date{};
}

void SharedRecords::SetLastChatter(Date at) {
  Query(database_, "INSERT OR REPLACE INTO chatter (id, last_line) VALUES (1, ?)")
      .Bind(at.seconds)
      .Run();
}

std::optional<Friendship> SharedRecords::FindFriendship(int a, int b) {
  Query query(database_, "SELECT friendship FROM friendships WHERE low = ? AND high = ?");
  // A pair is stored once, the smaller id first, so (9, 4) and (4, 9) both look for low 4 and high
  // 9.
  query.Bind(std::min(a, b)).Bind(std::max(a, b));
  if (!query.Next()) return std::nullopt;
  return Friendship{std::min(a, b), std::max(a, b), query.Int(0)};
}

// The user may stand on either side of the pair, and CASE picks the other one. ?1 is bound once
// for all its places.
std::vector<int> SharedRecords::FriendsOf(int user_id) {
  return Ids(std::move(Query(database_,
                             "SELECT CASE WHEN low = ?1 THEN high ELSE low END FROM friendships"
                             " WHERE low = ?1 OR high = ?1 ORDER BY rowid")
                           .Bind(user_id)));
}

// `low` must already be the smaller id: nothing here swaps them, and FindFriendship would miss a
// pair stored the other way round. For a pair that is already there, the stored `friendship` value
// stays.
void SharedRecords::AddFriendship(const Friendship& friendship) {
  Query(database_, "INSERT OR IGNORE INTO friendships (low, high, friendship) VALUES (?, ?, ?)")
      .Bind(friendship.low)
      .Bind(friendship.high)
      .Bind(friendship.friendship)
      .Run();
}

void SharedRecords::RemoveFriendship(int a, int b) {
  Query(database_, "DELETE FROM friendships WHERE low = ? AND high = ?")
      .Bind(std::min(a, b))
      .Bind(std::max(a, b))
      .Run();
}

// The direction counts: an application from 4 to 9 is not found as one from 9 to 4. UNIQUE allows
// one row at most.
std::optional<Application> SharedRecords::FindApplication(int from, int to) {
  const auto found = Applications(std::move(
      Query(database_,
            "SELECT from_id, to_id, date FROM applications WHERE from_id = ? AND to_id = ?")
          .Bind(from)
          .Bind(to)));
  if (found.empty()) return std::nullopt;
  return found.front();
}

std::vector<Application> SharedRecords::ApplicationsFrom(int user_id) {
  return Applications(std::move(
      Query(database_,
            "SELECT from_id, to_id, date FROM applications WHERE from_id = ? ORDER BY rowid")
          .Bind(user_id)));
}

std::vector<Application> SharedRecords::ApplicationsTo(int user_id) {
  return Applications(std::move(
      Query(database_,
            "SELECT from_id, to_id, date FROM applications WHERE to_id = ? ORDER BY rowid")
          .Bind(user_id)));
}

// Applying again replaces the row with a new one, so it gets the new date and moves to the end of
// both users' lists.
void SharedRecords::AddApplication(const Application& application) {
  Query(database_, "INSERT OR REPLACE INTO applications (from_id, to_id, date) VALUES (?, ?, ?)")
      .Bind(application.from)
      .Bind(application.to)
      .Bind(application.date.seconds)
      .Run();
}

// Removes both directions: for 4 and 9, the application from 4 to 9 and the one from 9 to 4. It is
// no error when there is neither.
void SharedRecords::RemoveApplications(int a, int b) {
  Query(database_,
        "DELETE FROM applications WHERE (from_id = ?1 AND to_id = ?2) OR (from_id = ?2 AND to_id "
        "= ?1)")
      .Bind(a)
      .Bind(b)
      .Run();
}

// Looks one way only; to learn whether either blocks the other takes two calls.
bool SharedRecords::Blocks(int by, int whom) {
  return Query(database_, "SELECT 1 FROM blocks WHERE by_id = ? AND whom = ?")
      .Bind(by)
      .Bind(whom)
      .Next();
}

std::vector<int> SharedRecords::BlockedBy(int by) {
  return Ids(std::move(
      Query(database_, "SELECT whom FROM blocks WHERE by_id = ? ORDER BY rowid").Bind(by)));
}

void SharedRecords::AddBlock(const Block& block) {
  Query(database_, "INSERT OR IGNORE INTO blocks (by_id, whom) VALUES (?, ?)")
      .Bind(block.by)
      .Bind(block.whom)
      .Run();
}

bool SharedRecords::RemoveBlock(const Block& block) {
  Query(database_, "DELETE FROM blocks WHERE by_id = ? AND whom = ?")
      .Bind(block.by)
      .Bind(block.whom)
      .Run();
  // sqlite3_changes() tells of the connection's latest write, so no other statement may come
  // between. False means that there was no such block.
  return sqlite3_changes(database_) > 0;
}

// `line.id` is ignored, and the table gives the id.
void SharedRecords::AddChatLine(ChatLine line) {
  Query(database_, "INSERT INTO chat (channel, user_id, text, created_at) VALUES (?, ?, ?, ?)")
      .Bind(line.channel)
      .Bind(line.user_id)
      .Bind(line.text)
      .Bind(line.created_at.seconds)
      .Run();
  // The inner query skips the newest kChatLogLines lines and yields the id of the next older one,
  // and that line and all before it go. If the limit were 3, ids 5, 6, 8 and 9 would yield 5 and
  // leave 6, 8 and 9. A channel within the limit yields NULL, which matches nothing. Ids run
  // across all channels, so gaps are normal.
  Query(database_,
        "DELETE FROM chat WHERE channel = ?1 AND id <= (SELECT id FROM chat WHERE channel = ?1"
        " ORDER BY id DESC LIMIT 1 OFFSET ?2)")
      .Bind(line.channel)
      .Bind(kChatLogLines)
      .Run();
}

std::vector<ChatLine> SharedRecords::ChatLines(int channel, int after) {
  // A channel moved from an older version may hold more until its next line.
  return Lines(std::move(
      Query(database_, (std::string("SELECT * FROM (") + kLineQuery +
                        "WHERE channel = ? AND id > ? ORDER BY id DESC LIMIT ?) ORDER BY id")
                           .c_str())
          .Bind(channel)
          .Bind(after)
          .Bind(kChatLogLines)));
}

int SharedRecords::LastChatLine() {
  // An aggregate gives a row even for an empty table, so Next() needs no check, and COALESCE makes
  // that row 0. The id is the highest of all channels.
  Query query(database_, "SELECT COALESCE(MAX(id), 0) FROM chat");
  query.Next();
  return query.Int(0);
}

// An id of 0 becomes NULL, for which SQLite chooses the next id; any other is stored as given, and
// one already in use fails. The binds follow the order of the column list.
int SharedRecords::AddMail(const Mail& mail) {
  Query query(database_,
              "INSERT INTO mail (id, post_category_id, mst_furniture_item_id, furniture_item_lv,"
              " mst_item_id, num, zec, free_vel, maou_point, mes, name, date, limit_date, to_id,"
              " to_name, from_id, received) VALUES (NULLIF(?, 0), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
              " ?, ?, ?, ?, ?) RETURNING id");
  query.Bind(mail.id)
      .Bind(mail.post_category_id)
      .Bind(mail.mst_furniture_item_id)
      .Bind(mail.furniture_item_lv)
      .Bind(mail.mst_item_id)
      .Bind(mail.num)
      .Bind(mail.zec)
      .Bind(mail.free_vel)
      .Bind(mail.maou_point)
      .Bind(mail.mes)
      .Bind(mail.name)
      .Bind(mail.date.seconds)
      .Bind(mail.limit_date.seconds)
      .Bind(mail.to)
      .Bind(mail.to_name)
      .Bind(mail.from)
      .Bind(mail.received ? 1 : 0);
  query.Next();
  // Read while the statement still stands on the row that RETURNING gave.
  const int id = query.Int(0);
  query.Run();
  return id;
}

std::optional<Mail> SharedRecords::FindMail(int id) {
  auto found = Mails(std::move(Query(database_, MailQuery("WHERE id = ?").c_str()).Bind(id)));
  if (found.empty()) return std::nullopt;
  return std::move(found.front());
}

// Saves `num` and `received` alone; changes to other fields of `mail` are not stored. An unknown
// id changes nothing and raises no error.
void SharedRecords::ChangeMail(const Mail& mail) {
  Query(database_, "UPDATE mail SET num = ?, received = ? WHERE id = ?")
      .Bind(mail.num)
      .Bind(mail.received ? 1 : 0)
      .Bind(mail.id)
      .Run();
}

void SharedRecords::RemoveMail(int id) {
  Query(database_, "DELETE FROM mail WHERE id = ?").Bind(id).Run();
}

// Newest first, and among mails of the same second the lower id first. `received` selects one of
// two separate lists, never both.
std::vector<Mail> SharedRecords::MailTo(int user_id, bool received) {
  return Mails(std::move(
      Query(database_, MailQuery("WHERE to_id = ? AND received = ? ORDER BY date DESC, id").c_str())
          .Bind(user_id)
          .Bind(received ? 1 : 0)));
}

// Unlike MailTo, this returns received and unreceived mails together.
std::vector<Mail> SharedRecords::MailFrom(int user_id) {
  return Mails(
      std::move(Query(database_, MailQuery("WHERE from_id = ? ORDER BY date DESC, id").c_str())
                    .Bind(user_id)));
}

// A mail goes at the very second of its limit, whoever it is for and whether or not it was
// received.
void SharedRecords::RemoveMailDueBy(Date now) {
  Query(database_, "DELETE FROM mail WHERE limit_date <= ?").Bind(now.seconds).Run();
}

MemorySociety::MemorySociety()
    : SharedRecords([] {
        // The base class needs an open connection, so it is opened within the initializer. Each
        // ":memory:" connection is a database of its own, so two societies share nothing.
        sqlite3* database = nullptr;
        sqlite3_open(":memory:", &database);
        return database;
      }()) {
  // A new database has no table `shared`, so this only makes the tables and needs no `accounts`.
  Prepare(database());
}

// Closing the connection also discards everything that was stored in it.
MemorySociety::~MemorySociety() { sqlite3_close(database()); }

}  // namespace sandbox
