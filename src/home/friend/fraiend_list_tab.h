#pragma once

#include "engine/component.h"

namespace dovra {

class FriendAcceptBadge;
class TabStrip;

// The column of the friend list's three tabs, with the marker on the chosen one and the badge of
// waiting requests on the applications tab.
class FraiendListTab : public Component {
 public:
  enum class Tab { Friend, Accept, BrackList };

  explicit FraiendListTab(Callback<void(int)> on_select) : onSelect_(std::move(on_select)) {}
  Widget Layout();

  void SetTab(Tab mode);
  const Ref<FriendAcceptBadge>& modeTabBadge() const { return modeTabBadge_; }

 private:
  void Start() override;

  Callback<void(int)> onSelect_;
  Ref<TabStrip> tabs_;
  Ref<FriendAcceptBadge> modeTabBadge_;
};

}  // namespace dovra
