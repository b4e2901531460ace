/*
 * Declares the calls on monsters and the ways to order a monster list. A Send_ operation is given
 * the ids it acts on and a view step, and its return value tells whether the call could start. A
 * player's action can wrap one in Request, which supplies the view step and resumes the action
 * with the reply. Sorting stands apart from the calls: it works on the list and the button that
 * the caller hands in.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/requests/name_compare.h"
#include "data/requests/request_manager.h"
#include "net/post/monster.h"
#include "net/records.h"
#include "net/trn/monster.h"

namespace dovra {

namespace ui {
// Declared only by name, which is enough because SortMonsterList takes it by reference.
class Text;
}

using MonsterNameCompare = NameCompare<trn::MonsterData>;

// The calls on the player's own monsters. An `mst_item_id` of 0 means no item.
class MonsterDataManager : public RequestManager<MonsterDataManager> {
 public:
  // The names in SortModeString stand in this same order, so a mode's value is the place of its
  // name: Level is 3 and pairs with "レベル". A mode added or moved here needs the same change there.
  enum class SortMode {
    ID,
    Name,
    Species,
    Level,
    Rank,
    Rarity,
    Favorite,
    Combat,
    Explored,
    Symbol
  };
  // The size is written out, so a name left off the end would leave a null pointer in its place,
  // not a compile error.
  static constexpr std::array<const char*, 10> SortModeString{
      "ID",         "名前",       "種族",   "レベル", "ランク",
      "レアリティ", "お気に入り", "戦闘値", "探索値", "魔力色"};
  // Holds no state, so one constant serves every list. Compare gives a number and not a bool:
  // std::sort needs it wrapped in a test for below 0.
  static constexpr MonsterNameCompare MonsterDataNameSort{};

  // Also writes the mode's name on the sort button.
  static void SortMonsterList(Records<trn::MonsterData>& list, SortMode mode,
                              ui::Text& button_text);

  // The item comes before the monster here, but after it in the exploration and fusion calls. Both
  // are plain ints, so the compiler does not notice a swap.
  CommunicationBiginStatus Send_MonsterUseItem(int mst_item_id, int user_monster_id,
                                               ViewStep view_callback);
  CommunicationBiginStatus Send_MonsterMeal(int mst_item_id, int user_monster_id,
                                            ViewStep view_callback);
  CommunicationBiginStatus Send_MonsterPlay(int user_monster_id, ViewStep view_callback);
  CommunicationBiginStatus Send_MonsterExile(int user_monster_id, ViewStep view_callback);
  // `named_before` is the monster's name_flg: only a monster that was named before costs an item.
  CommunicationBiginStatus Send_MonsterRename(int user_monster_id, std::string name,
                                              bool named_before, ViewStep view_callback);
  CommunicationBiginStatus Send_MonsterAddParam(int user_monster_id,
                                                post::MonsterAddParam add_param,
                                                ViewStep view_callback);
  CommunicationBiginStatus Send_MonsterAddExp(int user_monster_id,
                                              std::vector<trn::StackItemData> stack_items,
                                              ViewStep view_callback);

  CommunicationBiginStatus Send_MonsterExplorationStart(int user_monster_id, int exploration_mode,
                                                        int exploration_place_id, int mst_item_id,
                                                        ViewStep view_callback);
  // The caller shares ownership of `td` with this call.
  CommunicationBiginStatus Send_MonsterExplorationEnd(int user_monster_id, int mst_item_id,
                                                      std::shared_ptr<TimerData> td,
                                                      ViewStep view_callback);

  // Setting and cancelling are separate calls, and each takes a list, so one call can cover
  // several monsters.
  CommunicationBiginStatus Send_MonsterSetSummon(std::vector<int> ids, ViewStep view_callback);
  CommunicationBiginStatus Send_MonsterCancelSummon(std::vector<int> ids, ViewStep view_callback);
  CommunicationBiginStatus Send_MonsterSetEncroachment(std::vector<int> ids,
                                                       ViewStep view_callback);
  CommunicationBiginStatus Send_MonsterCancelEncroachment(std::vector<int> ids,
                                                          ViewStep view_callback);
  CommunicationBiginStatus Send_MonsterSetFavorite(std::vector<int> ids, ViewStep view_callback);
  CommunicationBiginStatus Send_MonsterCancelFavorite(std::vector<int> ids, ViewStep view_callback);

  CommunicationBiginStatus Send_MonsterMinorInjuryTreatment(std::vector<int> user_monster_ids,
                                                            ViewStep view_callback);
  // Treats one monster, unlike the minor treatment, which takes a list; the list here names the
  // donors.
  CommunicationBiginStatus Send_MonsterHeavyInjuryTreatment(int user_monster_id,
                                                            std::vector<int> donor_user_monster_ids,
                                                            ViewStep view_callback);
  CommunicationBiginStatus Send_MonsterFusion(int base_user_monster_id, int fusion_user_monster_id,
                                              int mst_item_id, ViewStep view_callback);
  CommunicationBiginStatus Send_MonsterRevival(int mst_item_id, int user_monster_id,
                                               ViewStep view_callback);
  CommunicationBiginStatus Send_MonsterGetRevivalList(ViewStep view_callback);
};

}  // namespace dovra
