/*
 * Builds the ZEC picker as a hidden modal with two rows of nine digits, the balance above and the
 * counters below. The loop fills numList_ and counterList_ from the most significant digit on, the
 * order in which the panel's code reads them.
 */
#include "core/dialog/dialog_num_counter.h"
#include "home/post/send/zec_select_panel.h"
#include "platform/format.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget ZecSelectPanel::Layout() {
  using Self = ZecSelectPanel;
  // Both vectors get their full size first, since the loop binds widgets to their elements by
  // index.
  numList_.resize(DEF_NUM_DIGIT);
  counterList_.resize(DEF_NUM_DIGIT);
  std::vector<Widget> balance, counters;
  for (int i = 0; i < DEF_NUM_DIGIT; ++i) {
    balance.push_back(
        Framed("field", Stack(CenteredLabel("0", kStrong).Into(numList_[i]))).Size(64, 40));
    counters.push_back(Make<DialogNumCounter>().Into(counterList_[i]));
    // By the digit's power of ten: @zecUp3 raises the thousands.
    const int power = DEF_NUM_DIGIT - 1 - i;
    // Index 0 has power 8, so its button is zecUp8, and index 8 has zecUp0. The counter is made
    // above, before its node is searched.
    counterList_[i]->node().Find("up")->SetName(Format("zecUp{0}", power));
    counterList_[i]->node().Find("down")->SetName(Format("zecDown{0}", power));
  }
  Widget digits =
      Column(
          Row(Label("所持ZEC", kSmallStrong).Width(130), Row(std::move(balance)).Spacing(6)),
          Rule(),
          Row(Label("郵送するZEC", kSmallStrong).Width(130), Row(std::move(counters)).Spacing(6)))
          .Spacing(10);
  return Modal(
             Window(
                 "ZECを選ぶ",
                 Column(
                     Inset(std::move(digits)).Padding(16, 12),
                     Row(CancelButton("やめる", Bind(this, &Self::OnClick_ClosePanel)),
                         PrimaryButton("決定", Bind(this, &Self::OnClick_SetZec)).Named("setZec")))
                     .Spacing(14)
                     .Width(880)))
      .Hidden();
}

}  // namespace dovra
