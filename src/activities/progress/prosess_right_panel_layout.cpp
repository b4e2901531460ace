/*
 * Builds the panel's sheet, where the tabs, rows and pager share timerList_, and hands that list
 * the callbacks that load a tab's timers and fill its rows.
 */
#include "activities/progress/prosess_right_panel.h"
#include "data/timer_data.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget ProsessRightPanel::Layout() {
  // The tab's id is the TimerType value, which TimersOfTab casts back to choose the timers.
  const auto tab = [](TimerType type, const char* title) {
    return TabStrip::Tab{static_cast<int>(type), title};
  };
  return Sheet(
      "進行状況",
      Column(
          timerList_.Tabs({tab(TimerType::Exploration, "おでかけ"), tab(TimerType::Make, "工房")}),
          timerList_
              .Rows(
                  {.empty_note = "進行中のものはありません",
                   .load = Bind(this, &ProsessRightPanel::TimersOfTab),
                   .id = [](const std::shared_ptr<TimerData>& timer) { return timer->TargetID(); },
                   .fill = Bind(this, &ProsessRightPanel::ShowRow)})
              .Grow(),
          timerList_.Pager()));
}

}  // namespace dovra
