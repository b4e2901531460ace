/*
 * Builds the settings window: a tab strip over two stacked pages, of which the comment page starts
 * hidden. Into binds the built controls to the members that SetView and the handlers move, so the
 * tree has to exist before they run. The sliders' steps and the tab numbers have to agree with
 * those handlers.
 */
#include "engine/ui/slider.h"
#include "home/option/option_comment_input_item.h"
#include "home/option/option_panel.h"
#include "panels/list/tab_strip.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

namespace {

Widget Setting(std::string caption, Widget control) {
  return Row(Paragraph(std::move(caption), kSmallStrong).Grow(), std::move(control).Width(170));
}

// Step 0 is off and step 1 on, in line with the handlers, which take 0 as off and set the slider
// back to 0 or 1.
Widget Switch(Callback<void(float)> on_change) {
  return SteppedSlider({"オフ", "オン"}, std::move(on_change));
}

}  // namespace

Widget OptionPanel::Layout() {
  using Self = OptionPanel;
  // The labels of the time slider follow viewCommentTimes in number and order: step 2 reads 3
  // seconds, and the handler stores viewCommentTimes[2], which is 3. A time added to one has to be
  // added to the other.
  Widget environment =
      Inset(Column(Setting("郵便が届いたときに、通知でお知らせする",
                           Switch(Bind(this, &Self::OnValueChange_PostNotification))
                               .Into(FIELD(postNotificationSlider_))),
                   Rule(),
                   Setting("依頼のお知らせを、ホームに表示する",
                           Switch(Bind(this, &Self::OnValueChange_MaouNotification))
                               .Into(FIELD(maouNotificationSlider_))),
                   Rule(),
                   Setting("ほかのプレイヤーの検索に、自分を表示する",
                           Switch(Bind(this, &Self::OnValueChange_FriendSearch))
                               .Into(FIELD(friendSearchSlider_))),
                   Rule(),
                   Setting("ほかのプレイヤーが、おうちを訪問できる",
                           Switch(Bind(this, &Self::OnValueChange_VisitDiary))
                               .Into(FIELD(visitDiarySlider_))),
                   Rule(),
                   Column(Label("訪問した家で、住人のコメントを表示しておく時間", kSmallStrong),
                          SteppedSlider({"なし", "1秒", "3秒", "5秒"},
                                        Bind(this, &Self::OnValueChange_ViewCommentSec))
                              .Into(FIELD(viewCommentTimeSlider_)))
                       .Spacing(2))
                .Spacing(6))
          .Padding(20, 12);
  Widget comments =
      Inset(Column(Make<OptionCommentInputItem>(ConstSetting::CommentType::Visit,
                                                "訪問した人に見せるコメント"),
                   Rule(),
                   Make<OptionCommentInputItem>(ConstSetting::CommentType::OneWord, "ひとこと"))
                .Spacing(10))
          .Padding(20, 12);
  // Tab ids 0 and 1 are the values ShowTab compares with; another id would hide both pages.
  return Modal(
             Window("設定",
                    Column(Make<TabStrip>(Bind(this, &Self::OnClick_Tab),
                                          TabStrip::Tabs{{0, "環境設定"}, {1, "コメント設定"}})
                               .Into(FIELD(tabs_)),
                           Stack(std::move(environment).Into(FIELD(environmentSetting_)),
                                 std::move(comments).Hidden().Into(FIELD(commentSetting_))))
                        .Width(760))
                 .Holding(CloseButton(Bind(this, &Self::OnClick_ClosePanel)).Named("closeOption")))
      .Hidden();
}

}  // namespace dovra
