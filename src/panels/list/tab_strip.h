#pragma once

#include <string>
#include <vector>

#include "util/list_manager.h"

namespace dovra {

class SimpleTextButton;
namespace ui {
class ScrollView;
}

// A row of tabs, which scrolls sideways when they do not fit, or a column of a few tabs with a
// marker that points from the selected one to what it shows. The selected tab cannot be pressed.
//
//   Make<TabStrip>(Bind(this, &Panel::OnClick_Tab), TabStrip::Tabs{{0, "通常"}, {1, "デイリー"}})
//       .Into(FIELD(tabs_))
class TabStrip : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  struct Tab {
    int id = 0;
    std::string title;
    int icon_id = 0;  // for tabs that show an icon

    bool operator==(const Tab&) const = default;
  };
  using Tabs = std::vector<Tab>;

  // A tapped tab becomes the selected one, and then `on_select` gets its id. `tab_template` builds
  // tabs of other looks, each a SimpleTextButton.
  explicit TabStrip(Callback<void(int)> on_select, Tabs tabs = {},
                    RowPool::Template tab_template = {}, Axis axis = Axis::Horizontal);
  Widget Layout();

  // Tabs that differ from the present ones are shown from their start, with none selected.
  void SetTabs(Tabs tabs);
  // Tells nobody. With an id that no tab has, none is selected.
  void Select(int id);
  void Rewind();
  // Null when no tab has the id.
  Ref<SimpleTextButton> tab(int id) const;
  // Null in a row of tabs.
  const Ref<Node>& marker() const { return marker_; }

 private:
  Widget MakeTab();
  void Build();

  Callback<void(int)> on_select_;
  Tabs tabs_;
  RowPool::Template tab_template_;
  Axis axis_;
  ListManager<SimpleTextButton> buttons_;
  Ref<ui::ScrollView> scroll_;
  Ref<Node> tabs_node_;
  Ref<Node> marker_;
};

}  // namespace dovra
