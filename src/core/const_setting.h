#pragma once

// The game's fixed numbers, display tables and enumerations. The values of the enumerations and
// ids are those of the server protocol and the master data.
namespace dovra::ConstSetting {

inline constexpr int DEF_FPS = 30;
inline constexpr int DEF_UNIT_NUM = 48;    // one lattice unit of a room, in drawing units
inline constexpr int DEF_SARCH_MAX = 100;  // limit of a route search
inline constexpr int DEF_ROOM_NODE_MAX_X = 11;
inline constexpr int DEF_ROOM_NODE_MAX_Y = 11;
inline constexpr int DEF_ROOM_NODE_MAX_Z = 3;
inline constexpr int DEF_ROOM_MAX_X = 9;
inline constexpr int DEF_ROOM_MAX_Y = 9;
inline constexpr int DEF_ROOM_SUMMON_CAPACITY = 10;
inline constexpr int MaxRoomExpansion = 30;
inline constexpr int RecoverLifeLimit = 5;
inline constexpr int RecoverSoulLimit = 25;
inline constexpr int MaxPostSendNum = 99;
inline constexpr int RoomBoostValHealStamina = 1000;
inline constexpr int RoomBoostValLightenMood = -1000;
inline constexpr int RoomBoostValLightenSatiety = -1000;
inline constexpr int RoomBoostValHealMood = 1000;
inline constexpr int RoomBoostValItemCapacity = 20;  // the views show RoomBoostValues instead
inline constexpr int RoomBoostValExtensionCapacity = 0;
inline constexpr int RoomBoostValBoostCapacity = 5;
inline constexpr int TutorialPutFurnitureItemID = 40001;
inline constexpr int QuestMaxAcceptNum = 5;

// A record field of one of these types holds whatever number arrived, named here or not.
enum class Direction { LeftDown, LeftUp, RightUp, RightDown };
enum class ExplorationType { NoPlace, Nomal, Battle, Erosion, Tutorial };
enum class CommentType { Visit = 1, OneWord };
enum class ItemType { Unknown, Stack, Furniture };
enum class MonsterColorIndex { Red, Green, Blue };
enum class MonsterCondition { Normal, SlightInjury, SevereInjury };
enum class GachaType { Nomal, Box };
enum class GachaPlayType { Free, TollVelOnly, AllVell, Item };
enum class GachaLineUpType { Monster, StackItem, FurnitureItem };
enum class FriendListType { Friend = 1, Apply, Approval, Brack };
enum class RecipeType { All, Make, Strengthen, Disintegrate };
enum class MaterialType { Base, Material };
enum class QuestStatus { Unaccepted, Accept, Complete };
enum class QuestType { Normal, Daily, Weekly, Limit };
enum class QuestRewardsType { Non, StackItem, FurnitureItem, Zec, MaouPoint, FreeVel, mAp };

// The master data's ids that the code knows by name. They are plain ints like every other id.

namespace StackItemCategory {
inline constexpr int Furniture = 4;
}

namespace StackItemSubCategory {
inline constexpr int TranceSupport = 3;
inline constexpr int ExplorationSupport = 7;
inline constexpr int FusionSupport = 9;
inline constexpr int Meal = 10;
inline constexpr int Blueprint = 13;
inline constexpr int WorkShopSupport = 16;
inline constexpr int BackGround = 18;
inline constexpr int Wall = 19;
inline constexpr int Floor = 20;
inline constexpr int Demolitionprint = 22;
inline constexpr int Furniture = 26;
}  // namespace StackItemSubCategory

namespace FurnitureItemSubCategory {
inline constexpr int Breaker = 1;
inline constexpr int Post = 2;
inline constexpr int Bed = 3;
inline constexpr int Chest = 4;
inline constexpr int Storage = 7;
inline constexpr int Door = 99;
inline constexpr int Stairs = 999;
}  // namespace FurnitureItemSubCategory

namespace MonsterSpeciesID {
inline constexpr int Bushido = 5;
inline constexpr int Exe = 9;
}  // namespace MonsterSpeciesID

namespace MonsterColorID {
inline constexpr int Red = 1;
inline constexpr int Green = 2;
inline constexpr int Blue = 3;
}  // namespace MonsterColorID

namespace RoomFunction {
inline constexpr int NoFunction = 0;
inline constexpr int HealStamina = 1;
inline constexpr int LightenMood = 2;
inline constexpr int LightenSatiety = 3;
inline constexpr int HealMood = 4;
inline constexpr int ItemCapacity = 5;
inline constexpr int ExtensionCapacity = 6;
inline constexpr int BoostCapacity = 7;
}  // namespace RoomFunction

namespace StackItemFunctionID {
inline constexpr int MonsterAddExp = 107;
inline constexpr int MonsterTargetExp = 108;
inline constexpr int ExplorationReturn = 111;
inline constexpr int ExplorationPickUp = 112;
inline constexpr int ExplorationShortening = 113;
inline constexpr int MakeRecipe = 200;
inline constexpr int StrengthenRecipe = 201;
inline constexpr int DisintegrateRecipe = 202;
inline constexpr int RecipeDisappear = 203;
inline constexpr int TimeSavingWorkShop = 204;
inline constexpr int MakeMaterialBreakBrock = 210;
inline constexpr int StrengthenMaterialBreakBrock = 230;
inline constexpr int StrengthenBaseBreakBrock = 231;
inline constexpr int BoostHealStamina = 300;
inline constexpr int BoostLightenMood = 301;
inline constexpr int BoostLightenSatiety = 302;
inline constexpr int BoostHealMood = 303;
inline constexpr int BoostItemPossesion = 304;
inline constexpr int ActivatBreaker = 305;
inline constexpr int BoostMonsterCapacity = 306;
inline constexpr int SetFloor = 309;
inline constexpr int SetWall = 310;
inline constexpr int SetBackGround = 311;
inline constexpr int SummonMonster = 604;
}  // namespace StackItemFunctionID

namespace StackItemID {
inline constexpr int PlayerRecoverLife = 10000;
inline constexpr int PlayerRecoverSoul = 10100;
inline constexpr int PlayerImmediateTranc = 0;  // no item stands behind it
inline constexpr int PlayerRename = 20000;
inline constexpr int PlayerChangeStyle = 20100;
inline constexpr int PlayerAddParamAdventure = 20200;
inline constexpr int PlayerAddParamSafety = 20300;
inline constexpr int PlayerAddParamReckless = 20400;
inline constexpr int PlayerAddParamCareful = 20500;
inline constexpr int PlayerAddParamPunctual = 20600;
inline constexpr int PlayerAddParamSketchy = 20700;
inline constexpr int MonsterRename = 540000;
inline constexpr int RoomExpansion = 1500000;
}  // namespace StackItemID

namespace FurnitureItemID {
inline constexpr int DefaultBraker = 10000;
}

// A table that may be indexed with a number or an enumeration straight from the server: an index
// outside it gives `fallback`.
template <class T, int N>
struct Table {
  T entries[N];
  T fallback;

