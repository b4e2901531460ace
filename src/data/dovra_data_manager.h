#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "content/master/mst_recipe.h"
#include "core/const_setting.h"
#include "core/local_mono_manager.h"
#include "data/common_data_set.h"
#include "data/furniture_possession_data.h"
#include "data/item_possession_data.h"
#include "engine/signal.h"
#include "net/records.h"
#include "net/trn/activity.h"
#include "net/trn/settings.h"

namespace dovra {

namespace response {
struct AllDataResponse;
struct FriendSelect;
}  // namespace response

// Monsters for a list, with the species whose faces it needs, each once.
struct MonsterSelection {
  Records<trn::MonsterData> monsters;
  std::vector<int> species_ids;
};

// The one store of the player state that the server last sent, and the rules over it.
//
// The held records are changed in place, by a full load too for those that it keeps, so a screen
// that keeps one sees the change. `other_flg` selects the visited player's world instead of the
// player's own. Looking up what is not held gives null, 0 or false.
//
// It tells what changed with one signal per kind of record, so that screens follow it instead of
// refreshing by hand. A data step fires each kind that it changed once, after the whole reply is
// in; a change made outside a ChangeBatch fires at once.
class DovraDataManager : public LocalMonoManager<DovraDataManager> {
 public:
  enum class Record {
    Player,  // a player record, the visited one's too
    Money,
    StackItems,
    Furniture,  // the pieces and their index
    Monsters,   // of either world
    Counts,     // capacities, the summoned and those on duty, requests and mails waiting
  };
  static constexpr size_t kRecordKinds = 6;

  Signal<>& Changed(Record kind) { return changed_[static_cast<size_t>(kind)]; }
  // For whoever changes a held record in place.
  void Touch(Record kind);

  // While one lives, the store's signals wait; when the last one ends, each kind that changed
  // fires once.
  class ChangeBatch {
   public:
    explicit ChangeBatch(Ref<DovraDataManager> store = instance());
    ~ChangeBatch();
    ChangeBatch(const ChangeBatch&) = delete;
    ChangeBatch& operator=(const ChangeBatch&) = delete;

   private:
    Ref<DovraDataManager> store_;
  };

  // ---- Full loads. A reply that lacks a part or repeats a key is logged, changes nothing and
  // gives false.

  // Only a `first` load takes the player's options.
  [[nodiscard]] bool SetUserData(const response::AllDataResponse& res, bool first);
  [[nodiscard]] bool SetUserData(const response::FriendSelect& res);

  // ---- The player, the money, counters and settings. The last three are zero before a load.

  const CommonDataSet& PlayerUserData() const { return playerUserData_; }
  const CommonDataSet& OthersUserData() const { return othersUserData_; }
  const CommonDataSet& GetCommonData(bool other_flg = false) const {
    return other_flg ? othersUserData_ : playerUserData_;
  }
  std::shared_ptr<trn::PlayerData> GetPlayerData(bool other_flg = false) const;
  void UpdatePlayerData(const trn::PlayerData& player, bool other_flg = false);
  std::shared_ptr<trn::CommentData> GetCommentData(ConstSetting::CommentType type,
                                                   bool other_flg = false) const;

  const trn::Money& MoneyData() const { return moneyData_; }
  void SetMoneyData(const trn::Money& money);

  int FriendRequestCount() const { return friendRequestCount_; }
  int PostReceiptCount() const { return postReceiptCount_; }
  int QuestCompleteCount() const { return questCompleteCount_; }
  // One friend request has been answered.
  void AccepyUpdateFriendRequestCount();
  // The requests as the list of them just read tells: more may have come since the last load.
  void UpdateFriendRequestCount(int request_count);
  void UpdatePostReceiptCount(int post_count);
  void UpdateQuestCompleteCount(int quest_count);

  const trn::CommonSettingData& GameSetting() const { return gameSetting_; }
  const trn::UserSettingData& UserSetting() const { return userSetting_; }
  void UpdateUserSetting(const trn::UserSettingData& setting) { userSetting_.UpdateData(setting); }

  // ---- Running activities. Whoever starts or finishes one adds or removes it here.

