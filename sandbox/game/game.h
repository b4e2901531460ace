#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sandbox/game/master.h"
#include "sandbox/game/society.h"
#include "sandbox/game/world.h"

namespace sandbox {

// One account at one moment: what every rule works on. A rule that is broken throws a Refusal.
struct Game {
  const Master& master;
  World& world;
  Date now;
  // The other players and what the account shares with them; null where a call has none.
  Neighbours* neighbours = nullptr;

  Neighbours& others() const {
    if (!neighbours) throw std::logic_error("a call without the other players");
    return *neighbours;
  }
  Society& society() const { return others().society(); }
};

// --- player.cpp

inline constexpr int kMaxNameLength = 8;

// For what a player types and others see: valid UTF-8 with no control character, no mark that
// turns the direction, no backslash and no emoji, and more than blanks and characters of no width.
bool IsFitText(const std::string& text);
int CharacterCount(const std::string& text);
// As the client counts them: one byte for ASCII and half-width katakana, two for the rest.
int ShiftJisBytes(const std::string& text);
inline bool IsFitName(const std::string& name) {
  return IsFitText(name) && CharacterCount(name) <= kMaxNameLength;
}

// Gives an account its character and what every new player starts with.
void MakeCharacter(Game game, const std::string& name, int style_id);
// Applies the time that has passed since the account's last call.
void CatchUp(Game game);
// The gains are empty when today's bonus has been taken. A bonus uses up a day of life.
Items TakeLoginBonus(Game game);
// Uses up the supports (0 for none), and returns the chance of success in ten-thousandths.
int OfferForReincarnation(Game game, int support_item_id, int support_monster_id);
void Reincarnate(Player& player, bool success);

// --- player_status.cpp

void RenamePlayer(Game game, const std::string& name);
void RecoverLife(Game game, int mst_item_id);
void RecoverSoul(Game game, int mst_item_id);
// `norm` counts from 1, in the order of the norm items.
void TiltNorm(Game game, int norm, int mst_item_id);

// --- options.cpp

// `type` is 1 for the comment shown to visitors, 2 for the one-word comment.
void SetComment(Game game, int type, const std::string& message);

// --- items.cpp

// These add to the account's holdings and to `gains`, which tells the client to do the same.
void GainItem(Game game, int mst_item_id, int num, Items& gains);
void GainFurniture(Game game, int mst_furniture_id, Items& gains, int level = 0);
// Gives back a piece that was taken, with its id.
void ReturnFurniture(Game game, Furniture piece, Items& gains);
int HeldCount(const World& world, int mst_item_id);
// The count must be held.
void TakeItem(Game game, int mst_item_id, int num);
// Takes one away; the item must be held and be of that sub-category.
const MstItem& UseUp(Game game, int mst_item_id, int subcategory);

inline constexpr int kReincarnationSupports = 3;
inline constexpr int kMonsterCards = 6;
inline constexpr int kMeals = 10;
inline constexpr int kExplorationSupports = 7;
inline constexpr int kWorkshopSupports = 16;

// --- house.cpp

struct Spot {
  int mst_furniture_id;
  int x;
  int y;
  int direction;
};
// Puts new pieces into the room, by default the first.
void Furnish(Game game, const std::vector<Spot>& spots, int room_id = 0);

// All seven, in the order of their ids.
std::vector<RoomFunction> RoomFunctions(Game game);

struct Rates {
  float stamina_a_minute;
  float mood_an_hour;
  float satiety_in_five_minutes;
  float mood_a_play;
};
Rates HouseRates(Game game);
// The most that the ranks of the summoned monsters may add up to, with the running boosts.
int MapCapacity(Game game);
// The most of one item that may be held.
int ItemCapacity(Game game);

// --- layout.cpp

Room& OwnRoom(Game game, int room_id);
// Takes the changed pieces (room 0 puts one back into storage) and the rooms' new looks.
void ChangeLayout(Game game, const std::vector<Furniture>& pieces, const std::vector<Room>& rooms);

// --- shop.cpp

enum class Currency { kZec, kVel, kMaouPoint };
inline constexpr int kShopStack = 1;
inline constexpr int kShopFurniture = 2;

// The counts of every entry bought, today's as of now.
std::vector<ShopCount> ShopCounts(Game game);
// VEL comes out of the free VEL first.
void Spend(Money& money, Currency currency, std::int64_t cost);
// Buys `sets` sets of the entry of that table (kShopStack or kShopFurniture), and returns what
// came; VEL is spent from the free VEL first.
Items BuyItems(Game game, Currency currency, int item_type, int mst_shop_id, int sets);
void SellStackItem(Game game, int mst_item_id, int num);
// Pieces that are not placed in a room.
void SellFurniture(Game game, const std::vector<int>& furniture_ids);

// --- rooms.cpp

inline constexpr int kMaxRooms = 30;
inline constexpr int kExtensionPermit = 1500000;

const Room& ExtendHouse(Game game, int mst_item_id, RoomPosition at);
void RenameRoom(Game game, int room_id, const std::string& name);
// 0 for none.
void SetRoomMaster(Game game, int room_id, int monster_id);
void BoostRoom(Game game, int mst_item_id);
// Ending one that has already ended is no error: the reply may have been lost.
void EndBoost(Game game, int mst_room_function_id);

// --- monsters.cpp

// The reference lasts until the next monster is added or removed. The species goes into the book.
Monster& AddMonster(Game game, int species_id, int rarity, int level = 1);
Monster& OwnMonster(Game game, int id);
// Brings stamina, mood and satiety up to now.
void SettleGauges(Game game, Monster& monster);
Monster& UseMonsterCard(Game game, int mst_item_id);
void Feed(Game game, Monster& monster, int mst_item_id);
// What a meal does, whoever gives it.
void Nourish(Game game, Monster& monster, const MstItem& meal);
void Play(Game game, Monster& monster);
// What a play does, whoever plays; `plays` counts today's plays, up to `most`.
void Entertain(Game game, Monster& monster, int& plays, int most);
// Asking for the state that a monster is already in is no error: the reply may have been lost.
void SetSummoned(Game game, Monster& monster, bool summoned);
void SetOnDuty(Game game, Monster& monster, bool on_duty);
void Release(Game game, int monster_id);

// --- collection.cpp

// Enters the monster's species into the account's book as this monster shows it, unless the book
// has it already. AddMonster does it for every monster that the account is given.
void Collect(World& world, const Monster& monster);
// By collection id, with every species that the account holds.
const std::vector<Monster>& ReadCollection(Game game);
// The numbers in the book, collected or not.
int CollectionSize(const Master& master);

// --- growth.cpp

inline constexpr int kRenamingCollar = 540000;
inline constexpr int kGrowthPointsALevel = 3;

// The first rename is free; each later one takes a renaming collar.
void Rename(Game game, Monster& monster, const std::string& name);
// HP, then strength, vitality, communication, dexterity, wariness, agility, mind and luck.
using GrowthPoints = std::array<int, 9>;
void AddGrowthPoints(Monster& monster, const GrowthPoints& points);
// Feeds experience items, and gives growth points for each level gained.
void AddExperience(Game game, Monster& monster, const std::vector<StackItem>& items);

// --- outings.cpp

bool IsOut(const World& world, int monster_id);
const Outing& StartExploration(Game game, Monster& monster, int mode, int place_id,
                               int support_item_id);
// Brings the monster home with what it found. Asking again for one that has ended gives the same.
Ended EndExploration(Game game, Monster& monster);

// A duration in minutes as the client works it out and shows it: in floats, rounded to a tenth
// with ties to even, then cut to a whole number.
int WholeMinutes(float minutes);
// Keeps the last few.
void Remember(World& world, const Ended& ended);
const Ended* FindEnded(const World& world, Activity activity, int id);

// --- workshop.cpp

inline constexpr int kMaxParallelJobs = 3;

struct JobOrder {
  RecipeType type = {};
  int recipe_item_id = 0;
  int recipe_id = 0;
  std::vector<int> bases;   // user furniture ids
  std::vector<int> pieces;  // user furniture ids
  int support_item_id = 0;
};
const Job& StartJob(Game game, const JobOrder& order);
// `succeeds` tells whether a chance in ten-thousandths comes true.
Ended EndJob(Game game, int job_id, const std::function<bool(int)>& succeeds);

// --- fusion.cpp

inline constexpr int kFusionSupports = 9;
// The ZEC that a treatment costs for each rank and level of the monster treated.
inline constexpr int kMedicalExpense = 100;

std::int64_t TreatmentCost(const Monster& monster);
// Fuses the partner into the base, and uses it up with the support item (0 for none), whatever
// the outcome. `succeeds` tells whether a chance in ten-thousandths comes true.
bool Fuse(Game game, int base_id, int partner_id, int support_item_id,
          const std::function<bool(int)>& succeeds);
// Heals a seriously injured monster with the magic power of the donors, who are used up.
void TreatSeriousInjury(Game game, int base_id, const std::vector<int>& donor_ids);
void TreatLightInjuries(Game game, const std::vector<int>& ids);

// --- quests.cpp

inline constexpr int kLastTutorialQuest = 5;

bool InTutorial(const World& world);
// Drops the quests whose time is up, unless a reward is still owed.
void CloseQuests(Game game);
// Lists the quests on offer that are not listed, which also renews daily and weekly ones.
void OpenQuests(Game game);
Quest& AcceptQuest(Game game, int id, int mst_quest_id);
Quest& CancelQuest(Game game, int id, int mst_quest_id);
// Counts one deed towards every accepted quest that asks for it.
void CountDeed(Game game, Mission mission);
// The goal has been reached, and the rewards wait for the next check.
bool AwaitsReward(const Quest& quest);

struct Rewards {
  Money money;  // the new total
  Items items;
  int capacity = 0;
};
// None, and the quest still waits, while the balances cannot hold the money that it pays.
std::optional<Rewards> CompleteQuest(Game game, Quest& quest);

// --- others.cpp

// Makes the players that the sandbox plays, once for the database.
void SeedOthers(const Master& master, Neighbours& neighbours, Date now);
// Gives the account its friends, applications, blacklist and mail among them, once.
void MeetOthers(Game game);
// What the others do on the clock, brought up to now: an accept, an application, chat lines.
void Tick(Game game);

// --- friends.cpp

enum class ListType { kFriends = 1, kSent = 2, kReceived = 3, kBlocked = 4 };

struct FriendListData {
  int id = 0;
  std::string name;
  int style_id = 0;
  int knighthood = 0;
  int lv = 0;
  int friendship = 0;
  int trans_num = 0;
  int list_type_id = 0;
  std::string comment;
  Date last_date;

