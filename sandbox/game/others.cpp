/*
 * Fills the world with a fixed cast of other players and keeps them a little alive during play.
 * SeedOthers builds their houses and the opening chat once, MeetOthers ties a player to them once,
 * and Tick calls it first, then clears mail that is due, lets one of the cast accept applications
 * and brings the chat up to the present. Tables and stored players are linked by position alone:
 * row i of kSeeds is element i of Others(), so the two must keep the same order.
 */
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "sandbox/game/game.h"
#include "sandbox/game/presets.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

// What each of the others is to a player who meets them.
enum class Bond {
  kFriend,
  kApplicant,  // has applied to the player
  kApplied,    // the player has applied to them
  kBlocked,    // on the player's blacklist
  // MeetOthers records nothing for this one or for kAccepter, which acts only in Tick.
  kStranger,
  kAccepter,       // a stranger who accepts an application a little later
  kLateApplicant,  // a stranger who applies some minutes into play
};

// One row of the cast. kChat, kMail and kChatter name rows by index, so a row put in the middle
// changes whom they mean.
struct Seed {
  const char* name;
  int style_id;
  int knighthood;
  int lv;
  int trans_num;
  std::int64_t away;  // since the last login; negative for one in the future
  const char* comment;
  Bond bond;
  // Read only for kFriend.
  int friendship = 0;
  bool visits = true;
  bool searchable = true;
};

constexpr std::int64_t kMinute = Date::kMinute;
constexpr std::int64_t kHour = Date::kHour;
constexpr std::int64_t kDay = Date::kDay;

// Their names sort differently by kana, and some hold tags, which are text like any other.
constexpr Seed kSeeds[] = {
    {"さくら", 1, 1, 12, 2, 20, "よろしくね！", Bond::kFriend, 120},
    {"サクラ", 2, 0, 5, 1, 3 * kMinute, "まいにちログイン中", Bond::kFriend, 80},
    {"<size=80>X", 3, 2, 20, 3, 20 * kMinute, "<color=#FF0000>赤い</color>ひとこと", Bond::kFriend,
     300},
    {"あおい", 1, 3, 8, 4, 3 * kHour, "のんびりやってます", Bond::kFriend, 45},
    {"Kuro", 2, 4, 30, 6, 2 * kDay, "夜型です", Bond::kFriend, 999},
    {"魔王軍のしたっぱ", 3, 1, 3, 2, -3 * kHour, "未来から来ました", Bond::kFriend, 10},
    {"ぬこ", 1, 0, 1, 1, 5 * kDay, "", Bond::kFriend, 0},
    {"Alice", 2, 5, 25, 8, 40 * kMinute, "Hello!", Bond::kFriend, 500},
    {"もふもふ", 3, 2, 15, 3, 10 * kHour, "もふもふ大好き", Bond::kFriend, 60, false},
    {"ゆうき", 1, 1, 9, 2, 30, "がんばります", Bond::kFriend, 150},
    {"アオイ", 2, 3, 18, 5, kDay + kHour, "", Bond::kFriend, 75},
    {"蒼", 3, 2, 11, 3, 2 * kMinute, "そら", Bond::kFriend, 33},
    {"たけし", 1, 0, 2, 1, 10 * kMinute, "友だち募集中！", Bond::kApplicant},
    {"ミカン", 2, 1, 6, 2, 4 * kHour, "みかん好き", Bond::kApplicant},
    {"zzz", 3, 0, 1, 1, 7 * kDay, "", Bond::kApplicant, 0, true, false},
    {"はるか", 1, 2, 14, 3, kHour + 10 * kMinute, "", Bond::kApplied},
    {"ひかり", 2, 3, 22, 4, 90, "すぐ承認します", Bond::kAccepter},
    {"いじわる", 3, 1, 7, 2, 2 * kHour, "", Bond::kBlocked},
    {"ならず者", 1, 0, 4, 1, 3 * kDay, "", Bond::kBlocked},
    {"つむぎ", 2, 2, 13, 3, 6 * kMinute, "", Bond::kLateApplicant},
    {"ひみつ", 3, 1, 10, 2, 30 * kMinute, "", Bond::kStranger, 0, false, false},
    {"のぞみ", 1, 4, 27, 7, 15 * kMinute, "あそびに来てね", Bond::kStranger},
};