  RecordMap<trn::ExplorationData>& ExplorationData() { return explorationData_; }  // by monster
  RecordMap<trn::MakingData>& MakingData() { return makingData_; }
  // Whether the player's monster is away exploring.
  bool CheckExplorationMonster(int user_monster_id) const;
  // Free for anything: neither busy nor away exploring. An exploration's start does not send the
  // monster back, so its record alone does not tell. Whatever offers monsters asks this.
  bool isIdleMonster(const trn::MonsterData& monster) const;

  // ---- Monsters. No change recounts by itself.

  const RecordMap<trn::MonsterData>& GetMonsters(bool other_flg = false) const;
  std::shared_ptr<trn::MonsterData> GetMonsterData(int user_monster_id,
                                                   bool other_flg = false) const;
  int GetMonsterCount(bool other_flg = false) const;
  // Overwrites the held monster, or keeps this one.
  void UpdateMonsterData(const std::shared_ptr<trn::MonsterData>& monster, bool other_flg = false);
  void UpdateMonstersData(const Records<trn::MonsterData>& monsters, bool other_flg = false);
  bool DeleteMonsterData(int user_monster_id);

  void UpdateMonsterUseCapacity(bool other_flg = false);
  int GetMonsterUseCapacity(bool other_flg = false) const;
  int GetMonsterUseCount(bool other_flg = false) const;
  void UpdateMonsterEncroachmentNum();
  int MonsterEncroachmentNum() const { return monsterEncroachmentNum_; }

  // ---- Rooms and room functions

  const RecordMap<trn::RoomData>& GetRoomsData(bool other_flg = false) const;
  std::shared_ptr<trn::RoomData> GetRoomData(int user_room_id, bool other_flg = false) const;
  // False when a room with its id is held.
  bool AddNewRoomData(const std::shared_ptr<trn::RoomData>& room);
  const RecordMap<trn::RoomFunctionData>& GetRoomFunctions(bool other_flg = false) const;
  std::shared_ptr<trn::RoomFunctionData> GetRoomFunctionData(int mst_room_function_id,
                                                             bool other_flg = false) const;
  void SetRoomFunctionData(const Records<trn::RoomFunctionData>& functions);

  // ---- Stack items

  const RecordMap<trn::StackItemData>& StackItemData() const { return stackItemData_; }
  int GetStackItemPossesionNum(int mst_item_id) const;
  // Changes a count by a signed amount. False, and no change, when too few are held.
  bool AddStackItemData(int mst_item_id, int add_num);
  // Takes a reply's bundle as a gain.
  void AddItemData(const trn::ItemData& gain);

  // ---- Furniture, and the index of the player's own pieces by master id and level

  const RecordMap<trn::FurnitureItemData>& GetFurnituresData(bool other_flg = false) const;
  std::shared_ptr<trn::FurnitureItemData> GetFurnitureData(int user_furniture_item_id,
                                                           bool other_flg = false) const;
  // Overwrites the held piece, leaving the index alone, or keeps this one as a free piece.
  void UpdateFurnitureItemData(const std::shared_ptr<trn::FurnitureItemData>& piece);
  // A placed piece stays in the index.
  void DeleteFurnitureItemData(int user_furniture_item_id);

  const OrderedMap<int, FurnitureListData>& FurnituresList() const { return furnituresList_; }
  std::shared_ptr<FurniturePossessionData> GetFurniturePossesionData(int mst_furniture_item_id,
                                                                     int lv) const;
  // The smallest id among the free pieces, or 0. It leaves their list sorted.
  int GetFreeFunitureItemData(int mst_furniture_item_id, int level);
  // These change the index alone.
  void AddFunitureListData(const trn::FurnitureItemData& piece, bool placed = false);
  void DeleteFunitureListData(const trn::FurnitureItemData& piece);
  // The piece was placed in a room, or taken out of it.
  void PutFunitureListData(const trn::FurnitureItemData& piece);
  void RemoveFunitureListData(const trn::FurnitureItemData& piece);

  // ---- A monster's condition now, by the game clock and the rates of the player's own house

  int MonsterSatietyNum(const trn::MonsterData& monster) const;
  int MonsterStaminaNum(const trn::MonsterData& monster) const;
  int MonsterMoodNum(const trn::MonsterData& monster) const;

