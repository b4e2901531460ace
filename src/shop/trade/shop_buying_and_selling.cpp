/*
 * Turns the chosen mode, currency and category into rows, and a selected row into a purchase or a
 * sale. Mode and currency are static and are also read by the rows for their prices, so a change
 * sets them first, then calls ShowModeChange for the widgets and SelectCategory for the rows.
 * OnClick_UseItem starts SetNumAndBuy or SetNumAndSell, coroutines that check the offer, ask for a
 * number and a confirmation, send the request through SendTrade and then refresh the view.
 */
#include "shop/trade/shop_buying_and_selling.h"

#include <algorithm>

#include "content/master/master_data.h"
#include "core/dialog/ask.h"
#include "core/dialog/checks.h"
#include "data/dovra_data_manager.h"
#include "data/requests/request.h"
#include "data/requests/shop_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/format.h"
#include "shop/free_vel_notice.h"
#include "shop/money_frame.h"
#include "shop/shop_buttons.h"
#include "util/component_utility.h"

namespace dovra {
namespace {

using ConstSetting::ItemType;
using Shop = ShopBuyingAndSelling;

DovraDataManager& Store() { return *DovraDataManager::instance(); }
ShopDataManager& Shops() { return *ShopDataManager::instance(); }

// What the player holds of the item that an entry sells: the unlevelled pieces of furniture.
std::optional<ItemPossessionData> PossessionOf(const ShopLineUpData& line_up) {
  if (line_up.ItemType == ItemType::Furniture) {
    const auto pieces = Store().GetFurniturePossesionData(line_up.MstItem->id, 0);
    if (!pieces) return std::nullopt;
    return ItemPossessionData(line_up.MstItem, 0, pieces);
  }
  // An item without a stack gives no possession at all, which HeldOf counts as 0 and ViewRow
  // passes on as null.
  const auto stack = Store().StackItemData().Get(line_up.MstItem->id);
  if (!stack) return std::nullopt;
  return ItemPossessionData(line_up.MstItem, stack);
}

int HeldOf(const ShopLineUpData& line_up) {
  const auto held = PossessionOf(line_up);
  return held ? held->PossessionNum() : 0;
}

// The server's count of the entry's purchases, or null before the first.
std::shared_ptr<trn::LimitData> LimitOf(const ShopLineUpData& line_up) {
  // Furniture and stack entries keep their counts in separate tables, both looked up by shop ID,
  // so the kind must choose the table first.
  const auto& limits = line_up.ItemType == ItemType::Furniture ? Shops().LimitFurnitureItemData()
                                                               : Shops().LimitStackItemData();
  return limits.Get(line_up.ShopID());
}

// VEL is the sum of two balances, added in 64 bits: 300 vel and 50 vel_free give 350. Anything but
// VEL and まおうP counts as ZEC.
long long Funds(Shop::MoneyType money) {
  const trn::Money& held = Store().MoneyData();
  switch (money) {
    case Shop::MoneyType::Vel:
      return static_cast<long long>(held.vel) + held.vel_free;
    case Shop::MoneyType::MaouPoint:
      return held.maou_point;
    default:
      return held.zec;
  }
}

// A name that goes into a format which the number dialog fills in again.
std::string Literal(const std::string& text) {
  // Doubles each brace, so that a name such as "A{1}" becomes "A{{1}}" and the dialog's formatting
  // gives back "A{1}" instead of filling in a number.
  std::string literal;
  for (const char c : text) {
    literal += c;
    if (c == '{' || c == '}') literal += c;
  }
  return literal;
}

}  // namespace

std::string ShopBuyingAndSelling::CurrentMoneyName() {
  switch (CurrentMoneyType) {
    case MoneyType::Vel:
      return "VEL";
    case MoneyType::MaouPoint:
      return "まおうP";
    default:
      return "ZEC";
  }
}

const char* ShopBuyingAndSelling::CurrentMoneyIcon() {
  switch (CurrentMoneyType) {
    case MoneyType::Vel:
      return CurrencyIcon(Currency::Vel);
    case MoneyType::MaouPoint:
      return CurrencyIcon(Currency::MaouPoint);
    default:
      return CurrencyIcon(Currency::Zec);
  }
}

void ShopBuyingAndSelling::Init() {
  // SetView skips Init once this is set; running it again would add the store handlers below a
  // second time.
  isInit_ = true;
  // Both values are static and outlive the component, so without this a new one would open in the
  // mode and currency used last. ShowModeChange below reads them.
  CurrentShopMode = ShopMode::Buy;
  CurrentMoneyType = MoneyType::Zec;
  // Held counts, and what may still be sold, follow every change of the stock.
  for (const auto kind :
       {DovraDataManager::Record::StackItems, DovraDataManager::Record::Furniture})
    Store().Changed(kind).Add(Bind(this, [this] { list_.Refresh(); }));
  rows_.clear();
  ShowModeChange();
  list_.Deselect();
}

void ShopBuyingAndSelling::SetView() {
  if (!isInit_) Init();
  SetCategorysView(0);
}

void ShopBuyingAndSelling::SetMoneyModeButton() {
  // The index of a button is the number of its MoneyType, which is how Layout stores them.
  for (int i = 0; i < std::ssize(monyeModeButton_); ++i)
    monyeModeButton_[i]->SetSelect(i == static_cast<int>(CurrentMoneyType));
  // VEL alone has two balances to show and can be charged, hence the second frame and the charge
  // button.
  const bool vel = CurrentMoneyType == MoneyType::Vel;
  SetActiveSafe(subMoneyFrame_, vel);
  SetActiveSafe(chageButton_, vel);
  if (vel) {
    baseMoneyFrame_->SetView(CurrentMoneyName(), Currency::Vel);
    subMoneyFrame_->SetView("Free " + CurrentMoneyName(), Currency::VelFree);
  } else {
    baseMoneyFrame_->SetView(CurrentMoneyName(), CurrentMoneyType == MoneyType::MaouPoint
                                                     ? Currency::MaouPoint
                                                     : Currency::Zec);
  }
}

// ---- Rows

void ShopBuyingAndSelling::GetData() {
  rows_.clear();
  // The selection goes with the rows, or the confirm button could still act on an offer from the
  // former category, mode or currency.
  list_.Deselect();
  if (CurrentShopMode == ShopMode::Sell) {
    // Sell rows carry no lineUp; that is how the other methods tell them from rows to buy from.
    for (auto& item : Store().GetSellItemPossessionData(currentSubCategorys_))
      rows_.push_back({std::nullopt, std::move(item)});
    return;
  }
  for (const auto& sub : currentSubCategorys_) {
    for (const auto& item : sub->Items()) {
      const auto entries = MasterData::GetShopDataList(*item);
      if (!entries) continue;
      for (const auto& entry : *entries) {
        // An item gives one row for each entry that has a price in the present currency, so it may
        // appear more than once. SetNumAndBuy divides by this price and relies on its being above
        // 0.
        if (CurrentPrice(*entry) > 0) rows_.push_back({ShopLineUpData(entry, item), {}});
      }
    }
  }
}

void ShopBuyingAndSelling::ViewList() {
  // The note is set before the reload, so that an empty list shows the text for the present mode
  // and currency.
  list_.SetEmptyNote(CurrentShopMode == ShopMode::Sell
                         ? "売却できるアイテムはありません"
                         : Format("{0}で買えるアイテムはありません", CurrentMoneyName()));
  list_.Reload();
}

ShopBuyingAndSelling::Key ShopBuyingAndSelling::KeyOf(const Offer& offer) {
  // Keys leave out the held count, so a row keeps its identity when the stock changes. The two
  // forms need not be distinct from each other, since GetData fills the rows for one mode at a
  // time.
  if (offer.lineUp) return {0, static_cast<int>(offer.lineUp->ItemType), offer.lineUp->ShopID()};
  return {static_cast<int>(offer.possession.Type), offer.possession.MstItemID(),
          offer.possession.ItemLv};
}

void ShopBuyingAndSelling::ViewRow(ShopItemList& row, const Offer& offer) {
  const int capacity = Store().GetItemCapacity();
  if (!offer.lineUp) return row.SetView(offer.possession, capacity);
  // Looked up at each filling and not stored in the offer, so a Refresh is enough to show a new
  // held count.
  const auto held = PossessionOf(*offer.lineUp);
  row.SetView(*offer.lineUp, capacity, held ? &*held : nullptr);
}

void ShopBuyingAndSelling::ShowDetail(const Offer* offer) {
  if (!offer) return discriptionText_->SetText("");
  SetItemDiscription(*offer);
}

// On the buying side, with how much of the entry's limit is used.
void ShopBuyingAndSelling::SetItemDiscription(const Offer& offer) {
  const auto& item = offer.lineUp ? offer.lineUp->MstItem : offer.possession.MstData;
  std::string prefix;
  if (CurrentShopMode == ShopMode::Buy && offer.lineUp) {
    const MstShopData& shop = *offer.lineUp->ShopData;
    const auto limit = LimitOf(*offer.lineUp);
    // An entry with both limits shows the daily one. Without a record nothing has been bought yet,
    // so a daily limit of 5 reads 0/5.
    if (shop.daily_limit_num > 0) {
      prefix = Format("【購入制限】 一日 {0}/{1}\n\n", limit ? limit->daily_num : 0,
                      shop.daily_limit_num);
    } else if (shop.total_limit_num > 0) {
      prefix = Format("【購入制限】 通算 {0}/{1}\n\n", limit ? limit->total_num : 0,
                      shop.total_limit_num);
    }
  }
  discriptionText_->SetText(Format("{0}{1}", prefix, item ? item->description : ""));
}

// ---- Modes

void ShopBuyingAndSelling::OnClick_SelectShopMode() {
  CurrentShopMode = CurrentShopMode == ShopMode::Buy ? ShopMode::Sell : ShopMode::Buy;
  if (CurrentShopMode == ShopMode::Sell) CurrentMoneyType = MoneyType::Zec;
  ShowModeChange();
  SelectCategory(0);
}

// Only ZEC buys and sells; the other currencies only buy.
void ShopBuyingAndSelling::OnClick_SelectMoneyMode(MoneyType money_mode) {
  CurrentMoneyType = money_mode;
  if (money_mode != MoneyType::Zec) CurrentShopMode = ShopMode::Buy;
  ShowModeChange();
  SelectCategory(0);
}

// Brings the widgets into line with the static mode and currency but changes neither, so callers
// must set them first.
void ShopBuyingAndSelling::ShowModeChange() {
  const bool sell = CurrentShopMode == ShopMode::Sell;
  SetActiveSafe(modeButtonFrame_, CurrentMoneyType == MoneyType::Zec);
  buyModeTab_->SetSelectEnable(!sell);
  sellModeTab_->SetSelectEnable(sell);
  SetTextChildrenComponent(confirmButton_, sell ? "売却する" : "購入する");
  SetMoneyModeButton();
}

void ShopBuyingAndSelling::OnClick_SelectItem(ShopItemList&, Offer offer) {
  list_.Select(std::move(offer));
}

void ShopBuyingAndSelling::OnClick_UseItem() {
  const Offer* offer = list_.selected();
  // Mode and kind of row must agree, or the press ends in the refusal below. The coroutines take
  // their offer by value, because the selection can change while their dialogs are open.
  if (offer && CurrentShopMode == ShopMode::Sell && !offer->lineUp)
    return static_cast<void>(StartAction(SetNumAndSell(offer->possession)));
  if (offer && CurrentShopMode == ShopMode::Buy && offer->lineUp)
    return static_cast<void>(StartAction(SetNumAndBuy(*offer->lineUp)));
  Refuse(true, "アイテムが選択されていません。");
}

// ---- Buying

Task ShopBuyingAndSelling::SetNumAndBuy(ShopLineUpData line_up) {
  const auto shop = line_up.ShopData;
  const auto item = line_up.MstItem;
  // Taken once, so that the price, the texts and the request keep to one currency across all the
  // waits below.
  const MoneyType money = CurrentMoneyType;
  const std::string money_name = CurrentMoneyName();
  const int set = shop->purchase_num;
  // A set holds purchase_num items. The divisions by set below need it to be at least 1.
  if (set < 1) co_return co_await Tell("このアイテムは最低購入個数が設定されていません。");
  // A limit of 0 is no limit, and a missing record means that nothing has been bought yet.
  if (const auto limit = LimitOf(line_up);
      limit && ((shop->daily_limit_num > 0 && limit->daily_num >= shop->daily_limit_num) ||
                (shop->total_limit_num > 0 && limit->total_num >= shop->total_limit_num))) {
    co_return co_await Tell("これ以上購入できません。");
  }
  const int held = HeldOf(line_up);
  const int room = Store().GetItemCapacity() - held;
  if (room <= 0) co_return co_await Tell("これ以上所持できません。");
  // Items are sold in whole sets: with a capacity of 100, 97 held and sets of 5, the room of 3 is
  // not enough.
  if (room < set) co_return co_await Tell("所持上限を超えるためこれ以上購入できません。");

  const int price = CurrentPrice(*shop);
  const long long affordable = Funds(money) / price;
  // Counted in sets, not items: funds of 1000 at a price of 300 allow 3, room for 20 items in sets
  // of 10 allows 2, so most is 2.
  long long most = std::min<long long>(affordable, room / set);
  // Room permits are also bounded by the house: with a maximum of 10, 6 rooms and 2 permits held,
  // 2 more can be bought.
  if (line_up.ItemType == ItemType::Stack && item->id == ConstSetting::StackItemID::RoomExpansion) {
    // Each permit held is a room still to come.
    const int rooms_left =
        ConstSetting::MaxRoomExpansion - static_cast<int>(Store().GetRoomsData().size()) - held;
    if (rooms_left <= 0)
      co_return co_await TellError("これ以上、部屋を拡張できないため、\n購入できません。");
    if (rooms_left < set) {
      co_return co_await TellError(
          "購入しようとしている数の部屋を拡張できないため、\n購入できません。");
    }
    most = std::min<long long>(most, rooms_left / set);
  }
  // The returns above leave space for at least one set, so only the money can bring this below 1.
  if (most < 1) co_return co_await Tell(Format("{0}が足りません。", money_name));

  // The answer is a number of sets, 99 at most. Format resolves the single braces now and leaves
  // "{0}" and "{1:#,0}" in the text for the dialog to fill in.
  const int sets = co_await AskNumber(
      "購入個数入力", Format("購入する{0}の個数を入力してください。", item->name),
      Format("{0}x{{0}}\n{{1:#,0}} {1}", Literal(item->name), money_name),
      static_cast<int>(std::min<long long>(most, 99)), set, price);
  if (sets <= 0) co_return;
  const std::string notice = money == MoneyType::Vel ? Format("\n\n{0}", kFreeVelNotice) : "";
  // Items and money both follow from the sets: 3 sets of 5 at 200 are shown as x15 for 600. The
  // price is widened before it is multiplied, so that the total cannot overflow an int.
  if (!co_await AskOkNg(
          "購入確認",
          Format("{0}x{1}を{2} {3}で購入します。\n\nよろしいですか？{4}", item->name, sets * set,
                 static_cast<long long>(price) * sets, money_name, notice))) {
    co_return;
  }
  // Sends the number of sets, not of items. The captured shared pointer keeps the entry alive
  // during the request, and all three calls must return the same type, since the lambda's is
  // deduced.
  const auto send = [shop, sets, type = line_up.ItemType, money](ViewStep step) {
    switch (money) {
      case MoneyType::Vel:
        return Shops().Send_ShopBuyVel(*shop, sets, type, step);
      case MoneyType::MaouPoint:
        return Shops().Send_ShopBuyMp(*shop, sets, type, step);
      default:
        return Shops().Send_ShopBuyZec(*shop, sets, type, step);
    }
  };
  if (!co_await SendTrade(send)) co_return;
  ResultBuyItem(line_up);
  co_await Tell("購入しました。");
}

TaskOf<bool> ShopBuyingAndSelling::SendTrade(Sender send) {
  // Switched off before the wait, so that another press cannot start a second trade while this one
  // is being sent.
  confirmButton_->SetInteractable(false);
  const Reply reply = co_await Request(std::move(send));
  confirmButton_->SetInteractable(true);
  co_return static_cast<bool>(reply);
}

// The rows stay; what they hold and the counter shown are those of now.
void ShopBuyingAndSelling::ResultBuyItem(const ShopLineUpData& line_up) {
  list_.Deselect();
  list_.Refresh();
  // Comes after Deselect, so that the text, with its purchase count, stands although no row is
  // selected.
  SetItemDiscription({line_up, {}});
  SetMoneyModeButton();
}

// ---- Selling

Task ShopBuyingAndSelling::SetNumAndSell(ItemPossessionData possession) {
  const auto item = possession.MstData;
  const std::string name = possession.ItemName();
  const bool furniture = possession.Type == ItemType::Furniture;
  if (item->zec_sale <= 0) co_return co_await Tell("このアイテムは売却できません。");
  if (CurrentMoneyType != MoneyType::Zec) co_return co_await TellError("売却設定ではありません。");
  // Placed furniture stays where it is.
  const int sellable = furniture
                           ? (possession.FurnitureData ? possession.FurnitureData->FreeNum() : 0)
                           : possession.PossessionNum();
  // Furniture without FurnitureData counted as 0 and ends here, so the code below may dereference
  // it.
  if (sellable <= 0) co_return co_await Tell("所持していません。");

  const int num =
      co_await AskNumber("売却個数入力", Format("売却する{0}の個数を入力してください。", name),
                         Format("{0}x{{0}}\n{{1:#,0}} {1}", Literal(name), "ZEC"),
                         std::min(sellable, 99), 1, item->zec_sale);
  if (num <= 0) co_return;
  if (!co_await AskOkNg("売却確認",
                        Format("{0}x{1}を\n{2} {3}で売却します。\n\nよろしいですか？", name, num,
                               static_cast<long long>(item->zec_sale) * num, "ZEC"))) {
    co_return;
  }
  Sender send;
  if (furniture) {
    // The unplaced pieces of now, in the order the store keeps them.
    const auto& free = possession.FurnitureData->FreeList;
    // The list is read after the dialogs and may have become shorter than the number asked for;
    // begin() + num would then pass its end. With 2 pieces free and 3 asked for, nothing is sent.
    if (std::ssize(free) < num) co_return;
    std::vector<int> ids(free.begin(), free.begin() + num);
    send = [ids](ViewStep step) { return Shops().Send_ShopSellFurnitureItem(ids, step); };
  } else {
    // Stack items are sold by item and number, while furniture above needs the id of each piece.
    send = [id = item->id, num](ViewStep step) {
      return Shops().Send_ShopSellStackItem(id, num, step);
    };
  }
  if (!co_await SendTrade(std::move(send))) co_return;
  ResultSellItem(possession);
  co_await Tell("売却しました");
}

// As after a purchase, the item sold stays described.
void ShopBuyingAndSelling::ResultSellItem(const ItemPossessionData& possession) {
  list_.Deselect();
  list_.Refresh();
  SetItemDiscription({std::nullopt, possession});
  SetMoneyModeButton();
}

}  // namespace dovra
