/*
 * Builds an accounts database in the old one-row layout, lets the constructor of Accounts convert
 * it, and compares what the tables then hold with the JSON that went in. WriteOldLayout has to run
 * before the first Accounts on a folder, because the move happens while that object is being
 * built. Results are read in two ways: Shared goes through the dump of a live Accounts, while
 * OldFolder::Ask queries the file itself, which also works when the constructor has thrown.
 */
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "sandbox/accounts.h"
#include "sandbox/sandbox_test.h"
#include "sandbox/sql.h"

namespace sandbox {
namespace {

// What the players shared, as versions before the tables kept it: one JSON row.
constexpr char kOneRow[] = R"({
  "others": [2, 3, 4, 5],
  "met": [1],
  "friendships": [{"low": 1, "high": 2, "friendship": 120}],
  "applications": [{"from": 3, "to": 1, "date": "2026-04-01 11:00:00"},
                   {"from": 1, "to": 4, "date": "2026-04-01 11:30:00"}],
  "blocks": [{"by": 1, "whom": 5}],
  "chat": [{"id": 4, "channel": 0, "user_id": 2, "text": "はじめまして！",
            "created_at": "2026-04-01 11:55:00"},
           {"id": 6, "channel": 1, "user_id": 1, "text": "<color=#FF0000>あか</color>",
            "created_at": "2026-04-01 11:56:00"}],
  "mail": [{"id": 5, "post_category_id": 1, "mst_furniture_item_id": 0, "furniture_item_lv": 0,
            "mst_item_id": 500000, "num": 2, "zec": 0, "free_vel": 0, "maou_point": 0,
            "mes": "どうぞ", "name": "さくら", "date": "2026-04-01 10:00:00",
            "limit_date": "2026-05-01 10:00:00", "to": 1, "from": 2, "received": false},
           {"id": 7, "post_category_id": 1, "mst_furniture_item_id": 0, "furniture_item_lv": 0,
            "mst_item_id": 0, "num": 0, "zec": 700, "free_vel": 0, "maou_point": 0,
            "mes": "おかね", "name": "ルシア", "date": "2026-04-01 11:00:00",
            "limit_date": "2026-05-01 11:00:00", "to": 2, "from": 1, "received": false},
           {"id": 8, "post_category_id": 2, "mst_furniture_item_id": 40019,
            "furniture_item_lv": 1, "mst_item_id": 0, "num": 1, "zec": 0, "free_vel": 0,
            "maou_point": 0, "mes": "家具をどうぞ。", "name": "魔王さま",
            "date": "2026-04-01 09:00:00", "limit_date": "2026-04-08 09:00:00", "to": 1,
            "from": 0, "received": true}],
  "last_chatter": "2026-04-01 11:57:00",
  "last_id": 9
})";

// A database as those versions wrote it, by their own statements.
void WriteOldLayout(const std::string& folder, const std::string& row = kOneRow) {
  // SQLite creates a missing file but not the folder around it.
  std::filesystem::create_directories(folder);
  sqlite3* database = nullptr;
  // ASSERT_EQ compiles only in a function that returns void, and a failure leaves just this
  // helper: the calling test goes on.
  ASSERT_EQ(sqlite3_open((folder + "/accounts.sqlite").c_str(), &database), SQLITE_OK);
  Execute(database,
          "CREATE TABLE accounts (id INTEGER PRIMARY KEY, auth_hash TEXT NOT NULL UNIQUE,"
          " salt_key TEXT NOT NULL, world TEXT NOT NULL DEFAULT '{}');"
          "CREATE TABLE orders (order_id TEXT PRIMARY KEY, user_id INTEGER NOT NULL);"
          "CREATE TABLE shared (id INTEGER PRIMARY KEY, data TEXT NOT NULL);"
          "INSERT INTO accounts VALUES (1, 'a', 's', '{\"player\": {\"name\": \"ルシア\"}}');"
          "INSERT INTO accounts VALUES (2, 'b', '', '{\"player\": {\"name\": \"さくら\"}}');"
          "INSERT INTO accounts VALUES (3, 'c', '', '{\"player\": {\"name\": \"いじわる\"}}');"
          "INSERT INTO accounts VALUES (4, 'd', '', '{\"player\": {\"name\": \"はるか\"}}');"
          "INSERT INTO accounts VALUES (5, 'e', '', '{\"player\": {\"name\": \"ならず者\"}}');");
  // Bound as a parameter, the JSON needs no SQL escaping, whatever quotes it holds.
  Run(database, "INSERT INTO shared (id, data) VALUES (1, ?)", {row});
  sqlite3_close(database);
}

// Parses the last line of the dump, which holds the shared records. The search starts at size - 2
// to step over the closing newline: in "a\nb\n" it starts at 2, finds the newline at 1 and cuts
// from 2, leaving "b\n". With a single line rfind gives npos, and npos + 1 is 0, so the whole dump
// is taken.
Json Shared(Accounts& accounts) {
  const std::string dump = accounts.Dump();
  return Json::parse(dump.substr(dump.rfind('\n', dump.size() - 2) + 1));
}

