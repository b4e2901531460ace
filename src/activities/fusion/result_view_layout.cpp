#include "activities/fusion/medical_records.h"
#include "activities/fusion/result_view.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget SingleResultBoad::Layout() {
  return Panel(Column(Label("", kHeading, Align::Center).Into(FIELD(titleText_)), Rule(),
                      Paragraph("", kStrong, Align::Center).Into(FIELD(resultText_)),
                      Make<MedicalRecords>().Into(FIELD(resultMedicalRecords_)))
                   .Spacing(12)
                   .Across(Placing::Center)
                   .Padding(20, 16)
                   .Width(480));
}

Widget ListResultBoad::Layout() {
  Widget rows = resultList_.Rows({.columns = 2, .fill = Bind(this, &ListResultBoad::ViewList)});
  return Panel(Column(Label("", kHeading, Align::Center).Into(FIELD(titleText_)), Rule(),
                      Paragraph("", kStrong, Align::Center).Into(FIELD(resultText_)),
                      std::move(rows).Height(330), Row(resultList_.Pager()))
                   .Spacing(8)
                   .Padding(16, 12)
                   .Width(660));
}

Widget ResultView::Layout() {
  Widget boards = Stack(Make<SingleResultBoad>().Into(FIELD(singleResultBoad_)).Hidden(),
                        Make<ListResultBoad>().Into(FIELD(listResultBoad_)).Hidden());
  return Area(Row(Plate(Area().Size(300, 300).Into(FIELD(monsterImageRect_))).Padding(12, 12),
                  std::move(boards))
                  .Spacing(24)
                  .At(kCenter, 0, -40))
      .Fill()
      .Hidden();
}

}  // namespace dovra
