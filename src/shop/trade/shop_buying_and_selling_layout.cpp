/*
 * Builds the item shop as two panels, the list with its tabs and pager on the left, and currency,
 * mode, money, description and confirm button on the right. The list gets callbacks into the shop
 * for its rows, and the widgets that change later are stored in fields, which ShowModeChange and
 * SetMoneyModeButton then update.
 */
#include "shop/money_frame.h"
#include "shop/shop_buttons.h"
#include "shop/trade/shop_buying_and_selling.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget ShopBuyingAndSelling::Layout() {
  using Self = ShopBuyingAndSelling;
  // The load callback hands over a copy of rows_, so GetData must have filled it before the list
  // reloads. The empty note is a first value that ViewList replaces.
  Widget rows = list_.Rows({.columns = 2,
                            .empty_note = "アイテムはありません",
                            .load = Bind(this, [this] { return rows_; }),
                            .id = &Self::KeyOf,
                            .fill = Bind(this, &Self::ViewRow),
                            .detail = Bind(this, &Self::ShowDetail),
                            .on_tap = Bind(this, &Self::OnClick_SelectItem)});
  Widget list_side = Panel(Column(TabsLayout([] { return Make<ShopSelectedTab>(); }),
                                  std::move(rows).Grow(), list_.Pager())
                               .Spacing(8))
                         .Size(716, 546)
                         .At(kBottomLeft, 14, 12);

  struct Choice {
    MoneyType type;
    const char* title;
    const char* name;
  };
  constexpr Choice kChoices[] = {{MoneyType::Zec, "ZEC", "zecButton"},
                                 {MoneyType::Vel, "VEL", "velButton"},
                                 {MoneyType::MaouPoint, "まおうP", "maouPointButton"}};
  std::vector<Widget> currencies;
  for (const Choice& choice : kChoices) {
    // The type is captured by value because choice ends with the loop. Storing by enum value, VEL
    // at index 1, lets the choices be reordered on screen without upsetting SetMoneyModeButton.
    currencies.push_back(
        SmallButton(choice.title,
                    Bind(this, [this, type = choice.type] { OnClick_SelectMoneyMode(type); }),
                    Cue::Select)
            .Grow()
            .With<ShopMoneySelectButton>()
            .Named(choice.name)
            .Into(monyeModeButton_[static_cast<int>(choice.type)]));
  }
  // Both tabs share one handler, which switches to the other mode and takes no argument.
  const auto mode_tab = [this](const char* title, Ref<SimpleSelectedButton>& field,
                               const char* name) {
    return SmallButton(title, Bind(this, &Self::OnClick_SelectShopMode), Cue::Select)
        .Grow()
        .With<SimpleSelectedButton>(FrameSprite("tab_selected"))
        .Into(field, name);
  };
  // The second frame and the charge button share a row because both show only with VEL.
  Widget purse = Column(Make<MoneyFrame>().Into(FIELD(baseMoneyFrame_)),
                        Row(Make<MoneyFrame>().Grow().Into(FIELD(subMoneyFrame_)),
                            SmallButton("チャージ", openCharge_).Into(FIELD(chageButton_)))
                            .Spacing(8))
                     .Spacing(6);
  // The description scrolls in the space left over, so a long text does not push the confirm
  // button out of the fixed height. ShowModeChange rewrites the button's label for the mode.
  Widget side = Panel(Column(Label("通貨", kCaption), Row(std::move(currencies)).Spacing(6),
                             Row(mode_tab("購入", buyModeTab_, "buyModeButton"),
                                 mode_tab("売却", sellModeTab_, "sellModeButton"))
                                 .Spacing(6)
                                 .Into(FIELD(modeButtonFrame_)),
                             std::move(purse),
                             Inset(Scroll(Paragraph("", kSmall).Into(FIELD(discriptionText_))))
                                 .Padding({12, 8, 12, 6})
                                 .Grow(),
                             PrimaryButton("購入する", Bind(this, &Self::OnClick_UseItem))
                                 .Into(FIELD(confirmButton_)))
                          .Spacing(10))
                    .Size(380, 546)
                    .At(kBottomRight, -14, 12);
  // The panels hang from opposite corners and take 14 + 716 and 380 + 14, so they stay apart on a
  // canvas wider than 1124.
  return Area(std::move(list_side), std::move(side)).Fill();
}

}  // namespace dovra
