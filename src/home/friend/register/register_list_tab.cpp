#include "home/friend/register/register_list_tab.h"

#include "engine/node.h"
#include "panels/list/tab_strip.h"
#include "util/simple_buttons.h"

namespace dovra {

// The arrow rides on the chosen tab, so that it stays under it however the strip is laid out or
// scrolled; its height stays as laid out.
void RegisterListTab::SetTab(ListMode mode) {
  tabs_->Select(static_cast<int>(mode));
  const Ref<SimpleTextButton> chosen = tabs_->tab(static_cast<int>(mode));
  if (!chosen) return arrow_->SetActive(false);
  arrow_->SetParent(chosen->node());
  arrow_->SetAnchoredPosition({DEF_ANCHORED_X, arrow_->anchored_position().y});
  arrow_->SetActive(true);
}

}  // namespace dovra