TEST(SharedRecordsTest, TheOneRowOfOlderVersionsMovesIntoTheTablesWithNothingLost) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  const std::string folder = testing::TempDir() + "shared-" + std::to_string(getpid());
  std::filesystem::remove_all(folder);
  WriteOldLayout(folder);

  Json expected = Json::parse(kOneRow);
  // The dump gives the records without the counter they were numbered from.
  expected.erase("last_id");
  // Each mail now names its recipient too.
  for (Json& mail : expected["mail"]) mail["to_name"] = mail["to"] == 1 ? "ルシア" : "さくら";
  {
    // The block ends the life of this Accounts, so that the one below is a second start on the
    // same file.
    Accounts accounts(folder);
    EXPECT_EQ(Shared(accounts), expected);
    // No id that a client may hold is given again.
    accounts.Share([](Neighbours& neighbours) {
      Society& society = neighbours.society();
      society.AddChatLine({.channel = 0, .user_id = 2, .text = "やあ"});
      EXPECT_EQ(society.ChatLines(0, 4).at(0).id, 10);
      EXPECT_EQ(society.AddMail({.to = 1, .from = 2}), 10);
    });
  }
  // Once moved, a start leaves the tables as they are.
  Accounts accounts(folder);
  // Two chat lines and three mails were moved and one of each was added: a second move would show
  // as doubled or missing rows.
  const Json moved = Shared(accounts);
  EXPECT_EQ(moved["chat"].size(), 3u);
  EXPECT_EQ(moved["mail"].size(), 4u);
  sqlite3* database = nullptr;
  sqlite3_open((folder + "/accounts.sqlite").c_str(), &database);
  // Qualified because testing::Test has a member Run, which an unqualified name would find first
  // in a test body.
  EXPECT_EQ(sandbox::Run(database, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'shared'"),
            Row{"0"});
  sqlite3_close(database);
  std::filesystem::remove_all(folder);
}

// A folder of its own, emptied before and after.
class OldFolder {
 public:
  explicit OldFolder(const std::string& name)
      : path(testing::TempDir() + name + "-" + std::to_string(getpid())) {
    std::filesystem::remove_all(path);
  }
  // Locals are destroyed in reverse order, so an Accounts declared after the folder is closed
  // before its files go.
  ~OldFolder() { std::filesystem::remove_all(path); }

  // What a statement finds in the database as it lies on disk.
  Row Ask(const char* sql) const {
    sqlite3* database = nullptr;
    sqlite3_open((path + "/accounts.sqlite").c_str(), &database);
    const Row row = sandbox::Run(database, sql);
    sqlite3_close(database);
    return row;
  }

  const std::string path;
};

TEST(SharedRecordsTest, AMoveThatFailsHalfwayLeavesTheOneRowWhole) {
  const OldFolder folder("shared-broken");
  // The second line cannot be stored beside the first, once friendships and all are.
  Json broken = Json::parse(kOneRow);
  // The lines are in different channels, yet the same id is enough to make the second one fail.
  broken["chat"][1]["id"] = broken["chat"][0]["id"];
  WriteOldLayout(folder.path, broken.dump());

  EXPECT_THROW(Accounts{folder.path}, std::runtime_error);
  // Compared as parsed JSON, so the layout of the stored text does not matter.
  EXPECT_EQ(Json::parse(folder.Ask("SELECT data FROM shared").at(0)), broken);
  // Not even the tables were made: the next start moves it all from the beginning.
  EXPECT_EQ(folder.Ask("SELECT COUNT(*) FROM sqlite_master WHERE name IN ('friendships', 'chat')"),
            Row{"0"});
}

TEST(SharedRecordsTest, AChannelMovedWithMoreLinesThanItKeepsShowsOnlyTheLatest) {
  const OldFolder folder("shared-chatty");
  Json row = Json::parse(kOneRow);
  row["chat"] = Json::array();
  // The text repeats the id, which lets the checks below tell which lines were kept.
  for (int id = 1; id <= kChatLogLines + 50; ++id) {
    row["chat"].push_back({{"id", id},
                           {"channel", 0},
                           {"user_id", 2},
                           {"text", std::to_string(id)},
                           {"created_at", "2026-04-01 11:00:00"}});
  }
  // The counter has to match the highest id in the row, as it would in a real one.
  row["last_id"] = kChatLogLines + 50;
  WriteOldLayout(folder.path, row.dump());

  Accounts accounts(folder.path);
  // The move drops nothing: the limit applies when a channel is read, not to what is stored.
  EXPECT_EQ(Shared(accounts)["chat"].size(), kChatLogLines + 50u);
  accounts.Share([](Neighbours& neighbours) {
    const std::vector<ChatLine> lines = neighbours.society().ChatLines(0, -1);
    // Fatal, since front() and back() are undefined on an empty vector. It leaves only the lambda.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kChatLogLines));
    EXPECT_EQ(lines.front().text, "51");
    EXPECT_EQ(lines.back().text, "150");
  });
}

}  // namespace
}  // namespace sandbox
