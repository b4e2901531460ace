#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/game/date.h"
#include "sandbox/game/records.h"

namespace sandbox {

struct World;

// Two players who are friends, the smaller id first.
struct Friendship {
  int low = 0;
  int high = 0;
  int friendship = 0;

  void Fields(auto& field) {
    field("low", low);
    field("high", high);
    field("friendship", friendship);
  }
};

// An application that waits for the answer of `to`. One dated later has not been made yet.
struct Application {
  int from = 0;
  int to = 0;
  Date date;

  void Fields(auto& field) {
    field("from", from);
    field("to", to);
    field("date", date);
  }
};

struct Block {
  int by = 0;
  int whom = 0;

  void Fields(auto& field) {
    field("by", by);
    field("whom", whom);
  }
};

inline constexpr int kChannelAll = 0;
inline constexpr int kChannelFriends = 1;
// Of each channel, as many as the client keeps; older lines are forgotten.
inline constexpr int kChatLogLines = 100;

struct ChatLine {
  int id = 0;
  int channel = kChannelAll;
  int user_id = 0;
  std::string text;
  Date created_at;

  void Fields(auto& field) {
    field("id", id);
    field("channel", channel);
    field("user_id", user_id);
    field("text", text);
    field("created_at", created_at);
  }
};

inline constexpr int kOrdinaryMail = 1;
inline constexpr std::int64_t kMailKeptFor = 30 * Date::kDay;

// One mail with what it encloses, as the client gets it, and whose it is.
struct Mail {
  int id = 0;
  int post_category_id = kOrdinaryMail;
  int mst_furniture_item_id = 0;
  int furniture_item_lv = 0;
  int mst_item_id = 0;
  int num = 0;
  int zec = 0;
  int free_vel = 0;
  int maou_point = 0;
  std::string mes;
  std::string name;  // of the sender
  Date date;
  Date limit_date;  // when it is removed
  int to = 0;
  std::string to_name;  // of the recipient, as it was when the mail was sent
  int from = 0;         // 0 for the game itself
  bool received = false;

  void Fields(auto& field) {
    field("id", id);
    field("post_category_id", post_category_id);
    field("mst_furniture_item_id", mst_furniture_item_id);
    field("furniture_item_lv", furniture_item_lv);
    field("mst_item_id", mst_item_id);
    field("num", num);
    field("zec", zec);
    field("free_vel", free_vel);
    field("maou_point", maou_point);
    field("mes", mes);
    field("name", name);
    field("date", date);
    field("limit_date", limit_date);
    field("to", to);
    field("to_name", to_name);
    field("from", from);
    field("received", received);
  }
};

// What the players share. It is kept beside the accounts, and every change belongs to the
// transaction of the call that makes it.
class Society {
 public:
  virtual ~Society() = default;

  // The players that the sandbox plays, in the order of their seeds.
  virtual std::vector<int> Others() = 0;
  virtual void AddOther(int user_id) = 0;
  // Whether the player has been introduced to the others.
  virtual bool HasMet(int user_id) = 0;
  virtual void Meet(int user_id) = 0;
  // When the talkative one of the others last wrote.
  virtual Date LastChatter() = 0;
  virtual void SetLastChatter(Date at) = 0;

  // The friendship of two players in either order, none when they are not friends.
  virtual std::optional<Friendship> FindFriendship(int a, int b) = 0;
  // In the order in which they became friends.
  virtual std::vector<int> FriendsOf(int user_id) = 0;
  virtual void AddFriendship(const Friendship& friendship) = 0;
  virtual void RemoveFriendship(int a, int b) = 0;

  // Those planned for later too; the oldest first.
  virtual std::optional<Application> FindApplication(int from, int to) = 0;
  virtual std::vector<Application> ApplicationsFrom(int user_id) = 0;
  virtual std::vector<Application> ApplicationsTo(int user_id) = 0;
  // Replaces one of the same two players the same way.
  virtual void AddApplication(const Application& application) = 0;
  // Those of either to the other.
  virtual void RemoveApplications(int a, int b) = 0;

  virtual bool Blocks(int by, int whom) = 0;
  // The oldest first.
  virtual std::vector<int> BlockedBy(int by) = 0;
  virtual void AddBlock(const Block& block) = 0;
  // Whether there was such a block.
  virtual bool RemoveBlock(const Block& block) = 0;

  // Gives the line its id, and forgets the lines of its channel past the latest kChatLogLines.
  virtual void AddChatLine(ChatLine line) = 0;
  // The channel's lines after that id, oldest first, and no more than the latest kChatLogLines.
  virtual std::vector<ChatLine> ChatLines(int channel, int after) = 0;
  // The id of the latest line of any channel, 0 for none.
  virtual int LastChatLine() = 0;

  // Returns the id that the mail was given.
  virtual int AddMail(const Mail& mail) = 0;
  virtual std::optional<Mail> FindMail(int id) = 0;
  // Stores what it holds now, and whether it has been received.
  virtual void ChangeMail(const Mail& mail) = 0;
  virtual void RemoveMail(int id) = 0;
  // The newest first, and of two sent at once the first.
  virtual std::vector<Mail> MailTo(int user_id, bool received) = 0;
  virtual std::vector<Mail> MailFrom(int user_id) = 0;
  // Removes every mail whose keeping date has come.
  virtual void RemoveMailDueBy(Date now) = 0;
};

// What a call may reach beyond its own account, within its transaction.
class Neighbours {
 public:
  virtual ~Neighbours() = default;
  virtual Society& society() = 0;
  // Null when there is no such player or it has no character yet. The world is stored with the
  // call's own.
  virtual World* Find(int user_id) = 0;
  // A new account that nobody can log in to, for a player that the sandbox plays.
  virtual int AddPlayer() = 0;
};

}  // namespace sandbox
