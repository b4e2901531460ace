/*
 * Builds the support dialog from an explanation, a text for the address and two buttons.
 */
#include "core/dialog/support_dialog.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

// The address text starts empty and hidden; OnClick_SendSupportMail fills it and shows it after
// asking for the mail link to be opened.
Widget SupportDialog::Layout() {
  return Modal(
      "お問い合わせ",
      Column(Row(Icon("mail", 72)),
             Paragraph("ご質問や不具合のご報告は、メールで承ります。\n"
                       "メールアプリが開きますので、\n内容をご記入のうえ送信してください。",
                       kBody, Align::Center),
             Paragraph("", kSmall, Align::Center).Into(FIELD(addressText_)).Hidden(),
             Row(CancelButton("閉じる", Bind(this, &SupportDialog::OnClick_Close))
                     .Named("closeSupport"),
                 PrimaryButton("メールを送る", Bind(this, &SupportDialog::OnClick_SendSupportMail))
                     .Named("sendSupportMail"))
                 .Spacing(28))
          .Spacing(18)
          .Width(580));
}

}  // namespace dovra
