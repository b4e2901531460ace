/*
 * Runs the shop's calls and keeps the featured and the limited entries in four maps, furniture
 * apart from the rest. Send_ShopGetData fills the maps from the server. The three buying methods
 * differ only in the endpoint and meet in SendBuy, which stores the money and items of the reply
 * and then counts the purchase through UpdateLimitData. The counts grow that way between two
 * loads, and the next load replaces them.
 */
#include "data/requests/shop_data_manager.h"

#include "data/requests/call.h"
#include "data/saturate.h"
#include "net/post/shop.h"
#include "net/response/shop.h"

namespace dovra {
namespace {

// Furniture entries apart from the others, by shop entry.
template <class T>
std::pair<RecordMap<T>, RecordMap<T>> ByItemType(const Records<T>& records, int T::* shop_id) {
  // The first map takes the furniture and the second everything else, so the callers' structured
  // bindings must name them in that order.
  std::pair<RecordMap<T>, RecordMap<T>> split;
  for (const auto& record : records) {
    auto& kind =
        record->itemType() == ConstSetting::ItemType::Furniture ? split.first : split.second;
    // The key is passed as a pointer to member because the two record types name theirs
    // differently. The check is made per map, so one id may still stand once in each half.
    Expect(kind.Add((*record).*shop_id, record), "it lists an entry twice");
  }
  return split;
}

}  // namespace

CommunicationBiginStatus ShopDataManager::Send_ShopGetData(ViewStep view_callback) {
  return Call(this, API::ShopGetData)
      .Send(view_callback, [this](const response::ShopGetData& reply) {
        const trn::ShopData& data = Required(reply.shop_data);
        // Both lists are split into locals before a member is assigned, so a list that fails the
        // check in ByItemType leaves the maps of the previous load as they were.
        auto [featured_furniture, featured_stacks] =
            ByItemType(data.pickup_data, &trn::PickupData::shop_id);
        auto [furniture, stacks] = ByItemType(data.limit_data, &trn::LimitData::mst_shop_id);
        pickupFurnitureItemData_ = std::move(featured_furniture);
        pickupStackItemData_ = std::move(featured_stacks);
        limitFurnitureItemData_ = std::move(furniture);
        limitStackItemData_ = std::move(stacks);
      });
}

CommunicationBiginStatus ShopDataManager::Send_ShopBuyZec(const MstShopData& mst_shop, int num,
                                                          ConstSetting::ItemType item_type,
                                                          ViewStep view_callback) {
  return SendBuy(API::ShopBuyZec, mst_shop, num, item_type, view_callback);
}

CommunicationBiginStatus ShopDataManager::Send_ShopBuyVel(const MstShopData& mst_shop, int num,
                                                          ConstSetting::ItemType item_type,
                                                          ViewStep view_callback) {
  return SendBuy(API::ShopBuyVel, mst_shop, num, item_type, view_callback);
}

CommunicationBiginStatus ShopDataManager::Send_ShopBuyMp(const MstShopData& mst_shop, int num,
                                                         ConstSetting::ItemType item_type,
                                                         ViewStep view_callback) {
  return SendBuy(API::ShopBuyMp, mst_shop, num, item_type, view_callback);
}

CommunicationBiginStatus ShopDataManager::SendBuy(Protocol::API api, const MstShopData& mst_shop,
                                                  int num, ConstSetting::ItemType item_type,
                                                  ViewStep view_callback) {
  // The capture copies the whole shop entry, although it came in as a reference, so the caller's
  // object need not live until the reply.
  return Call(this, api, post::ShopBuyItem{mst_shop.id, item_type, num})
      .Send(view_callback, [=, this](const response::ItemAndMonyeResponse& reply) {
        Store().SetMoneyData(Required(reply.money));
        // The money is required in the reply, while the items may be absent.
        if (reply.item_data) Store().AddItemData(*reply.item_data);
        UpdateLimitData(mst_shop, num, item_type);
      });
}

CommunicationBiginStatus ShopDataManager::Send_ShopSellStackItem(int mst_item_id, int num,
                                                                 ViewStep view_callback) {
  return Call(this, API::ShopSellStackItem, post::ShopSellStackItem{mst_item_id, num})
      .Send(view_callback, [=](const response::MonyeResponse& reply) {
        Store().SetMoneyData(Required(reply.money));
        // The reply brings only the money, so the items sold are taken off by the number that was
        // sent.
        UseUp(mst_item_id, num);
      });
}

CommunicationBiginStatus ShopDataManager::Send_ShopSellFurnitureItem(
    std::vector<int> user_furniture_id, ViewStep view_callback) {
  return Call(this, API::ShopSellFurnitureItem, post::ShopSellFurnitureItem{user_furniture_id})
      .Send(view_callback, [=](const response::MonyeResponse& reply) {
        Store().SetMoneyData(Required(reply.money));
        // The ids are those that were sent, kept in the lambda's own copy of the list.
        for (const int id : user_furniture_id) Store().DeleteFurnitureItemData(id);
      });
}

void ShopDataManager::UpdateLimitData(const MstShopData& mst_shop, int num,
                                      ConstSetting::ItemType item_type) {
  // The index operator makes an empty slot for an entry that the server did not list, and the next
  // line fills it with a fresh record.
  auto& limit = LimitsOf(item_type)[mst_shop.id];
  if (!limit) limit = std::make_shared<trn::LimitData>(trn::LimitData{mst_shop.id, item_type});
  // A limit of 0 or less means that there is none, so there is nothing to count.
  if (mst_shop.daily_limit_num <= 0 && mst_shop.total_limit_num <= 0) return;
  // An entry with both limits counts towards the daily one only.
  int& count = mst_shop.daily_limit_num > 0 ? limit->daily_num : limit->total_num;
  // The sum is made in double, which holds every int exactly, so it cannot overflow: 2147483600
  // plus 100 stops at 2147483647.
  count = SaturateToInt(static_cast<double>(count) + num);
}

RecordMap<trn::LimitData>& ShopDataManager::LimitsOf(ConstSetting::ItemType item_type) {
  // This must split the types as ByItemType does. Otherwise a purchase would be counted in a map
  // where the loaded record is not found.
  return item_type == ConstSetting::ItemType::Furniture ? limitFurnitureItemData_
                                                        : limitStackItemData_;
}

}  // namespace dovra
