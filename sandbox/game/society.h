#pragma once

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
  Date limit_date;
  int to = 0;
  int from = 0;  // 0 for the game itself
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
    field("from", from);
    field("received", received);
  }
};

// What the players share: it is kept beside the accounts and changes in the same transaction.
struct Society {
  std::vector<int> others;  // the players that the sandbox plays, in the order of their seeds
  std::vector<int> met;     // the players that have been introduced to the others
  std::vector<Friendship> friendships;
  std::vector<Application> applications;
  std::vector<Block> blocks;
  std::vector<ChatLine> chat;  // oldest first
  std::vector<Mail> mail;
  Date last_chatter;  // when the talkative one last wrote
  int last_id = 0;    // of chat lines and mail

  int NewId() { return ++last_id; }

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