  void Fields(auto& field) {
    field("id", id);
    field("name", name);
    field("style_id", style_id);
    field("knighthood", knighthood);
    field("lv", lv);
    field("friendship", friendship);
    field("trans_num", trans_num);
    field("list_type_id", list_type_id);
    field("comment", comment);
    field("last_date", last_date);
  }
};

inline constexpr int kMaxPendingApplications = 10;

bool AreFriends(Society& society, int a, int b);
// What the two have built together; 0 for strangers.
int FriendshipBetween(Society& society, int a, int b);
// The visited player's record as the visitor sees it, with the friendship between the two.
Player Host(Game game, const World& home);
// Whether either has blacklisted the other.
bool Estranged(Society& society, int a, int b);
// Sets the count and keeps the friends' share of the capacity in `max_map`.
void SetFriendCount(Player& player, int count);
std::vector<FriendListData> FriendList(Game game, ListType type);
// The player of that id when the search may find it and an application to them would not be
// refused for what stands between the two, else none.
std::vector<FriendListData> SearchPlayer(Game game, int user_id);
void Apply(Game game, int user_id);
void Withdraw(Game game, int user_id);
void Answer(Game game, int user_id, bool accept);
void EndFriendship(Game game, int user_id);
void BlockFriend(Game game, int user_id);
void Unblock(Game game, int user_id);
// The house that the player may visit.
World& Visit(Game game, int user_id);
// A friend's monster that is at home, and the world it lives in.
struct Guest {
  World& home;
  Monster& monster;
};
Guest FeedFriendMonster(Game game, int mst_item_id, int monster_id);
Guest PlayWithFriendMonster(Game game, int monster_id);
int PendingApplications(Game game);

// --- chat.cpp

struct ChatLog {
  std::int64_t user_id = 0;
  std::string name;
  int style_id = 0;
  std::string text;
  Date created_at;
  bool my_flg = false;

