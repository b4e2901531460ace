#pragma once

#include <nlohmann/json_fwd.hpp>

#include "sandbox/game/society.h"

struct sqlite3;

namespace sandbox {

// What the players share, in tables of the account database: a statement for each question, so
// that no call reads more than it asks for.
class SharedRecords : public Society {
 public:
  // Makes the tables when they are missing, and moves the records that older versions kept as one
  // JSON row into them, in one transaction of its own.
  static void Prepare(sqlite3* database);

  // Takes part in whatever transaction the database has open.
  explicit SharedRecords(sqlite3* database) : database_(database) {}

  // Every record, to compare.
  nlohmann::json Dump();

  std::vector<int> Others() override;
  void AddOther(int user_id) override;
  bool HasMet(int user_id) override;
  void Meet(int user_id) override;
  Date LastChatter() override;
  void SetLastChatter(Date at) override;

  std::optional<Friendship> FindFriendship(int a, int b) override;
  std::vector<int> FriendsOf(int user_id) override;
  void AddFriendship(const Friendship& friendship) override;
  void RemoveFriendship(int a, int b) override;

  std::optional<Application> FindApplication(int from, int to) override;
  std::vector<Application> ApplicationsFrom(int user_id) override;
  std::vector<Application> ApplicationsTo(int user_id) override;
  void AddApplication(const Application& application) override;
  void RemoveApplications(int a, int b) override;

  bool Blocks(int by, int whom) override;
  std::vector<int> BlockedBy(int by) override;
  void AddBlock(const Block& block) override;
  bool RemoveBlock(const Block& block) override;

  void AddChatLine(ChatLine line) override;
  std::vector<ChatLine> ChatLines(int channel, int after) override;
  int LastChatLine() override;

  int AddMail(const Mail& mail) override;
  std::optional<Mail> FindMail(int id) override;
  void ChangeMail(const Mail& mail) override;
  void RemoveMail(int id) override;
  std::vector<Mail> MailTo(int user_id, bool received) override;
  std::vector<Mail> MailFrom(int user_id) override;
  void RemoveMailDueBy(Date now) override;

 protected:
  sqlite3* database() const { return database_; }

 private:
  sqlite3* database_;
};

// The same in a database of its own in memory, for the tests of the rules.
class MemorySociety : public SharedRecords {
 public:
  MemorySociety();
  ~MemorySociety() override;
  MemorySociety(const MemorySociety&) = delete;
  MemorySociety& operator=(const MemorySociety&) = delete;
};

}  // namespace sandbox