// The one who writes in the chat now and then, and how often.
constexpr int kChatter = 1;
constexpr std::int64_t kChatEvery = 3 * kMinute;
constexpr const char* kChatterLines[] = {
    "こんにちは！",
    "今日もおせわがんばろう",
    "ごはんあげてきた",
    "だれかあそびに来て〜",
    "<color=#00FF00>みどり</color>いろ？",
    "おやすみなさい",
};
// Counted from the application's own date, not from the Tick that first sees it.
constexpr std::int64_t kAcceptAfter = 2 * kMinute;
constexpr std::int64_t kLateApplicationAfter = 5 * kMinute;

struct SeedLine {
  int seed;
  int channel;
  const char* text;
};
// Oldest first. SeedOthers spaces the lines five minutes apart, so these eight are dated 40, 35
// and so on down to 5 minutes before the seeding.
constexpr SeedLine kChat[] = {
    {0, kChannelAll, "はじめまして！"},
    {7, kChannelAll, "Hello, everyone."},
    {2, kChannelAll, "<size=80>おおきい</size>？"},
    {21, kChannelAll, "だれか友だちになってください"},
    {3, kChannelAll, "ヒノコドラがかわいい"},
    {0, kChannelFriends, "友だちチャットだよ"},
    {4, kChannelFriends, "あとで家に行くね"},
    {2, kChannelFriends, "<color=#FF0000>あか</color>"},
};

// Whom a seeded mail is from: one of the friends by its seed, or the game.
constexpr int kFromGame = -1;
constexpr int kFromDemonLord = -2;

// A mail of furniture holds one piece. Each is sent two hours before the one above it, unless it
// says when.
struct SeedMail {
  // Zero or more is an index into kSeeds; the negative values have no player behind them and are
  // sent with player id 0.
  int from;
  int post_category_id;
  const char* mes;
  int mst_item_id = 0;
  int num = 0;
  int mst_furniture_item_id = 0;
  int furniture_item_lv = 0;
  int zec = 0;
  int free_vel = 0;
  int maou_point = 0;
  // Zero leaves the mail in its regular two-hour slot.
  std::int64_t sent_ago = 0;
};
constexpr int kUnknownItem = 999900;
constexpr SeedMail kMail[] = {
    {kFromDemonLord, 2, "いつもありがとう。", 500000, 5},
    {kFromDemonLord, 2, "家具をどうぞ。", 0, 1, 40019},
    {kFromDemonLord, 2, "おこづかいです。", 0, 0, 0, 0, 3000},
    {kFromDemonLord, 2, "VELのおくりもの。", 0, 0, 0, 0, 0, 10},
    {kFromDemonLord, 2, "魔ポイントです。", 0, 0, 0, 0, 0, 0, 50},
    {kFromGame, 3, "メンテナンスのおしらせです。"},
    {0, kOrdinaryMail, "おすそわけ！", 500100, 2},
    {1, kOrdinaryMail, "いすをあげるね", 0, 1, 40007, 1},
    {2, kOrdinaryMail, "<color=#FF0000>だいじに</color>つかってね", 0, 0, 0, 0, 500},
    // About to go.
    {3, kOrdinaryMail, "もうすぐ期限だよ", 510000, 1, 0, 0, 0, 0, 0, kMailKeptFor - 40 * kMinute},
    {kFromDemonLord, 2, "ふしぎな贈り物。", kUnknownItem, 1},
    {4, kOrdinaryMail, "こんど遊びに行くね"},
    {kFromDemonLord, 2, "ごちそうです。", 500300, 3},
    {7, kOrdinaryMail, "Present for you", 0, 1, 40011},
    {kFromDemonLord, 2, "ボーナスです。", 0, 0, 0, 0, 1000},
};

