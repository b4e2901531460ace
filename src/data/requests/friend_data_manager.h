#pragma once

#include <array>

#include "data/requests/name_compare.h"
#include "data/requests/request_manager.h"
#include "net/records.h"
#include "net/trn/social.h"

namespace dovra {

namespace ui {
class Text;
}

using FriendNameCompare = NameCompare<trn::FriendListData>;

// The calls on other players. They keep the friend count, and its share of the monster capacity, in
// step with the server.
class FriendDataManager : public RequestManager<FriendDataManager> {
 public:
  enum class SortMode { Login, Name, ID, Knighthood, Generation, Friendship };
  static constexpr std::array<const char*, 6> SortModeString{"ログイン順", "名前順", "ID順",
                                                             "爵位順",     "世代順", "友好度順"};
  static constexpr FriendNameCompare FriendDataNameSort{};

  // Also writes the mode's name on the sort button.
  static void SortFriendList(Records<trn::FriendListData>& friend_list, SortMode mode,
                             ui::Text& button_text);
  // Loads the faces of the listed players.
  Task LoadImageChach(Records<trn::FriendListData> f_list);
  // The friends as last listed.
  const Records<trn::FriendListData>& CurrentFriendList() const { return currentFriendList_; }

  CommunicationBiginStatus Send_FriendGetList(ConstSetting::FriendListType type_id,
                                              ViewStep view_callback);
  CommunicationBiginStatus Send_FriendSearch(int user_id, ViewStep view_callback);
  // `flg` applies, or withdraws the application.
  CommunicationBiginStatus Send_FriendApply(int user_id, bool flg, ViewStep view_callback);
  // `flg` accepts, or refuses.
  CommunicationBiginStatus Send_FriendAccept(int user_id, bool flg, ViewStep view_callback);
  CommunicationBiginStatus Send_FriendInsulation(int user_id, ViewStep view_callback);
  CommunicationBiginStatus Send_FriendBracklistSet(int user_id, ViewStep view_callback);
  CommunicationBiginStatus Send_FriendBracklistRelease(int user_id, ViewStep view_callback);

  // Loads the friend's world as the visited one, on whose monsters the other three act.
  CommunicationBiginStatus Send_FriendSelect(int user_id, ViewStep view_callback);
  CommunicationBiginStatus Send_FriendMeal(int mst_item_id, int user_monster_id,
                                           ViewStep view_callback);
  CommunicationBiginStatus Send_FriendPlay(int user_monster_id, ViewStep view_callback);
  CommunicationBiginStatus Send_FriendMischief(int at_user_monster_id, int gu_user_monster_id,
                                               ViewStep view_callback);

 private:
  Records<trn::FriendListData> currentFriendList_;
};

}  // namespace dovra
