/*
 * Lays out the mail form: recipient and message on the left, the item and ZEC slots on the right,
 * the send button below. The two slots are the same frame type with different texts and callbacks.
 * ZecPanel builds the amount picker apart from the form, and both trees have to exist before the
 * view's methods use the Refs that they fill.
 */
#include "engine/ui/input_field.h"
#include "home/friend/friend_list_item_base.h"
#include "home/post/send/post_send_view.h"
#include "home/post/send/zec_select_panel.h"
#include "panels/item/item_selectable_frame.h"
#include "platform/format.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

namespace {

// The slot's buttons, by what they choose: @selectItem, @removeZec.
void NameButtons(ItemSelectableFrame& frame, const std::string& what) {
  // With "Item" the two buttons become selectItem and removeItem. They are looked up by their
  // first names, so this runs once for each frame.
  frame.node().Find("selectButton")->SetName("select" + what);
  frame.node().Find("removeButton")->SetName("remove" + what);
}

}  // namespace

Widget PostSendView::Layout() {
  using Self = PostSendView;
  // The caption's limits follow InputMaxLength: 30 full-width characters, or 60 half-width ones.
  Widget to =
      Column(Label("おくり先", kCaption), Make<FriendListItemBase>().Into(FIELD(friendView_)),
             Label(Format("メッセージ（全角{0}文字、半角{1}文字まで）", InputMaxLength,
                          2 * InputMaxLength),
                   kCaption),
             TextArea(2, "メッセージを入力").Into(FIELD(messageText_)))
          .Spacing(6);
  Widget what =
      Column(Label("郵送するもの", kCaption),
             Make<ItemSelectableFrame>("アイテム・家具なし", Bind(this, &Self::OnClick_SelectItem),
                                       Bind(this, &Self::OnClick_RemoveItem))
                 .Into(FIELD(sendItemSelectorFrame_)),
             CenteredLabel("または", kSmallStrong).Into(FIELD(orText_)),
             Make<ItemSelectableFrame>("ZECなし", Bind(this, &Self::OnClick_SelectZec),
                                       Bind(this, &Self::OnClick_RemoveZec))
                 .Into(FIELD(sendZecSelectorFrame_)))
          .Spacing(6);
  // Has to come after the Make calls above, whose Into fills the Refs used here.
  NameButtons(*sendItemSelectorFrame_, "Item");
  NameButtons(*sendZecSelectorFrame_, "Zec");
  // The empty growing widget takes up the spare height and keeps the button at the bottom.
  return Column(
             Row(std::move(to).Grow(), std::move(what).Grow()).Spacing(24).Across(Placing::Start),
             Widget().Grow(),
             Row(PrimaryButton("郵送する", Bind(this, &Self::OnClick_PostSend))
                     .Width(240)
                     .Into(FIELD(sendButton_))))
      .Spacing(10);
}

Widget PostSendView::ZecPanel() { return Make<ZecSelectPanel>().Into(FIELD(ZecSelector_)); }

}  // namespace dovra
