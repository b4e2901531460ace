/*
 * Builds the progress row: a picture, two lines of facts and the time left.
 */
#include "activities/progress/progress_list_item.h"
#include "core/game_clock.h"
#include "data/timer_data.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget ProgressListItem::Layout() {
  // The portrait and the item icon share one box of 50 by 50; ProgressListItem shows whichever
  // fits the timer.
  Widget picture = Area(Area().Fill().Into(FIELD(monsterFaceRect_)),
                        Picture(46, 46).At(kCenter).Hidden().Into(FIELD(itemIconImage_)))
                       .Size(50, 50);
  Widget facts = Column(NameLabel(kSmallStrong).Into(FIELD(nameText_)),
                        Label("", kFine).Into(FIELD(infoText_)))
                     .Spacing(0);
  // The label brings its own clock and time format, so SetView only has to pass an end time.
  return Card(Row(std::move(picture), std::move(facts).Grow(),
                  CountdownLabel(GameClock::NowTime, TimerData::FormatTimeLeft, kSmallStrong,
                                 Align::End)
                      .Width(140)
                      .Into(FIELD(timeText_)))
                  .Spacing(10))
      .Padding({8, 2, 14, 3})
      .Height(54)
      .Named("progressRow");
}

}  // namespace dovra
