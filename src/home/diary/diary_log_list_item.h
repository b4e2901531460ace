#pragma once

#include <memory>

#include "util/list_manager.h"
#include "util/simple_buttons.h"

namespace dovra {

namespace trn {
struct DiaryData;
}

// One entry of the diary: its line and time, a mark while it is new, and an icon when it concerns
// another player. A tap on one that names a player visits their house.
class DiaryLogListItem : public SimpleIdButton, public IListItemBase {
 public:
  Widget Layout();

  void SetView(std::shared_ptr<const trn::DiaryData> d_data);
  void ResetItem() override;

  const std::shared_ptr<const trn::DiaryData>& DiaryData() const { return diaryData_; }

 private:
  void OnClick_ViewLog();
  Task Visit(int uid);
  static void ResultFriendSelect();

  Ref<Node> newTextObject_, infoIcon_;
  Ref<ui::Text> logText_;
  std::shared_ptr<const trn::DiaryData> diaryData_;
};

}  // namespace dovra
