#include "panels/list/tab_strip.h"

#include "engine/ui/scroll_view.h"
#include "skin/kit.h"
#include "util/simple_buttons.h"

namespace dovra {

using namespace skin;

namespace {

Widget PlainTab() {
  return SmallButton("", {}, Cue::Select)
      .MinSize(120, 0)
      .With<SimpleTextButton>(FrameSprite("tab_selected"));
}

Widget MarkerArrow() { return Icon("arrow_right", 30); }

}  // namespace

TabStrip::TabStrip(Callback<void(int)> on_select, Tabs tabs, RowPool::Template tab_template,
                   Axis axis)
    : on_select_(std::move(on_select)),
      tabs_(std::move(tabs)),
      tab_template_(tab_template ? std::move(tab_template) : PlainTab),
      axis_(axis) {}

Widget TabStrip::Layout() {
  const bool down = axis_ == Axis::Vertical;
  // The marker rides on the selected tab, so that it stays beside it however the tabs are laid out.
  // It waits in the column while no tab is selected.
  Widget tabs =
      (down ? Column(MarkerArrow().At(kRight).Pivot(kLeft).Hidden().Into(FIELD(marker_))) : Row())
          .Along(Placing::Start)
          .Spacing(6)
          .Into(tabs_node_);
  buttons_.SetParent(tabs.node());
  buttons_.SetChildPrefab(Bind(this, &TabStrip::MakeTab));
  Build();
  return down ? std::move(tabs) : SideScroll(std::move(tabs)).Height(46).Into(scroll_);
}

Widget TabStrip::MakeTab() {
  Widget widget = tab_template_();
  SimpleTextButton* const button = widget.node().Find<SimpleTextButton>();
  button->targetButton()->on_click.Add(Bind(this, [this, button] {
    Select(button->targetID());
    on_select_(button->targetID());
  }));
  return widget;
}

void TabStrip::SetTabs(Tabs tabs) {
  if (tabs == tabs_) return;
  tabs_ = std::move(tabs);
  Build();
  Rewind();
}

void TabStrip::Build() {
  // The marker must not go with the tab that it is on when the tab is let go.
  if (marker_) {
    marker_->SetParent(*tabs_node_);
    marker_->SetActive(false);
  }
  buttons_.ReleaseAllLink();
  for (const Tab& tab : tabs_) {
    SimpleTextButton& button = *buttons_.GetEmptyChildTail();
    button.SetID(tab.id, tab.icon_id);
    button.SetButtonText(tab.title);
    button.SetSelectEnable(false);
    button.node().SetName("tab" + std::to_string(tab.id));
    button.node().SetActive(true);
  }
}

void TabStrip::Select(int id) {
  for (const auto& button : buttons_.GetActiveList()) {
    button->SetSelectEnable(button->targetID() == id);
  }
  if (!marker_) return;
  const Ref<SimpleTextButton> chosen = tab(id);
  if (chosen) marker_->SetParent(chosen->node());
  marker_->SetActive(chosen != nullptr);
}

void TabStrip::Rewind() {
  if (scroll_) scroll_->SetPosition(0);
}

Ref<SimpleTextButton> TabStrip::tab(int id) const {
  for (const auto& button : buttons_.GetActiveList()) {
    if (button->targetID() == id) return button;
  }
  return nullptr;
}

}  // namespace dovra
