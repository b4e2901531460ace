/*
 * Lays out the terms dialog: a short text, a button that opens the terms, and a pair of buttons to
 * decline or accept. Those two end in Answer with false or true, so either choice closes the
 * dialog, while the reading button only opens the web view.
 */
#include "home/title/user_policy_dialog.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget UserPolicyDialog::Layout() {
  return Modal("利用規約",
               Column(Paragraph("ゲームをはじめるには、利用規約への同意が必要です。\n"
                                "内容をご確認のうえ、お進みください。",
                                kBody, Align::Center),
                      Row(MenuButton("terms", "規約を読む",
                                     Bind(this, &UserPolicyDialog::OnClick_UserPolicy))
                              .Width(280)
                              .Named("readTerms")),
                      Rule(),
                      Row(CancelButton("閉じる", Bind(this, &UserPolicyDialog::OnClick_Close))
                              .Named("declineTerms"),
                          PrimaryButton("同意する", Bind(this, &UserPolicyDialog::OnClick_Accept))
                              .Named("acceptTerms"))
                          .Spacing(28))
                   .Spacing(20)
                   .Width(620));
}

}  // namespace dovra
