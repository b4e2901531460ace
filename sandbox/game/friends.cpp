/*
 * Runs what passes between two players: applications, friendships, blocks, visits and care for
 * each other's monsters. The links themselves are in Society, while each Player carries a count of
 * friends, so whatever adds or removes a friendship must change both counts as well. An
 * application starts in Apply and ends in Withdraw or Answer. Calls that act on another's house
 * pass on a Game built around that house's World, so that the effects land there.
 */
#include <algorithm>

#include "sandbox/game/find.h"
#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

// With the cap below, 12 friends give 12 / 5 = 2 more places, and 25 or more give 5.
constexpr int kFriendsPerCapacity = 5;
constexpr int kMaxCapacityOfFriends = 5;
// For one monster, by all its visitors together.
constexpr int kPlaysWithFriendsADay = 10;

constexpr char kNoPlayer[] = "そのプレイヤーは見つかりません。";

int CapacityOfFriends(int count) {
  return std::min(count / kFriendsPerCapacity, kMaxCapacityOfFriends);
}

// Made, not merely planned for later.
bool Applied(Game game, int from, int to) {
  const auto application = game.society().FindApplication(from, to);
  return application && application->date <= game.now;
}

// Applications dated later than now are left out. `who` picks the end of the application to list:
// `to` for those sent, `from` for those received.
std::vector<int> Made(Game game, const std::vector<Application>& applications,
                      int Application::* who) {
  std::vector<int> ids;
  for (const Application& application : applications) {
    if (application.date <= game.now) ids.push_back(application.*who);
  }
  return ids;
}

// What stands between the player and another against an application, or null.
const char* Obstacle(Game game, int user_id) {
  Society& society = game.society();
  const int me = game.world.player.id;
  // A block in either direction gets the same words, which are also those Apply uses for a player
  // who is not to be found by search, so the refusal does not tell which it was.
  if (Estranged(society, me, user_id)) return "そのプレイヤーには申請できません。";
  if (AreFriends(society, me, user_id)) return "すでに友だちです。";
  if (Applied(game, me, user_id)) return "すでに申請しています。";
  if (Applied(game, user_id, me)) return "そのプレイヤーから申請が届いています。";
  return nullptr;
}

// Refuses the player's own id and unknown ids. The result is the other player's World itself, not
// a copy, and callers change it.
World& OtherPlayer(Game game, int user_id) {
  Require(user_id != game.world.player.id, "自分自身は選べません。");
  World* world = game.others().Find(user_id);
  Require(world, kNoPlayer);
  return *world;
}

void ChangeFriendCount(Player& player, int by) { SetFriendCount(player, player.friend_num + by); }

FriendListData Row(Game game, const World& world, int list_type) {
  const Player& player = world.player;
  // A player without a comment of this type shows an empty one.
  const Comment* comment = Find(world.comments, &Comment::type, 2);
  return {.id = player.id,
          .name = player.name,
          .style_id = player.style_id,
          .knighthood = player.knighthood,
          .lv = player.lv,
          .friendship = FriendshipBetween(game.society(), player.id, game.world.player.id),
          .trans_num = player.trans_num,
          .list_type_id = list_type,
          .comment = comment ? comment->comment : "",
          .last_date = world.last_call};
}

// Visitors' plays count by the day, for every visitor together.
void StartTodaysPlays(Game game, World& home) {
  // One day is kept for the whole house, so the counts of all its monsters start again together. A
  // day later than today's also leaves them as they are.
  if (home.friend_play_day >= game.now.StartOfDay()) return;
  for (Monster& monster : home.monsters) monster.friend_play_limit = 0;
  home.friend_play_day = game.now.StartOfDay();
}

Guest FriendMonster(Game game, int monster_id) {
  // The owner's id leads a monster's id.
  const int owner = monster_id / kIdsPerAccount + 1;
  // Ids from 0 to kIdsPerAccount - 1 belong to account 1, the next kIdsPerAccount to account 2.
  // The player's own monster ends as null here and is refused like a stranger's.
  World* home = owner == game.world.player.id ? nullptr : game.others().Find(owner);
  Require(home && AreFriends(game.society(), owner, game.world.player.id),
          "友だちのモンスターにしかできません。");
  Monster* monster = Find(home->monsters, &Monster::user_monster_id, monster_id);
  Require(monster && monster->summon && !IsOut(*home, monster_id),
          "そのモンスターは見つかりません。");
  // Must come before the guest is handed out, or yesterday's plays would count against today's
  // limit.
  StartTodaysPlays(game, *home);
  return {*home, *monster};
}

