/*
 * Orders the monster list and sends the calls on the player's monsters. Handlers mostly check the
 * reply, and where needed the stock, before they change the store; then they store the monsters,
 * settle items and money, and recount the totals that depend on the summon and encroachment marks.
 * Where the reply brings no data, the handler makes the requested change itself, on records looked
 * up by id when the reply arrives. Explorations also involve the timers: a start adds a countdown,
 * and an end is sent along with its timer data.
 */
#include "data/requests/monster_data_manager.h"

#include <algorithm>

#include "data/requests/call.h"
#include "data/timer_manager.h"
#include "engine/ui/text.h"
#include "net/response/monster.h"

namespace dovra {
namespace {

using SortMode = MonsterDataManager::SortMode;

// Smaller keys come first.
int64_t SortKey(const trn::MonsterData& monster, SortMode mode) {
  // Modes that show the highest value first return it negated: levels 30 and 12 become -30 and
  // -12, so level 30 leads.
  switch (mode) {
    case SortMode::Species:
      return monster.species_id;
    case SortMode::Level:
      // Widened before the minus, as negating the smallest int would overflow.
      return -int64_t{monster.lv};
    case SortMode::Rank:
      return -int64_t{monster.rank};
    case SortMode::Rarity:
      return -int64_t{monster.rarity};
    case SortMode::Favorite:
      // A favorite gives 0 and any other monster 1, so favorites come first.
      return !monster.favorite_flg;
    case SortMode::Combat:
      return -int64_t{monster.combat_val};
    case SortMode::Explored:
      return -int64_t{monster.explored_val};
    case SortMode::Symbol:
      return monster.symbol;
    // All monsters tie here, which leaves the order to the collection id. Name does not get this
    // far, because SortMonsterList compares names itself.
    default:
      return 0;
  }
}

// Skips the monsters that are no longer held.
void SetMark(const std::vector<int>& ids, bool trn::MonsterData::* mark, bool value) {
  // The mark is a pointer to a member, so one loop serves the summon, encroachment and favorite
  // flags.
  for (const int id : ids) {
    if (const auto monster = Store().GetMonsterData(id)) (*monster).*mark = value;
  }
  // The flags were written straight into the records, so the store has to be told. Once after the
  // loop is enough for the whole list.
  Store().Touch(DovraDataManager::Record::Monsters);
}

// For calls whose reply is the one changed monster.
constexpr auto kTakeMonster = [](const response::MonsterResponse& reply) {
  Store().UpdateMonsterData(Single(reply.monster_data));
};

// Shared by both injury treatments and the fusion, whose replies carry the changed monsters and
// the new balance. Everything is checked before the first store, so that the money does not change
// without the monsters.
constexpr auto kTakeTreatment = [](const response::MonsterFusion& reply) {
  const auto& monsters = Required(reply.monster_data);
  const trn::Money& money = Required(reply.money);
  Expect(!monsters.empty(), "it holds no monster");
  Store().UpdateMonstersData(monsters);
  Store().SetMoneyData(money);
};

}  // namespace

void MonsterDataManager::SortMonsterList(Records<trn::MonsterData>& list, SortMode mode,
                                         ui::Text& button_text) {
  // The mode is the index into the names, so both must keep the same order; at() throws on a value
  // beyond the table.
  button_text.SetText(SortModeString.at(static_cast<size_t>(mode)));
  // Stable, so monsters that compare equal keep the order they came in.
  std::ranges::stable_sort(list, [mode](const auto& a, const auto& b) {
    if (mode == SortMode::Name) return MonsterDataNameSort.Compare(*a, *b) < 0;
    // Equal keys fall back on the collection id: two monsters of level 20 with ids 7 and 3 compare
    // as (-20, 7) and (-20, 3), so id 3 comes first.
    return std::pair(SortKey(*a, mode), a->collection_id) <
           std::pair(SortKey(*b, mode), b->collection_id);
  });
}

CommunicationBiginStatus MonsterDataManager::Send_MonsterUseItem(int mst_item_id,
                                                                 int user_monster_id,
                                                                 ViewStep view_callback) {
  // Changes nothing in the store itself; the reply is left to the view step.
  return Call(this, API::MonsterUseItem, post::MonsterUseItem{mst_item_id, user_monster_id})
      .SendAndRead<response::MonsterResponse>(view_callback);
}

CommunicationBiginStatus MonsterDataManager::Send_MonsterMeal(int mst_item_id, int user_monster_id,
                                                              ViewStep view_callback) {
  return Call(this, API::MonsterMeal, post::MonsterUseItem{mst_item_id, user_monster_id})
      .Send(view_callback, [=](const response::MonsterResponse& reply) {
        const auto& monster = Single(reply.monster_data);
        // Checked on arrival, since the stock can change while the call is under way, and before
        // the first change, so that a failure leaves both item and monster as they were.
        Expect(Holds(mst_item_id), "the meal is no longer held");
        UseUp(mst_item_id);
        Store().UpdateMonsterData(monster);
      });
}

CommunicationBiginStatus MonsterDataManager::Send_MonsterPlay(int user_monster_id,
                                                              ViewStep view_callback) {
  return Call(this, API::MonsterPlay, post::MonsterPlay{user_monster_id})
      .Send(view_callback, kTakeMonster);
}

CommunicationBiginStatus MonsterDataManager::Send_MonsterExile(int user_monster_id,
                                                               ViewStep view_callback) {
  // Reuses the play request, as the monster's id is all that has to be sent.
  return Call(this, API::MonsterExile, post::MonsterPlay{user_monster_id}).Send(view_callback, [=] {
    PartWith({user_monster_id});
  });
}

CommunicationBiginStatus MonsterDataManager::Send_MonsterRename(int user_monster_id,
                                                                std::string name, bool named_before,
                                                                ViewStep view_callback) {
  return Call(this, API::MonsterRename, post::MonsterRename{user_monster_id, name})
      .Send(view_callback, [=] {
        // Looked up now and not before sending, since the monster may have left the store in the
        // meantime.
        const auto monster = Store().GetMonsterData(user_monster_id);
        Expect(monster != nullptr, "the monster is no longer held");
        // The first name is free and a later one costs the renaming item. Both checks come before
        // the name is written, so a failed one leaves the old name.
        Expect(!named_before || Holds(ConstSetting::StackItemID::MonsterRename),
               "the renaming item is no longer held");
        monster->name = name;
        if (named_before) {
          UseUp(ConstSetting::StackItemID::MonsterRename);
        } else {
          // Marks the free naming as spent.
          monster->name_flg = true;
        }
        // The name was written directly into the held record, so the store has to be told of the
        // change.
        Store().Touch(DovraDataManager::Record::Monsters);
      });
}

CommunicationBiginStatus MonsterDataManager::Send_MonsterAddParam(int user_monster_id,
                                                                  post::MonsterAddParam add_param,
                                                                  ViewStep view_callback) {
  // Overwrites any id the caller left in the parameters, so the request matches the argument.
  add_param.user_monster_id = user_monster_id;
  return Call(this, API::MonsterAddParam, add_param).Send(view_callback, kTakeMonster);
}

CommunicationBiginStatus MonsterDataManager::Send_MonsterAddExp(
    int user_monster_id, std::vector<trn::StackItemData> stack_items, ViewStep view_callback) {
  return Call(this, API::MonsterAddExp, post::MonsterAddExp{user_monster_id, stack_items})
      .Send(view_callback, [=](const response::MonsterResponse& reply) {
        // The whole list is checked before the monster is stored, so a missing item cannot leave
        // the experience booked with just some of the items paid.
        for (const auto& item : stack_items) {
          Expect(Holds(item.mst_item_id, item.num), "the experience items are no longer held");
        }
        kTakeMonster(reply);
        for (const auto& item : stack_items) UseUp(item.mst_item_id, item.num);
      });
}

CommunicationBiginStatus MonsterDataManager::Send_MonsterExplorationStart(int user_monster_id,
                                                                          int exploration_mode,
                                                                          int exploration_place_id,
                                                                          int mst_item_id,
                                                                          ViewStep view_callback) {
  const post::MonsterExplorationStart request{user_monster_id, exploration_mode,
                                              exploration_place_id, mst_item_id};
  return Call(this, API::MonsterExplorationStart, request)
      .Send(view_callback, [=](const response::MonsterExplorationStart& reply) {
        // Both parts are looked up before the exploration is entered, so a reply without money
        // starts no countdown.
        const auto& exploration = Single(reply.exploration_data);
        const trn::Money& money = Required(reply.money);
        // Keyed by monster, so each has at most one exploration and a new one replaces the old.
        // The end call erases by the same key.
        Store().ExplorationData()[user_monster_id] = exploration;
        TimerManager::instance()->AddTimerData(*exploration);
        Store().SetMoneyData(money);
        UseUp(mst_item_id);
      });
}

CommunicationBiginStatus MonsterDataManager::Send_MonsterExplorationEnd(
    int user_monster_id, int mst_item_id, std::shared_ptr<TimerData> td, ViewStep view_callback) {
  return Call(this, API::MonsterExplorationEnd,
              post::MonsterExplorationEnd{user_monster_id, mst_item_id})
      .Ending(td)
      .Send(view_callback, [=](const response::ItemAndMonsterResponse& reply) {
        // Looked up before the exploration is erased, so an incomplete reply leaves the monster
        // out exploring.
        const trn::ItemData& gain = Required(reply.item_data);
        const auto& monsters = Required(reply.monster_data);
        // Here and not in the view step, which does not run once the home screen has gone: a
        // monster left in the explorations would stay out, and be sent home a second time.
        Store().ExplorationData().erase(user_monster_id);
        Store().Touch(DovraDataManager::Record::Monsters);
        Store().AddItemData(gain);
        Store().UpdateMonstersData(monsters);
      });
}

CommunicationBiginStatus MonsterDataManager::Send_MonsterSetSummon(std::vector<int> ids,
                                                                   ViewStep view_callback) {
  return Call(this, API::MonsterSetSummon, post::MonsterIDs{ids})
      .Send(view_callback, [](const response::MonsterResponse& reply) {
        // Without this, an empty list would pass as success with no monster summoned.
        Expect(!Required(reply.monster_data).empty(), "it holds no monster");
        Store().UpdateMonstersData(*reply.monster_data);
        // Recounted after the monsters are stored, so that the total takes in their new marks.
        Store().UpdateMonsterUseCapacity();
      });
}

CommunicationBiginStatus MonsterDataManager::Send_MonsterCancelSummon(std::vector<int> ids,
                                                                      ViewStep view_callback) {
  return Call(this, API::MonsterCancelSummon, post::MonsterIDs{ids}).Send(view_callback, [=] {
    // No monsters come back with this reply, so the marks are cleared for the ids that were sent.
    // A monster that is no longer summoned loses its encroachment mark too, which is why both
    // totals are recounted below.
    SetMark(ids, &trn::MonsterData::summon, false);
    SetMark(ids, &trn::MonsterData::encroachment, false);
    Store().UpdateMonsterUseCapacity();
    Store().UpdateMonsterEncroachmentNum();
  });
}

CommunicationBiginStatus MonsterDataManager::Send_MonsterSetEncroachment(std::vector<int> ids,
                                                                         ViewStep view_callback) {
  return Call(this, API::MonsterSetEncroachment, post::MonsterIDs{ids}).Send(view_callback, [=] {
    // The summon mark stays as it is, so the capacity needs no recount.
    SetMark(ids, &trn::MonsterData::encroachment, true);
    Store().UpdateMonsterEncroachmentNum();
  });
}

CommunicationBiginStatus MonsterDataManager::Send_MonsterCancelEncroachment(
    std::vector<int> ids, ViewStep view_callback) {
  return Call(this, API::MonsterCancelEncroachment, post::MonsterIDs{ids}).Send(view_callback, [=] {
    // Takes back the encroachment alone; the monsters stay summoned.
    SetMark(ids, &trn::MonsterData::encroachment, false);
    Store().UpdateMonsterEncroachmentNum();
  });
}

CommunicationBiginStatus MonsterDataManager::Send_MonsterSetFavorite(std::vector<int> ids,
                                                                     ViewStep view_callback) {
  return Call(this, API::MonsterSetFavorite, post::MonsterIDs{ids}).Send(view_callback, [=] {
    // Neither total is recounted for a favorite, so setting the mark is all there is to do.
    SetMark(ids, &trn::MonsterData::favorite_flg, true);
  });
}

CommunicationBiginStatus MonsterDataManager::Send_MonsterCancelFavorite(std::vector<int> ids,
                                                                        ViewStep view_callback) {
  return Call(this, API::MonsterCancelFavorite, post::MonsterIDs{ids}).Send(view_callback, [=] {
    SetMark(ids, &trn::MonsterData::favorite_flg, false);
  });
}

CommunicationBiginStatus MonsterDataManager::Send_MonsterMinorInjuryTreatment(
    std::vector<int> user_monster_ids, ViewStep view_callback) {
  const post::MonsterMinorInjuryTreatment request{user_monster_ids};
  // Costs money alone: the new balance is in the reply, and no monster or item is given up.
  return Call(this, API::MonsterMinorInjuryTreatment, request).Send(view_callback, kTakeTreatment);
}

CommunicationBiginStatus MonsterDataManager::Send_MonsterHeavyInjuryTreatment(
    int user_monster_id, std::vector<int> donor_user_monster_ids, ViewStep view_callback) {
  const post::MonsterHeavyInjuryTreatment request{user_monster_id, donor_user_monster_ids};
  return Call(this, API::MonsterHeavyInjuryTreatment, request)
      .Send(view_callback, [=](const response::MonsterFusion& reply) {
        // Runs first because it holds the checks: the donors are given up just when the treated
        // monster and the balance have been stored.
        kTakeTreatment(reply);
        PartWith(donor_user_monster_ids);
      });
}

// The partner is fused into the base, and the support item used up, whatever the outcome.
CommunicationBiginStatus MonsterDataManager::Send_MonsterFusion(int base_user_monster_id,
                                                                int fusion_user_monster_id,
                                                                int mst_item_id,
                                                                ViewStep view_callback) {
  const post::MonsterFusion request{base_user_monster_id, fusion_user_monster_id, mst_item_id};
  return Call(this, API::MonsterFusion, request)
      .Send(view_callback, [=](const response::MonsterFusion& reply) {
        kTakeTreatment(reply);
        // Comes after the monsters are stored, so that a partner still listed in the reply does
        // not remain.
        PartWith({fusion_user_monster_id});
        UseUp(mst_item_id);
      });
}

CommunicationBiginStatus MonsterDataManager::Send_MonsterRevival(int mst_item_id,
                                                                 int user_monster_id,
                                                                 ViewStep view_callback) {
  return Call(this, API::MonsterRevival, post::MonsterRevival{mst_item_id, user_monster_id})
      .Send(view_callback,
            [](const response::MonsterResponse&) { Store().UpdateMonsterUseCapacity(); });
}

CommunicationBiginStatus MonsterDataManager::Send_MonsterGetRevivalList(ViewStep view_callback) {
  // The list goes to the view step and is not merged into the monsters held.
  return Call(this, API::MonsterGetRevivalList)
      .SendAndRead<response::MonsterResponse>(view_callback);
}

}  // namespace dovra
