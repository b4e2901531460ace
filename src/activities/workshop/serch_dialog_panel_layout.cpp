/*
 * Builds the modal of the recipe search: the row of type buttons, the checkbox, the slot for the
 * wanted item, and the close and search buttons. Taps go to the panel's private handlers.
 */
#include "activities/workshop/serch_dialog_panel.h"
#include "engine/ui/button.h"
#include "panels/item/item_selectable_frame.h"
#include "skin/kit.h"
#include "util/simple_buttons.h"

namespace dovra {

using namespace skin;

Widget SerchDialogPanel::Layout() {
  using Self = SerchDialogPanel;
  static constexpr const char* kTitles[kFilters] = {"すべて", "作成", "強化", "分解"};
  std::vector<Widget> filters;
  for (int i = 0; i < kFilters; ++i) {
    // The index is also the filter id that a tap reports, so kTitles has to keep the order of the
    // ids, and filterButtons_[i] is the button for id i.
    filters.push_back(SmallButton(kTitles[i], Bind(this, [this, i] { OnClick_SelectFilter(i); }))
                          .With<SimpleSelectedButton>(FrameSprite("tab_selected"))
                          .Named("filter" + std::to_string(i))
                          .Into(filterButtons_[i]));
  }
  Widget target = Make<ItemSelectableFrame>("指定なし", Bind(this, &Self::OnClick_SelectItemPanel),
                                            Bind(this, &Self::OnClick_RemoveSelectRecipeItems));
  // The scene's support slot is the same kind of widget; both rename their inner buttons, so a
  // search by name can tell them apart.
  target.node().Find("selectButton")->SetName("selectSearchTarget");
  target.node().Find("removeButton")->SetName("removeSearchTarget");
  Widget toggle = Checkbox("いま作成できるものだけ", Bind(this, &Self::OnValueChangees_Toggle))
                      .Named("canMakeToggle");
  // Taken before toggle is moved into the modal below.
  canMakeRecipeToggle_ = toggle.node().Get<ui::Toggle>();
  return Modal(
      "レシピ検索",
      Column(
          Label("レシピの種類", kCaption), Row().Holding(std::move(filters)).Spacing(8),
          std::move(toggle), Label("作りたいアイテム", kCaption),
          std::move(target).Into(FIELD(serchItemSelector_)),
          Row(CancelButton("閉じる", Bind(this, &Self::OnClick_CloseDialog)).Named("closeSearch"),
              PrimaryButton("検索", Bind(this, &Self::OnClick_SerchRecipeItems))
                  .Named("searchButton"))
              .Spacing(16))
          .Spacing(10)
          .Width(500));
}

}  // namespace dovra
