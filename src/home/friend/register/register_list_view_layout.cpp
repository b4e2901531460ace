/*
 * Lays out the register panel as a column of toggles and sort button, tabs, search field or count,
 * rows and pager. Into binds the nodes to the members that the view's other methods use, so the
 * layout has to be built before SetView. Both toggles are made here, and ShowControls decides
 * which one is active.
 */
#include "engine/ui/input_field.h"
#include "home/friend/register/register_list_tab.h"
#include "home/friend/register/register_list_view.h"
#include "skin/kit.h"
#include "util/simple_buttons.h"

namespace dovra {

using namespace skin;

Widget RegisterListView::Layout() {
  using Self = RegisterListView;
  const auto toggle = [this](const char* title, void (Self::*on_click)(),
                             Ref<SimpleTextButton>& field, const char* name) {
    return SmallButton(title, Bind(this, on_click), Cue::Select)
        .Width(150)
        .With<SimpleTextButton>(FrameSprite("tab_selected"))
        .Into(field, name);
  };
  Widget tabs = Make<RegisterListTab>(Bind(this, &Self::OnClick_Tab)).Into(FIELD(registerListTab_));
  Widget search =
      Row(TextField("IDを入力").Grow().Into(FIELD(searchIDText_)),
          SmallButton("検索", Bind(this, &Self::OnClick_SearchTab)).Named("searchButton"))
          .Spacing(6)
          .Into(FIELD(searchBox_));
  // One label bound to two members: RequestLimitText_ changes its words, RequestLimit_ shows or
  // hides it.
  Widget count = Label("", kStrong).Into(FIELD(RequestLimitText_)).Into(FIELD(RequestLimit_));
  // The panel's friend count stands at the left of the top row.
  Widget head =
      Row(Spacer(),
          toggle("申請モード", &Self::OnClick_VisitToggle, applyTogleButton_, "applyTogleButton"),
          toggle("承認モード", &Self::OnClick_ApprovalToggle, approvalTogleButton_,
                 "approvalTogleButton"),
          SortButton())
          .Spacing(8);
  Widget rows = Rows("プレイヤーがいません");
  // The search row and the count are stacked at one fixed height, so the rows below do not move
  // when the tab changes.
  return Column(std::move(head), std::move(tabs),
                Stack(std::move(search), std::move(count)).Height(48), std::move(rows).Grow(),
                Pager())
      .Spacing(6)
      .Fill();
}

}  // namespace dovra