  void Fields(auto& field) {
    field("user_id", user_id);
    field("name", name);
    field("style_id", style_id);
    field("text", text);
    field("created_at", created_at);
    field("my_flg", my_flg);
  }
};

struct ChatData {
  std::vector<ChatLog> logs;
  std::string request_time;  // the cursor: the id of the last line that the player has

  void Fields(auto& field) {
    field("logs", logs);
    field("request_time", request_time);
  }
};

inline constexpr int kChatBytes = 60;

// The lines of the channel after the cursor, oldest first; an empty cursor gives the latest.
ChatData ReadChat(Game game, int channel, const std::string& cursor);
void WriteChat(Game game, int channel, const std::string& text);

// --- post.cpp

std::vector<Mail> Inbox(Game game);
// Under the recipient's name.
std::vector<Mail> SentMail(Game game);
std::vector<Mail> ReceivedMail(Game game, int post_category_id);
// Receives what fits; a mail whose item would pass the capacity stays in the inbox.
Items ReceiveMail(Game game, const std::vector<int>& mail_ids);
void DiscardMail(Game game, int mail_id);
void SendStackItem(Game game, int user_id, const std::string& message, int mst_item_id, int num);
void SendFurniture(Game game, int user_id, const std::string& message,
                   const std::vector<int>& furniture_ids);
void SendZec(Game game, int user_id, const std::string& message, int zec);

// --- gacha.cpp

// How a play is paid: free, with paid VEL only, with any VEL (the free first), with an item.
enum class GachaPlayType { kFree = 0, kPaidVel = 1, kAnyVel = 2, kItem = 3 };
enum class PrizeType { kMonster = 0, kStackItem = 1, kFurniture = 2 };
inline constexpr int kSummonTicket = 20800;

struct GachaPlayData {
  int mst_gacha_id = 0;
  GachaPlayType type = {};
  int mst_item_id = 0;
  int use_value = 0;
  int play_count = 0;

