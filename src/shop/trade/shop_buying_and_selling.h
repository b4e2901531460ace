#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/requests/request.h"
#include "engine/task.h"
#include "panels/item/generic_item_tab_controll.h"
#include "panels/list/list_with_detail.h"
#include "shop/trade/shop_item_list.h"

namespace dovra {

class MoneyFrame;
class ShopMoneySelectButton;
class SimpleSelectedButton;

// The item shop: the player buys stack items and furniture in sets, for ZEC, VEL or まおうP, and
// sells for ZEC what has a sale price. How many sets may be bought is bounded by the entry's
// limits, the item capacity, the house's rooms and the money.
class ShopBuyingAndSelling : public GenericItemTabControll {
 public:
  enum class ShopMode { Buy, Sell };
  enum class MoneyType { Zec, Vel, MaouPoint };
  static constexpr int DEF_PAGE_ARRANGE_NUM = 12;

  // What the shop does now; each visit starts with buying for ZEC.
  static inline ShopMode CurrentShopMode = ShopMode::Buy;
  static inline MoneyType CurrentMoneyType = MoneyType::Zec;
  static std::string CurrentMoneyName();
  static const char* CurrentMoneyIcon();

  // `open_charge` is the charge button's, which shows with VEL.
  explicit ShopBuyingAndSelling(Action open_charge) : openCharge_(std::move(open_charge)) {}
  Widget Layout();

  void Init();
  // Initialises when needed, and shows every category.
  void SetView();
  // The currency buttons and the money frames.
  void SetMoneyModeButton();

 private:
  // A row: an entry to buy from, or an item held to sell.
  struct Offer {
    std::optional<ShopLineUpData> lineUp;
    ItemPossessionData possession;  // of a sell row
  };
  using Key = std::array<int, 3>;
  using ItemList = ListWithDetail<Offer, ShopItemList, Key>;

  void GetData() override;
  void ViewList() override;
  static Key KeyOf(const Offer& offer);
  void ViewRow(ShopItemList& row, const Offer& offer);
  void ShowDetail(const Offer* offer);
  void SetItemDiscription(const Offer& offer);

  void OnClick_SelectShopMode();
  void OnClick_SelectMoneyMode(MoneyType money_mode);
  void ShowModeChange();
  void OnClick_SelectItem(ShopItemList& row, Offer offer);
  void OnClick_UseItem();
  Task SetNumAndBuy(ShopLineUpData line_up);
  Task SetNumAndSell(ItemPossessionData possession);
  // The buy or sell button is off while the call runs, and on again whatever its end.
  TaskOf<bool> SendTrade(Sender send);
  void ResultBuyItem(const ShopLineUpData& line_up);
  void ResultSellItem(const ItemPossessionData& possession);

  Ref<ui::Text> discriptionText_;
  // The buy and sell switch, shown only with ZEC.
  Ref<Node> modeButtonFrame_;
  Ref<SimpleSelectedButton> buyModeTab_;
  Ref<SimpleSelectedButton> sellModeTab_;
  std::array<Ref<ShopMoneySelectButton>, 3> monyeModeButton_;
  Action openCharge_;
  Ref<ui::Button> chageButton_;
  Ref<MoneyFrame> baseMoneyFrame_;
  Ref<MoneyFrame> subMoneyFrame_;
  Ref<ui::Button> confirmButton_;
  ItemList list_{DEF_PAGE_ARRANGE_NUM};
  // Built at each change of category, mode or currency; their held counts follow the store.
  std::vector<Offer> rows_;
  bool isInit_ = false;
};

}  // namespace dovra
