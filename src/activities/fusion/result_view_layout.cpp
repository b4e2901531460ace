/*
 * Lays out the two result boards and the view that holds them beside the monster's picture. Board
 * finds the title text inside the window, so that SetView can write it later.
 */
#include "activities/fusion/medical_records.h"
#include "activities/fusion/result_view.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

namespace {

// A board with its title on the ribbon across its top edge.
Widget Board(Widget content, Ref<ui::Text>& title) {
  Widget board = Window("", std::move(content));
  title = board.node().Find("ribbon")->GetInChildren<ui::Text>();
  return board;
}

}  // namespace

Widget SingleResultBoad::Layout() {
  return Board(Column(Paragraph("", kStrong, Align::Center).Into(FIELD(resultText_)),
                      Make<MedicalRecords>().Into(FIELD(resultMedicalRecords_)))
                   .Spacing(16)
                   .Across(Placing::Center)
                   .Width(460),
               titleText_);
}

Widget ListResultBoad::Layout() {
  // A whole page in sight: four rows of three.
  Widget rows = resultList_.Rows({.columns = 3, .fill = Bind(this, &ListResultBoad::ViewList)});
  // The height is 336 for four rows of 84, 24 for three gaps of 8 and 24 for two edges of 12, 384
  // in all. It must follow the row height of MedicalRecordsBase and the page size of 12.
  return Board(
      Column(Row(Paragraph("", kStrong).Into(FIELD(resultText_)).Grow(), resultList_.Pager()),
             std::move(rows).Height(4 * 84 + 3 * 8 + 2 * 12))
          .Spacing(8)
          .Width(760),
      titleText_);
}

Widget ResultView::Layout() {
  // Both boards take the same place and start hidden; ResultView shows one as it hides the other.
  Widget boards = Stack(Make<SingleResultBoad>().Into(FIELD(singleResultBoad_)).Hidden(),
                        Make<ListResultBoad>().Into(FIELD(listResultBoad_)).Hidden());
  return Area(Row(Plate(Area().Size(240, 240).Into(FIELD(monsterImageRect_))).Padding(12, 12),
                  std::move(boards))
                  .Spacing(20)
                  .At(kCenter, 0, -34))
      .Fill()
      .Hidden();
}

}  // namespace dovra