  static constexpr int size() { return N; }
  constexpr T operator[](auto index) const {
    const int i = static_cast<int>(index);
    return i >= 0 && i < N ? entries[i] : fallback;
  }
};

template <int N>
using TextTable = Table<const char*, N>;

// By rarity - 1.
inline constexpr TextTable<5> RarityStrings{{"C", "UC", "R", "SR", "UR"}, ""};
inline constexpr TextTable<5> RarityColors{{"FFFFFF", "33ccff", "33ff00", "ff0000", "ffcc00"},
                                           "FFFFFF"};
// By MonsterColorIndex.
inline constexpr TextTable<3> MonsterColorStrings{{"赤", "緑", "青"}, ""};
// By MonsterCondition.
inline constexpr TextTable<3> MonsterInjuryStrings{{"健康", "軽傷", "重傷"}, ""};
// By knighthood.
inline constexpr TextTable<6> DEF_KNIGHTHOOD_STRINGS{
    {"見習い貴族", "子爵", "伯爵", "侯爵", "公爵", "大公"}, ""};
inline constexpr Table<int, 6> DEF_ADD_MONSTER_CAPACITYS{{3, 4, 5, 7, 11, 17}, 0};
// By RecipeType.
inline constexpr TextTable<4> RecipeTypeStrings{{"", "作成", "強化", "分解"}, ""};
// By RoomFunction.
inline constexpr Table<int, 8> RoomBoostValues{{0, 1000, -1000, -1000, 1000, 10, 0, 5}, 0};
inline constexpr TextTable<8> DEF_ROOMFUNCTION_UNIT{
    {"", "％", "％", "％", "％", "個", "mAp", "mAp"}, ""};

// The colours of names and of item names inside messages.
inline constexpr const char* DEF_NAME_COLORS = "6CADFB";
inline constexpr const char* DEF_NOUN_COLORS = "FFCC00";

// The room function that a boost item's function raises, or NoFunction.
constexpr int ItemFunctionToRoomFunction(int item_func_id) {
  using namespace StackItemFunctionID;
  if (item_func_id < BoostHealStamina || item_func_id > BoostMonsterCapacity) {
    return RoomFunction::NoFunction;
  }
  return item_func_id - BoostHealStamina + RoomFunction::HealStamina;
}

constexpr int ItemFunctionToRoomFunctionID(int item_func_id) {
  return ItemFunctionToRoomFunction(item_func_id);
}

}  // namespace dovra::ConstSetting
