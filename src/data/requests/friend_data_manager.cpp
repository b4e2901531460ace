/*
 * Sends the friend calls, applies their replies to the store, and sorts friend lists for display.
 * Replies that change the number of friends go through SetFriendCount, which corrects the monster
 * capacity in the same step, while the two ways of caring for a friend's monster share TakeCare.
 * Calls with an empty data step leave the store alone and hand their outcome to the view step.
 */
#include "data/requests/friend_data_manager.h"

#include <algorithm>
#include <tuple>

#include "data/requests/call.h"
#include "data/requests/player_faces.h"
#include "data/saturate.h"
#include "engine/ui/text.h"
#include "net/post/social.h"
#include "net/response/social.h"

namespace dovra {
namespace {

using SortMode = FriendDataManager::SortMode;

// The ids stand on the opposite side from the values, so values fall while ids rise within a tie.
// For friendship, 80 comes before 50; of two friends with 50, id 3 comes before id 7, because (50,
// 3) < (50, 7).
bool ComesBefore(const trn::FriendListData& a, const trn::FriendListData& b, SortMode mode) {
  // Where `b` stands on the left, the larger value comes first.
  switch (mode) {
    case SortMode::Login:
      // A tuple holds its own values, so it can take a temporary returned by a call, whereas
      // std::tie needs lvalues.
      return std::tuple(b.LastDate(), a.id) < std::tuple(a.LastDate(), b.id);
    case SortMode::Name:
      // No id breaks a tie here; names that compare equal keep their earlier order because the
      // sort is stable.
      return FriendDataManager::FriendDataNameSort.Compare(a, b) < 0;
    case SortMode::Knighthood:
      return std::tie(b.knighthood, b.lv, a.id) < std::tie(a.knighthood, a.lv, b.id);
    case SortMode::Generation:
      return std::tie(b.trans_num, a.id) < std::tie(a.trans_num, b.id);
    case SortMode::Friendship:
      return std::tie(b.friendship, a.id) < std::tie(a.friendship, b.id);
    default:
      return a.id < b.id;
  }
}

// The monster capacity includes a share that depends on the number of friends.
void SetFriendCount(int count) {
  // The old share has to be read before friend_num is overwritten, since it depends on that
  // number. The capacity then moves by the difference alone: a share going from 10 to 12 adds 2,
  // and one going from 10 to 9 takes 1 away.
  const int old_share = Store().GetMonsterMapCapacityOfFriends();
  OwnPlayer().friend_num = count;
  // Called even when the difference is 0, because it also touches the Player record, to which the
  // new friend_num belongs.
  AddMonsterCapacity(Store().GetMonsterMapCapacityOfFriends() - old_share);
}

void AddFriends(int amount) {
  SetFriendCount(SaturateToInt(static_cast<double>(OwnPlayer().friend_num) + amount));
}

// The data step of caring for a friend's monster at the cost of one item, or of none for id 0.
auto TakeCare(int spent_item_id) {
  return [spent_item_id](const response::FriendMeal& reply) {
    // All three parts are taken out before the first change, so a reply that lacks its money does
    // not leave updated monsters behind.
    const auto& monsters = Required(reply.monster_data);
    const trn::PlayerData& player = Required(reply.player_data);
    const trn::Money& money = Required(reply.money);
    Store().UpdateMonstersData(monsters, /*other_flg=*/true);
    Store().UpdatePlayerData(player, /*other_flg=*/true);
    Store().SetMoneyData(money);
    UseUp(spent_item_id);
  };
}

}  // namespace

void FriendDataManager::SortFriendList(Records<trn::FriendListData>& friend_list, SortMode mode,
                                       ui::Text& button_text) {
  // A mode beyond the table makes at() throw here, before the list has been reordered.
  button_text.SetText(SortModeString.at(static_cast<size_t>(mode)));
  // The comparison dereferences both entries, so the list must hold no null pointers.
  std::ranges::stable_sort(
      friend_list, [mode](const auto& a, const auto& b) { return ComesBefore(*a, *b, mode); });
}

// Taken by value, the list lives in the coroutine's frame and lasts while the task waits, even if
// the caller replaces its own.
Task FriendDataManager::LoadImageChach(Records<trn::FriendListData> f_list) {
  co_await StartTask(CacheFacesOf(f_list));
}

CommunicationBiginStatus FriendDataManager::Send_FriendGetList(ConstSetting::FriendListType type_id,
                                                               ViewStep view_callback) {
  return Call(this, API::FriendGetList, post::FriendGetList{type_id})
      .Send(view_callback, [=, this](const response::FriendGetListData& reply) {
        const auto& list = Required(reply.friend_list_data);
        const int count = static_cast<int>(list.size());
        if (type_id == ConstSetting::FriendListType::Approval)
          Store().UpdateFriendRequestCount(count);
        // Types above Friend in the enum end here and leave the kept friend list and the friend
        // count alone.
        if (type_id > ConstSetting::FriendListType::Friend) return;
        currentFriendList_ = list;
        // The size of the list replaces the count outright, whereas accepting or removing a friend
        // moves the held count by one.
        SetFriendCount(count);
      });
}

CommunicationBiginStatus FriendDataManager::Send_FriendSearch(int user_id, ViewStep view_callback) {
  return Call(this, API::FriendSearch, post::FriendSearch{user_id}).Send(view_callback, [] {});
}

CommunicationBiginStatus FriendDataManager::Send_FriendApply(int user_id, bool flg,
                                                             ViewStep view_callback) {
  return Call(this, API::FriendApply, post::FriendApply{user_id, flg}).Send(view_callback, [] {});
}

CommunicationBiginStatus FriendDataManager::Send_FriendAccept(int user_id, bool flg,
                                                              ViewStep view_callback) {
  return Call(this, API::FriendAccept, post::FriendAccept{user_id, flg}).Send(view_callback, [=] {
    if (flg) AddFriends(1);
    // Runs for either value of flg, while the number of friends rises only when it is true.
    Store().AccepyUpdateFriendRequestCount();
  });
}

CommunicationBiginStatus FriendDataManager::Send_FriendInsulation(int user_id,
                                                                  ViewStep view_callback) {
  return Call(this, API::FriendInsulation, post::FriendInsulation{user_id}).Send(view_callback, [] {
    AddFriends(-1);
  });
}

// Only a friend can be put on the blacklist.
CommunicationBiginStatus FriendDataManager::Send_FriendBracklistSet(int user_id,
                                                                    ViewStep view_callback) {
  return Call(this, API::FriendBracklistSet, post::FriendBracklistSet{user_id})
      .Send(view_callback, [] { AddFriends(-1); });
}

CommunicationBiginStatus FriendDataManager::Send_FriendBracklistRelease(int user_id,
                                                                        ViewStep view_callback) {
  return Call(this, API::FriendBracklistRelease, post::FriendBracklistRelease{user_id})
      .Send(view_callback, [] {});
}

CommunicationBiginStatus FriendDataManager::Send_FriendSelect(int user_id, ViewStep view_callback) {
  return Call(this, API::FriendSelect, post::FriendSelect{user_id})
      .Send(view_callback, [](const response::FriendSelect& reply) {
        // A false from SetUserData becomes a DataError, which Queue answers by loading the
        // player's own data again if a player is present.
        Expect(Store().SetUserData(reply), "it is no complete world");
      });
}

CommunicationBiginStatus FriendDataManager::Send_FriendMeal(int mst_item_id, int user_monster_id,
                                                            ViewStep view_callback) {
  return Call(this, API::FriendMeal, post::FriendMeal{mst_item_id, user_monster_id})
      .Send(view_callback, TakeCare(mst_item_id));
}

CommunicationBiginStatus FriendDataManager::Send_FriendPlay(int user_monster_id,
                                                            ViewStep view_callback) {
  // With id 0 UseUp changes nothing, so the rest of the step serves both calls.
  return Call(this, API::FriendPlay, post::FriendPlay{user_monster_id})
      .Send(view_callback, TakeCare(0));
}

CommunicationBiginStatus FriendDataManager::Send_FriendMischief(int at_user_monster_id,
                                                                int gu_user_monster_id,
                                                                ViewStep view_callback) {
  const post::FriendMischief request{at_user_monster_id, gu_user_monster_id};
  return Call(this, API::FriendMischief, request)
      .Send(view_callback, [](const response::FriendMischief& reply) {
        Store().SetMoneyData(Required(reply.money));
      });
}

}  // namespace dovra
