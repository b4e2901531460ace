#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "sandbox/game/monster.h"
#include "sandbox/game/records.h"

namespace sandbox {

enum class QuestStatus { kUnaccepted, kAccepted, kComplete };

struct Quest {
  int id = 0;
  int mst_quest_id = 0;
  QuestStatus status = QuestStatus::kUnaccepted;
  Date accept_date;
  Date achievement_date;  // set when the goal is reached, before the next check completes it
  Date limit_date;
  int progress = 0;
  bool new_flg = true;

  void Fields(auto& field) {
    field("id", id);
    field("mst_quest_id", mst_quest_id);
    field("status", status);
    field("accept_date", accept_date);
    field("achievement_date", achievement_date);
    field("limit_date", limit_date);
    field("progress", progress);
    field("new_flg", new_flg);
  }
};

struct Outing {
  ExplorationData data;
  int mode = 1;  // short, normal, long

  void Fields(auto& field) {
    field("data", data);
    field("mode", mode);
  }
};

// A workshop job, with what it took, so that a failure can give back what is left.
struct Job {
  MakingData data;
  std::vector<Furniture> bases;
  std::vector<Furniture> pieces;
  std::vector<StackItem> stacks;

  void Fields(auto& field) {
    field("data", data);
    field("bases", bases);
    field("pieces", pieces);
    field("stacks", stacks);
  }
};

enum class Activity { kJob, kExploration };

// An ended job or exploration, kept so that asking again after a lost reply gets the same answer.
struct Ended {
  Activity activity = {};
  int id = 0;  // of the job, or of the monster that was out
  bool result = true;
  Items gains;

  void Fields(auto& field) {
    field("activity", activity);
    field("id", id);
    field("result", result);
    field("gains", gains);
  }
};

// A running boost of a room function.
struct Boost {
  int mst_room_function_id = 0;
  int add_value = 0;
  Date add_limit_date;

  void Fields(auto& field) {
    field("mst_room_function_id", mst_room_function_id);
    field("add_value", add_value);
    field("add_limit_date", add_limit_date);
  }
};

// How many sets of a shop entry the player has bought, in all and on the day of the last purchase.
struct ShopCount {
  int mst_shop_id = 0;
  int item_type = 1;  // 2 for an entry of the furniture table
  int total_num = 0;
  int daily_num = 0;
  Date day;  // the start of the day that daily_num counts

  void Fields(auto& field) {
    field("mst_shop_id", mst_shop_id);
    field("item_type", item_type);
    field("total_num", total_num);
    field("daily_num", daily_num);
    field("day", day);
  }
};

// What the account has drawn from the gachas that keep count.
struct GachaRecord {
  Date free_day;               // the start of the day of the last free play
  std::vector<int> played;     // the groups of one play that have had it
  std::vector<int> box_drawn;  // of each prize of the box, since its last refill

  void Fields(auto& field) {
    field("free_day", free_day);
    field("played", played);
    field("box_drawn", box_drawn);
  }
};

// An entry of the diary. `uid` is the other player it concerns; `daily_num` counts the day's
// entries, from 1 for its first.
struct DiaryData {
  int type_id = 0;
  std::string title;
  int play_id = 0;
  int uid = 0;
  bool new_flg = false;
  int daily_num = 0;
  Date log_date;

  void Fields(auto& field) {
    field("type_id", type_id);
    field("title", title);
    field("play_id", play_id);
    field("uid", uid);
    field("new_flg", new_flg);
    field("daily_num", daily_num);
    field("log_date", log_date);
  }
};

// Monster ids hold the account's id less 1 times this; an account makes fewer ids than this.
inline constexpr int kIdsPerAccount = 100000;

// Everything that one account owns.
struct World {
  Player player;
  Money money;
  std::vector<Monster> monsters;
  std::vector<Monster> collection;  // the first of each species ever held, as it came, by number
  Items items;
  std::vector<Room> rooms;
  std::vector<Boost> boosts;
  std::vector<Quest> quests;
  std::vector<Outing> outings;
  std::vector<Job> jobs;
  std::vector<Ended> ended;  // the latest last
  std::vector<ShopCount> shop_counts;
  std::vector<Comment> comments = {{1, 1, "ようこそ！ゆっくりしていってね。"},
                                   {2, 2, "よろしくおねがいします。"}};
  UserSetting setting;
  GachaRecord gacha;
  std::vector<DiaryData> diary;  // of the last seven days, in the order noted
  Date diary_seen;               // when today's page was last looked at
  Date friends_noted;            // how far the friends' deeds have been noted
  Date last_call;
  Date friend_play_day;  // the day that the monsters' friend_play_limit counts
  int last_id = 0;       // of monsters, furniture and rooms alike

  bool has_character() const { return player.style_id != 0; }
  int NewId() { return ++last_id; }
  // A visitor sees another's monsters beside its own, so their ids differ from every other
  // account's: the account's place leads, 0 for the first. Monsters made before keep theirs.
  int NewMonsterId() { return std::max(player.id - 1, 0) * kIdsPerAccount + NewId(); }

  void Fields(auto& field) {
    field("player", player);
    field("money", money);
    field("monsters", monsters);
    field("collection", collection);
    field("items", items);
    field("rooms", rooms);
    field("boosts", boosts);
    field("quests", quests);
    field("outings", outings);
    field("jobs", jobs);
    field("ended", ended);
    field("shop_counts", shop_counts);
    field("comments", comments);
    field("setting", setting);
    field("gacha", gacha);
    field("diary", diary);
    field("diary_seen", diary_seen);
    field("friends_noted", friends_noted);
    field("last_call", last_call);
    field("friend_play_day", friend_play_day);
    field("last_id", last_id);
  }
};

}  // namespace sandbox