// Goes through the steps of a real player's start, then writes the seed over the result.
// MakeCharacter checks only the placeholder name; the seed's own is set directly afterwards.
void BuildHouse(Game game, const Seed& seed, int index) {
  World& world = game.world;
  // SeedOthers passes a Game without neighbours, so MakeCharacter does not go on to MeetOthers
  // while the cast is still being built.
  MakeCharacter(game, "ななし", seed.style_id);
  SkipTutorial(game);
  Player& player = world.player;
  player.name = seed.name;
  player.knighthood = seed.knighthood;
  player.lv = seed.lv;
  player.trans_num = seed.trans_num;
  world.comments[0].comment = std::string(seed.name) + "の家へようこそ！";
  world.comments[1].comment = seed.comment;
  world.setting = {.search_flg = seed.searchable, .visit_flg = seed.visits};
  // Must follow MakeCharacter, whose CatchUp moves last_call up to now. An away of 20 gives a
  // login 20 seconds ago, one of -3 hours a login three hours ahead.
  world.last_call = game.now + -seed.away;
  // Adds two to four monsters that vary by index without any randomness. Index 4 gets three:
  // species 5, 6 and 7 with rarities 5, 1 and 2.
  for (int i = 0; i < 2 + index % 3; ++i) {
    AddMonster(game, (index + i) % 8 + 1, (index + i) % 5 + 1, 3 + (index * 7 + i) % 20);
  }
  // Covers the monster from the starting house as well as those added above.
  for (Monster& monster : world.monsters) monster.summon = true;
  // Beside the starting pieces, as the settled player's room has them.
  constexpr Spot kExtras[] = {{40019, 0, 7, 0}, {40010, 6, 0, 0}, {40022, 5, 0, 0}};
  Furnish(game, {{40012, 3, 1, 0}, {40006, 4, 2, 0}, {40007, 6, 2, 0}, kExtras[index % 3]});
}

// Does nothing if either list is full, so neither count passes its maximum. Otherwise the
// friendship and both counts change together.
void Befriend(Game game, World& other, int friendship) {
  Player& me = game.world.player;
  if (me.friend_num >= me.max_friends || other.player.friend_num >= other.player.max_friends) {
    return;
  }
  // The smaller id goes first, so a pair is stored in one form whichever of the two is the player.
  game.society().AddFriendship(
      {std::min(me.id, other.player.id), std::max(me.id, other.player.id), friendship});
  SetFriendCount(me, me.friend_num + 1);
  SetFriendCount(other.player, other.player.friend_num + 1);
}

void SendSeededMail(Game game) {
  Society& society = game.society();
  const std::vector<int> others = society.Others();
  std::int64_t ago = 0;
  for (const SeedMail& seed : kMail) {
    // Grows even for a mail with its own sent_ago, which thus still uses up a slot: the ninth is
    // dated 18 hours back, the tenth by its own value, the eleventh 22 hours back.
    ago += 2 * kHour;
    const World* sender = seed.from >= 0 ? game.others().Find(others.at(seed.from)) : nullptr;
    // With a sent_ago of kMailKeptFor less 40 minutes, limit_date below comes out 40 minutes from
    // now.
    const Date sent = game.now + -(seed.sent_ago ? seed.sent_ago : ago);
    society.AddMail({.post_category_id = seed.post_category_id,
                     .mst_furniture_item_id = seed.mst_furniture_item_id,
                     .furniture_item_lv = seed.furniture_item_lv,
                     .mst_item_id = seed.mst_item_id,
                     .num = seed.num,
                     .zec = seed.zec,
                     .free_vel = seed.free_vel,
                     .maou_point = seed.maou_point,
                     .mes = seed.mes,
                     .name = sender                   ? sender->player.name
                             : seed.from == kFromGame ? "運営チーム"
                                                      : "魔王さま",
                     .date = sent,
                     .limit_date = sent + kMailKeptFor,
                     .to = game.world.player.id,
                     .to_name = game.world.player.name,
                     .from = sender ? sender->player.id : 0});
  }
}

}  // namespace

// Leaves an existing cast untouched, so each player's first meeting can call it and all share one
// cast.
void SeedOthers(const Master& master, Neighbours& neighbours, Date now) {
  Society& society = neighbours.society();
  if (!society.Others().empty()) return;
  std::vector<int> others;
  for (int i = 0; i < std::ssize(kSeeds); ++i) {
    const int id = neighbours.AddPlayer();
    BuildHouse({master, *neighbours.Find(id), now}, kSeeds[i], i);
    // MeetOthers and Tick rely on Others() giving the ids back in this order.
    society.AddOther(id);
    others.push_back(id);
  }
  std::int64_t ago = std::ssize(kChat) * 5 * kMinute;
  for (const SeedLine& line : kChat) {
    society.AddChatLine({.channel = line.channel,
                         .user_id = others.at(line.seed),
                         .text = line.text,
                         .created_at = now + -ago});
    ago -= 5 * kMinute;
  }
  // Starts the chatter's clock at the seeding, so the first new line is due three minutes later
  // and none is added for the hour before.
  society.SetLastChatter(now);
}