// In both diaries, each leading to the other's house.
void NoteCare(Game game, const Guest& guest, const char* done, const char* received) {
  const Player& me = game.world.player;
  const Player& owner = guest.home.player;
  Note(game, DiaryType::kCare, owner.name + "の" + guest.monster.name + done, owner.id);
  // Note writes in the diary of the World it is given, so the owner's entry needs a Game with the
  // owner's World.
  Note({game.master, guest.home, game.now}, DiaryType::kCare,
       me.name + "が" + guest.monster.name + received, me.id);
}

}  // namespace

bool AreFriends(Society& society, int a, int b) { return society.FindFriendship(a, b).has_value(); }

// 0 stands for strangers as well as for a friendship that has not grown.
int FriendshipBetween(Society& society, int a, int b) {
  const auto found = society.FindFriendship(a, b);
  return found ? found->friendship : 0;
}

// The friendship belongs to the pair, so it is set on a copy and the host's own record stays as it
// was.
Player Host(Game game, const World& home) {
  Player host = home.player;
  host.friendship = FriendshipBetween(game.society(), host.id, game.world.player.id);
  return host;
}

bool Estranged(Society& society, int a, int b) {
  return society.Blocks(a, b) || society.Blocks(b, a);
}

// Adds only the difference to max_map, which keeps what it has from elsewhere: going from 4
// friends to 5 adds 1, from 5 to 4 takes 1, from 25 to 26 changes nothing. The old count is needed
// for this, so friend_num is set last.
void SetFriendCount(Player& player, int count) {
  player.max_map += CapacityOfFriends(count) - CapacityOfFriends(player.friend_num);
  player.friend_num = count;
}

std::vector<FriendListData> FriendList(Game game, ListType type) {
  Society& society = game.society();
  const int me = game.world.player.id;
  std::vector<int> ids;
  switch (type) {
    case ListType::kFriends:
      ids = society.FriendsOf(me);
      break;
    case ListType::kSent:
      ids = Made(game, society.ApplicationsFrom(me), &Application::to);
      break;
    case ListType::kReceived:
      ids = Made(game, society.ApplicationsTo(me), &Application::from);
      break;
    case ListType::kBlocked:
      ids = society.BlockedBy(me);
      break;
  }
  std::vector<FriendListData> rows;
  for (const int id : ids) {
    // An id whose World is not found is skipped, so there can be fewer rows than ids.
    if (const World* world = game.others().Find(id)) {
      rows.push_back(Row(game, *world, static_cast<int>(type)));
    }
  }
  return rows;
}

std::vector<FriendListData> SearchPlayer(Game game, int user_id) {
  const int me = game.world.player.id;
  // Each row offers an application, so none is found to whom one would be refused.
  if (user_id == me || Obstacle(game, user_id)) return {};
  const World* world = game.others().Find(user_id);
  // Someone who does not want to be found looks the same as someone who does not exist.
  if (!world || !world->setting.search_flg) return {};
  return {Row(game, *world, 0)};
}

void Apply(Game game, int user_id) {
  const World& other = OtherPlayer(game, user_id);
  Society& society = game.society();
  const Player& me = game.world.player;
  if (const char* obstacle = Obstacle(game, user_id)) throw Refusal(obstacle);
  // Only the search offers an application, and it finds nobody who does not want to be found.
  Require(other.setting.search_flg, "そのプレイヤーには申請できません。");
  Require(std::ssize(society.ApplicationsFrom(me.id)) < kMaxPendingApplications,
          "これ以上、申請できません。");
  // Room is checked on both sides here and again in Answer, as either list may fill up in between.
  Require(me.friend_num < me.max_friends, "友だちがいっぱいです。");
  Require(other.player.friend_num < other.player.max_friends,
          "そのプレイヤーの友だちがいっぱいです。");
  // One that the other has not made yet gives way to this.
  society.RemoveApplications(me.id, user_id);
  society.AddApplication({.from = me.id, .to = user_id, .date = game.now});
}