  void Fields(auto& field) {
    field("mst_gacha_id", mst_gacha_id);
    field("type", type);
    field("mst_item_id", mst_item_id);
    field("use_value", use_value);
    field("play_count", play_count);
  }
};

// A monster prize names its species and rarity; an item prize its item, level and count.
struct GachaLineUpData {
  int id = 0;
  PrizeType type = {};
  int monster_rarity = 0;
  int monster_collection_id = 0;
  int monster_species_id = 0;
  int item_id = 0;
  int item_level = 0;
  int num = 0;

  void Fields(auto& field) {
    field("id", id);
    field("type", type);
    field("monster_rarity", monster_rarity);
    field("monster_collection_id", monster_collection_id);
    field("monster_species_id", monster_species_id);
    field("item_id", item_id);
    field("item_level", item_level);
    field("num", num);
  }
};

struct BoxGachaLineUpData : GachaLineUpData {
  int stock_num = 0;
  int max_num = 0;

  void Fields(auto& field) {
    GachaLineUpData::Fields(field);
    field("stock_num", stock_num);
    field("max_num", max_num);
  }
};

// A gacha as the player can play it now. An endless one's end is no date, the empty text.
struct GachaData {
  int mst_gacha_group_id = 0;
  int type = 0;  // 1 for a box
  std::vector<GachaPlayData> gacha_play_data;
  bool line_up_flg = true;
  Date start_time;
  Date end_time;
  std::vector<BoxGachaLineUpData> box_gacha_line_up;

