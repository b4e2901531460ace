#pragma once

#include "engine/component.h"
#include "home/friend/register/register_list_view.h"

namespace dovra {

class TabStrip;

// The row of the search, application and approval tabs, with an arrow that points from the chosen
// tab down to its list.
class RegisterListTab : public Component {
 public:
  using ListMode = RegisterListView::ListMode;
  // From the chosen tab's left edge: the middle of a tab of the strip's least width.
  static constexpr float DEF_ANCHORED_X = 60;

  explicit RegisterListTab(Callback<void(int)> on_select) : onSelect_(std::move(on_select)) {}
  Widget Layout();

  // Tells nobody.
  void SetTab(ListMode mode);

 private:
  Callback<void(int)> onSelect_;
  Ref<TabStrip> tabs_;
  Ref<Node> arrow_;
};

}  // namespace dovra
