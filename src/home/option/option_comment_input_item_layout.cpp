/*
 * Builds the caption and, below it, the text area beside its edit button.
 */
#include "engine/ui/input_field.h"
#include "home/option/option_comment_input_item.h"
#include "platform/format.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget OptionCommentInputItem::Layout() {
  using Self = OptionCommentInputItem;
  // The half-width limit is twice the full-width one, so the default of 30 shows as 30 and 60.
  return Column(Label(caption_ + Format("（全角{0}文字、半角{1}文字まで）", inputMaxLength_,
                                        2 * inputMaxLength_),
                      kCaption),
                Row(TextArea(2).Into(FIELD(commentInputField_)).Grow(),
                    SmallButton("編集する", Bind(this, &Self::OnClick_EditComment))
                        .Width(130)
                        .Into(FIELD(editButton_))
                        .Into(FIELD(editButtonText_))));
}

}  // namespace dovra
