#pragma once

#include <memory>

#include "util/list_manager.h"

namespace dovra {

class TimerData;
namespace ui {
class Countdown;
class Image;
class Text;
}  // namespace ui

// One running exploration or workshop job: who or what, where or from what, and the time left.
class ProgressListItem : public Component, public IListItemBase {
 public:
  Widget Layout();

  // A record that the store or the master data lacks leaves the row without a time.
  void SetView(std::shared_ptr<TimerData> timer_data);
  void ResetItem() override;
  // Rows are not chosen.
  void SetSelect(bool) {}

  const std::shared_ptr<TimerData>& currentTimerData() const { return currentTimerData_; }

 private:
  bool ShowExploration(const TimerData& timer);
  bool ShowMaking(const TimerData& timer);

  Ref<ui::Text> nameText_, infoText_;
  Ref<ui::Countdown> timeText_;
  Ref<Node> monsterFaceRect_;
  Ref<ui::Image> itemIconImage_;
  std::shared_ptr<TimerData> currentTimerData_;
};

}  // namespace dovra
