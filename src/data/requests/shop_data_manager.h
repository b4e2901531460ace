/*
 * Offers the shop's calls to the screens and holds what the server last said about featured and
 * limited entries. The maps are empty until Send_ShopGetData has been answered, and the getters
 * only read them, without a call of their own. A purchase changes the limit maps when its reply
 * arrives, not when it is sent.
 */
#pragma once

#include <vector>

#include "content/master/mst_shop.h"
#include "data/requests/request_manager.h"
#include "net/api.h"
#include "net/records.h"
#include "net/trn/shop.h"

namespace dovra {

// The shop's calls, and how often the player has bought each entry.
class ShopDataManager : public RequestManager<ShopDataManager> {
 public:
  CommunicationBiginStatus Send_ShopGetData(ViewStep view_callback);
  // For this call and the two after it, `item_type` is sent to the server and also picks the limit
  // map in which the purchase is counted.
  CommunicationBiginStatus Send_ShopBuyZec(const MstShopData& mst_shop, int num,
                                           ConstSetting::ItemType item_type,
                                           ViewStep view_callback);
  CommunicationBiginStatus Send_ShopBuyVel(const MstShopData& mst_shop, int num,
                                           ConstSetting::ItemType item_type,
                                           ViewStep view_callback);
  CommunicationBiginStatus Send_ShopBuyMp(const MstShopData& mst_shop, int num,
                                          ConstSetting::ItemType item_type, ViewStep view_callback);
  CommunicationBiginStatus Send_ShopSellStackItem(int mst_item_id, int num, ViewStep view_callback);
  // Takes the ids of single pieces that the player owns, where the stack call above takes an item
  // and a number.
  CommunicationBiginStatus Send_ShopSellFurnitureItem(std::vector<int> user_furniture_id,
                                                      ViewStep view_callback);

  // The entries that the shop features, by shop entry.
  const RecordMap<trn::PickupData>& PickupFurnitureItemData() const {
    return pickupFurnitureItemData_;
  }
  const RecordMap<trn::PickupData>& PickupStackItemData() const { return pickupStackItemData_; }
  // By shop entry: the server's last counts plus what was bought since.
  const RecordMap<trn::LimitData>& LimitFurnitureItemData() const {
    return limitFurnitureItemData_;
  }
  const RecordMap<trn::LimitData>& LimitStackItemData() const { return limitStackItemData_; }
  // Counts a purchase.
  void UpdateLimitData(const MstShopData& mst_shop, int num, ConstSetting::ItemType item_type);

 private:
  CommunicationBiginStatus SendBuy(Protocol::API api, const MstShopData& mst_shop, int num,
                                   ConstSetting::ItemType item_type, ViewStep view_callback);
  // Gives the member itself, so a record put into it shows up in the public getters.
  RecordMap<trn::LimitData>& LimitsOf(ConstSetting::ItemType item_type);

  RecordMap<trn::PickupData> pickupFurnitureItemData_;
  RecordMap<trn::PickupData> pickupStackItemData_;
  // Besides the loaded records, the limit maps gain one when an entry without a record is bought.
  RecordMap<trn::LimitData> limitFurnitureItemData_;
  RecordMap<trn::LimitData> limitStackItemData_;
};

}  // namespace dovra
