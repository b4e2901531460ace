/*
 * Builds the pager as one row: two back arrows, a page label and two forward arrows. Each pair
 * shares a click handler, and the bound skip flag tells it which of the two was pressed.
 */
#include "skin/kit.h"
#include "util/paging_set_script.h"

namespace dovra {

using namespace skin;

Widget PagingSetScript::Layout() {
  const auto arrow = [this](const char* icon, auto method, bool skip) {
    // Starts disabled, so nothing can be paged until other code enables it.
    return IconButton(icon, Bind(this, method, skip), Cue::Paging, kHeight).Disabled();
  };
  constexpr auto kBack = &PagingSetScript::OnClick_BackPage;
  constexpr auto kOn = &PagingSetScript::OnClick_MovePage;
  return Row(arrow("skip_left", kBack, true).Into(FIELD(btnLeftSkip_)),
             arrow("arrow_left", kBack, false).Into(FIELD(btnLeftMove_)),
             Pill(CenteredLabel("1/1", kLightStrong).Into(FIELD(textPageNum_))).Size(104, 36),
             arrow("arrow_right", kOn, false).Into(FIELD(btnRightMove_)),
             arrow("skip_right", kOn, true).Into(FIELD(btnRightSkip_)))
      .Spacing(8);
}

}  // namespace dovra