  float GetHealStaminaOfMinutes(bool other_flg = false) const;
  float GetDecreaseMoodOfHour(bool other_flg = false) const;
  float GetDecreaseSatietyOfFiveMinutes(bool other_flg = false) const;
  float GetHealMoodOfOne(bool other_flg = false) const;

  // ---- Capacities and limits

  // What the ranks of the summoned monsters may add up to, and two of its shares.
  int GetMonsterMapCapacity(bool other_flg = false) const;
  int GetMonsterMapCapacityOfRoom(bool other_flg = false) const;
  int GetMonsterMapCapacityOfFriends(bool other_flg = false) const;
  int GetItemCapacity(bool other_flg = false) const;
  int GetMonsterSummonMax(bool other_flg = false) const;
  int GetMonsterMaxNum(bool other_flg = false) const;
  int GetMonsterRoomSummonMax(bool other_flg = false) const;
  int GetMaxSummonMonsterOfKnighthood(bool other_flg = false) const;
  // How many workshop jobs may run at once.
  int GetMakeLineNum() const;

  // ---- Injuries. The lists leave out busy monsters.

  MonsterSelection GetSlightInjuryMonsterList() const;
  bool CheckSeriousInjuryMonster() const;
  // Every monster that could give itself up for this one's treatment.
  MonsterSelection GetSlightInjuryDonorMonsterList(int user_monster_id) const;

  // ---- Item rows. The lists have a row for each held stack and each held level of furniture.

  // A row for the item, held or not; nothing when the master data lacks it.
  std::optional<ItemPossessionData> GetItemPossessionData(ConstSetting::ItemType item_type,
                                                          int item_id, int item_lv) const;
  ItemRows GetItemPossessionDataForFunction(int item_function_id) const;
  ItemRows GetItemPossessionDataList(const Records<const MstItemSubCategory>& subcategorys) const;
  ItemRows GetSellItemPossessionData(const Records<const MstItemSubCategory>& subcategorys) const;
  // The held recipe items that make this product.
  ItemRows GetRecipesForMakeItem(ConstSetting::ItemType item_type, int item_id, int item_lv) const;

  // The layout editor's tabs: for furniture, and for backgrounds, walls and floors.
  static RecordMap<const MstItemSubCategory> GetLayoutFurnitureCategory();
  static RecordMap<const MstItemSubCategory> GetLayoutStackItemCategory();
  ItemRows GetLayoutItemsForAllCategoty(const RecordMap<const MstItemSubCategory>& categorys) const;
  ItemRows GetLayoutItemsForCategoty(const MstItemSubCategory& category) const;

  // Whether enough is held, and free, of one material, of all of a recipe's, or for any recipe
  // that the recipe item names.
  bool CheckRecipeMaterial(const MstRecipeMaterial& material) const;
  bool CheckRecipeMaterials(const MstRecipeData& recipe) const;
  bool CheckRacipeItemMakes(const MstItemData& recipe_item) const;
  // Has no effect: what can be made is asked item by item, with the check above.
  void GetCanMakeAllItem(ConstSetting::RecipeType) const {}

 private:
  // While the game is away, the device announces the end of each running job and exploration.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SetNotification(); }
  void SetNotification() const;

  CommonDataSet& DataSet(bool other_flg) { return other_flg ? othersUserData_ : playerUserData_; }
  void Announce();
  void AppendHeldRows(const Records<const MstItemData>& items, ItemRows& rows) const;

  trn::CommonSettingData gameSetting_;
  trn::UserSettingData userSetting_;
  CommonDataSet playerUserData_;
  CommonDataSet othersUserData_;  // of the last visit
  trn::Money moneyData_;
  RecordMap<trn::ExplorationData> explorationData_;
  RecordMap<trn::StackItemData> stackItemData_;
  RecordMap<trn::MakingData> makingData_;
  int friendRequestCount_ = 0;
  int postReceiptCount_ = 0;
  int questCompleteCount_ = 0;
  int monsterEncroachmentNum_ = 0;
  OrderedMap<int, FurnitureListData> furnituresList_;
  std::array<Signal<>, kRecordKinds> changed_;
  std::array<bool, kRecordKinds> touched_{};
  int batches_ = 0;
};

}  // namespace dovra