  void Fields(auto& field) {
    field("mst_gacha_group_id", mst_gacha_group_id);
    field("type", type);
    field("gacha_play_data", gacha_play_data);
    field("line_up_flg", line_up_flg);
    field("start_time", start_time);
    field("end_time", end_time);
    field("box_gacha_line_up", box_gacha_line_up);
  }
};

// In ten-thousandths.
struct GachaRate {
  int rarity = 0;
  int rate = 0;

  void Fields(auto& field) {
    field("rarity", rarity);
    field("rate", rate);
  }
};

struct GachaRateData {
  std::vector<GachaRate> gacha_rate;  // none for a box
  std::vector<GachaLineUpData> gacha_line_up;

  void Fields(auto& field) {
    field("gacha_rate", gacha_rate);
    field("gacha_line_up", gacha_line_up);
  }
};

// What one draw gave: one prize, in the part of its kind; the other part is empty.
struct GachaResultData {
  int id = 0;
  Items item_data;
  std::vector<Monster> monster_data;

  void Fields(auto& field) {
    field("id", id);
    field("item_data", item_data);
    field("monster_data", monster_data);
  }
};

// The gachas on offer now, or only that group (0 for all); a group that is over is not listed.
std::vector<GachaData> Gachas(Game game, int mst_gacha_group_id = 0);
GachaRateData GachaLineUp(Game game, int mst_gacha_group_id);
// Pays for the play and draws its prizes. `roll` tells whether a chance in ten-thousandths comes
// true.
std::vector<GachaResultData> PlayGacha(Game game, int mst_gacha_id,
                                       const std::function<bool(int)>& roll);
// The group of a play option, 0 for none.
int PlayedGroup(int mst_gacha_id);
// Fills the box's stock again.
void RefillBox(Game game, int mst_gacha_group_id);

// --- diary.cpp

enum class DiaryType { kExpedition = 1, kMischief, kEncroachment, kWorkshop, kCare };
inline constexpr int kDiaryDays = 7;
inline constexpr int kMostDiaryEntries = 500;

// Notes a deed in the account's diary; `uid` is the other player that it concerns, whose house
// the entry leads to.
void Note(Game game, DiaryType type, const std::string& title, int uid = 0);
// What the friends did to the account's house since the last look, on the clock.
void NoteFriendsDeeds(Game game);
// The entries of that day, 0 for today, the newest first. Looking at today marks them seen.
std::vector<DiaryData> Diary(Game game, int days_ago);

// --- receipts.cpp

// What the store's receipts are checked against.
struct StoreTrust {
  std::string public_key;  // Base64 of the store's RSA public key in DER
  std::string payload_pepper;
};

// The orders of the store that have been credited, of every account. It writes within the
// transaction of the call, so that an order is on record exactly when its money is.
class OrderLedger {
 public:
  virtual ~OrderLedger() = default;
  // The account that an order was credited to.
  virtual std::optional<int> CreditedTo(const std::string& order_id) = 0;
  virtual void Credit(const std::string& order_id, int user_id) = 0;
};

struct Receipt {
  int mst_product_id = 0;
  std::string signed_data;  // the store's JSON, byte for byte as it was signed
  std::string signature;    // Base64
};

// What the store puts into a purchase to tie it to the player: hex SHA-256 of the hex SHA-256 of
// the pepper followed by the player's id.
std::string DeveloperPayload(const std::string& pepper, int player_id);
// Credits the VEL of a paid purchase once. The same account sending an order again gets nothing
// more and no refusal, since its last reply may have been lost.
void CreditReceipt(Game game, const StoreTrust& trust, OrderLedger& ledger, const Receipt& receipt);

}  // namespace sandbox