void Withdraw(Game game, int user_id) {
  // Looks in one direction only: an application from the other player has to be answered, not
  // withdrawn.
  Require(Applied(game, game.world.player.id, user_id), "その申請は見つかりません。");
  game.society().RemoveApplications(game.world.player.id, user_id);
}

// When either list is full the refusal comes before any change, so the application stays and can
// be accepted later. Declining just removes it.
void Answer(Game game, int user_id, bool accept) {
  Player& me = game.world.player;
  Require(Applied(game, user_id, me.id), "その申請は見つかりません。");
  World& other = OtherPlayer(game, user_id);
  Society& society = game.society();
  if (accept) {
    Require(me.friend_num < me.max_friends, "友だちがいっぱいです。");
    Require(other.player.friend_num < other.player.max_friends,
            "そのプレイヤーの友だちがいっぱいです。");
    // The smaller id goes first, so players 9 and 4 are entered as {4, 9} whichever of them
    // accepts.
    society.AddFriendship({std::min(me.id, user_id), std::max(me.id, user_id)});
    ChangeFriendCount(me, 1);
    ChangeFriendCount(other.player, 1);
  }
  society.RemoveApplications(me.id, user_id);
}

// Both checks come before the first change, so a refusal leaves the friendship and the two counts
// in step.
void EndFriendship(Game game, int user_id) {
  Player& me = game.world.player;
  Require(AreFriends(game.society(), me.id, user_id), "友だちではありません。");
  World& other = OtherPlayer(game, user_id);
  game.society().RemoveFriendship(me.id, user_id);
  ChangeFriendCount(me, -1);
  ChangeFriendCount(other.player, -1);
}

// Only a friend can be blocked: for others EndFriendship throws and no block is added.
void BlockFriend(Game game, int user_id) {
  EndFriendship(game, user_id);
  game.society().AddBlock({.by = game.world.player.id, .whom = user_id});
}

void Unblock(Game game, int user_id) {
  const int me = game.world.player.id;
  Require(game.society().RemoveBlock({.by = me, .whom = user_id}),
          "そのプレイヤーはブラックリストにいません。");
}

World& Visit(Game game, int user_id) {
  World& other = OtherPlayer(game, user_id);
  const int me = game.world.player.id;
  // Friends come in whatever the setting says; others need visit_flg and no block on either side.
  if (!AreFriends(game.society(), me, user_id)) {
    Require(other.setting.visit_flg && !Estranged(game.society(), me, user_id),
            "そのプレイヤーの家には訪問できません。");
  }
  // The caller gets the house with today's counts, even if nobody has been there yet today.
  StartTodaysPlays(game, other);
  Note({game.master, other, game.now}, DiaryType::kCare,
       game.world.player.name + "があそびに来ました", game.world.player.id);
  return other;
}

Guest FeedFriendMonster(Game game, int mst_item_id, int monster_id) {
  // The monster is checked before UseUp is called, so a wrong id is refused before any item is
  // touched. The meal comes from the visitor, while Nourish works in the owner's World.
  const Guest guest = FriendMonster(game, monster_id);
  const MstItem& meal = UseUp(game, mst_item_id, kMeals);
  Nourish({game.master, guest.home, game.now}, guest.monster, meal);
  NoteCare(game, guest, "にごはんをあげました", "にごはんをくれました");
  return guest;
}

Guest PlayWithFriendMonster(Game game, int monster_id) {
  const Guest guest = FriendMonster(game, monster_id);
  Monster& monster = guest.monster;
  // Passes the counter kept for visitors along with its own limit.
  Entertain({game.master, guest.home, game.now}, monster, monster.friend_play_limit,
            kPlaysWithFriendsADay);
  NoteCare(game, guest, "とあそびました", "とあそんでくれました");
  return guest;
}

int PendingApplications(Game game) {
  // Counts rows, not applications, so that the number agrees with the list that the player opens.
  return static_cast<int>(FriendList(game, ListType::kReceived).size());
}

}  // namespace sandbox
