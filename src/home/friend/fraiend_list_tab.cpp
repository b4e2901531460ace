#include "home/friend/fraiend_list_tab.h"

#include "engine/node.h"
#include "home/main/friend_accept_badge.h"
#include "panels/list/tab_strip.h"
#include "util/simple_buttons.h"

namespace dovra {

// The badge rides on its tab, which the strip makes only once it is built.
void FraiendListTab::Start() {
  if (const Ref<SimpleTextButton> accept = tabs_->tab(static_cast<int>(Tab::Accept))) {
    modeTabBadge_->node().SetParent(accept->node());
  }
}

void FraiendListTab::SetTab(Tab mode) { tabs_->Select(static_cast<int>(mode)); }

}  // namespace dovra
