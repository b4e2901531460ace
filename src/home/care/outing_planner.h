#pragma once

#include <memory>

#include "panels/sub_panel_base.h"

namespace dovra {

class MonsterMenu;
class MonsterViewData;

// The panel on which the go-out command plans a monster's outing. It is built in a later folder,
// so app/ names its maker; without one the command stays off.
class OutingPlanner : public SubPanelBase {
 public:
  using Maker = Widget (*)(Ref<MonsterMenu> menu);
  static inline Maker maker = nullptr;

  // Opens for that monster; once it has gone, the panel calls MonsterMenu::StartExploration.
  virtual void SetView(std::shared_ptr<MonsterViewData> monster) = 0;
};

}  // namespace dovra
