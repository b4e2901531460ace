#pragma once

#include <memory>

#include "activities/progress/progress_list_item.h"
#include "home/main/progress_panel.h"
#include "panels/list/list_with_detail.h"

namespace dovra {

class TimerData;

// The home screen's panel of running explorations and workshop jobs, six a page with the time
// left. It also finishes each countdown that ends, whether the panel is open or not: one at a
// time, each with the end call and then its result, since the next waits until that is closed.
class ProsessRightPanel : public ProgressPanel {
 public:
  static constexpr int DEF_PAGE_NUM = 6;

  Widget Layout();

  void SetView() override;
  // Reads the shown kind again, from its first page. Finishing a shown countdown calls it.
  void RefreshList();
  Task ExecuteTimer() override;

 private:
  using TimerList = ListWithDetail<std::shared_ptr<TimerData>, ProgressListItem>;

  TimerList::Entries TimersOfTab() const;
  void ShowRow(ProgressListItem& row, const std::shared_ptr<TimerData>& timer);
  void CacheIcons(const TimerList::Entries& timers) const;

  TimerList timerList_{DEF_PAGE_NUM};
};

}  // namespace dovra