// Takes effect once for each player: HasMet turns later calls away, so bonds and mail that the
// player has since changed are not made anew.
void MeetOthers(Game game) {
  Society& society = game.society();
  const int me = game.world.player.id;
  if (society.HasMet(me)) return;
  SeedOthers(game.master, game.others(), game.now);
  const std::vector<int> others = society.Others();
  // One of the cast is not bound to the cast, and leaves here without being marked as met.
  if (std::ranges::count(others, me) > 0) return;
  society.Meet(me);
  for (int i = 0; i < std::ssize(kSeeds); ++i) {
    const int id = others.at(i);
    World* other = game.others().Find(id);
    if (!other) continue;
    switch (kSeeds[i].bond) {
      case Bond::kFriend:
        Befriend(game, *other, kSeeds[i].friendship);
        break;
      case Bond::kApplicant:
        society.AddApplication({.from = id, .to = me, .date = game.now + -kHour});
        break;
      case Bond::kApplied:
        // Stays unanswered by Tick, which accepts only on behalf of kAccepter.
        society.AddApplication({.from = me, .to = id, .date = game.now + -2 * kHour});
        break;
      case Bond::kBlocked:
        society.AddBlock({.by = me, .whom = id});
        break;
      case Bond::kLateApplicant:
        // Made later: until then it counts for nothing.
        society.AddApplication({.from = id, .to = me, .date = game.now + kLateApplicationAfter});
        break;
      case Bond::kStranger:
      case Bond::kAccepter:
        break;
    }
  }
  SendSeededMail(game);
}

// Catches up on what fell due since the last call, judged by stored dates, so it may be called at
// any interval.
void Tick(Game game) {
  MeetOthers(game);
  Society& society = game.society();
  society.RemoveMailDueBy(game.now);
  const std::vector<int> others = society.Others();
  // The steps below find players by their row in kSeeds, which would point at the wrong ones if
  // the stored cast had another size.
  if (others.size() != std::size(kSeeds)) return;

  for (int seed = 0; seed < std::ssize(kSeeds); ++seed) {
    if (kSeeds[seed].bond != Bond::kAccepter) continue;
    World* accepter = game.others().Find(others.at(seed));
    if (!accepter) continue;
    // Answer acts for the owner of the Game it gets, so this one holds the accepter's world with
    // the same clock and neighbours.
    const Game own{game.master, *accepter, game.now, game.neighbours};
    // Collected first, so that no answer is given while the applications are being walked. One
    // dated 12:00 is due in the first Tick from 12:02 on.
    std::vector<int> due;
    for (const Application& application : society.ApplicationsTo(accepter->player.id)) {
      if (application.date + kAcceptAfter <= game.now) due.push_back(application.from);
    }
    for (const int from : due) {
      try {
        Answer(own, from, true);
      } catch (const Refusal&) {
        // A full list waits for room.
      }
    }
  }

  // A long absence hears only the last hour of it.
  const Date last = society.LastChatter();
  Date said = std::max(last, game.now + -kHour);
  // If the last line was 7 minutes ago, this adds lines dated 4 minutes and 1 minute ago. At most
  // 20 fit into the hour.
  while (said + kChatEvery <= game.now) {
    said = said + kChatEvery;
    // Rises by one with each line, as lines are exactly kChatEvery apart. At 1800 seconds turn is
    // 10: channel 0 and text 4. With six texts and two channels, a text keeps to one channel.
    const auto turn = said.seconds / kChatEvery;
    society.AddChatLine({.channel = static_cast<int>(turn % 2),
                         .user_id = others.at(kChatter),
                         .text = kChatterLines[turn % std::ssize(kChatterLines)],
                         .created_at = said});
  }
  // Stores the date of the last line rather than now, so the minutes left over count towards the
  // next one.
  if (said != last) society.SetLastChatter(said);
  NoteFriendsDeeds(game);
}

}  // namespace sandbox
