#pragma once

#include <memory>

#include "engine/task.h"
#include "net/trn/social.h"
#include "util/list_manager.h"

namespace dovra {

namespace ui {
class Image;
class Text;
}  // namespace ui

// A player in a list: portrait, title and level, name, id, and the generation and friendship,
// which give way to the player's comment while the row is held. It carries no action.
class FriendListItemBase : public Component, public IListItemBase {
 public:
  Widget Layout();

  void SetView(std::shared_ptr<trn::FriendListData> f_data);
  // The record shown, which belongs to the list that handed it over. Null on a free row.
  const std::shared_ptr<trn::FriendListData>& CurrentFriendData() const {
    return currentFriendData_;
  }
  void ResetItem() override;

 protected:
  // The parts that every friend row shows, for the layouts of the rows.
  Widget Portrait();
  Widget Details();

  void Start() override { Init(); }
  // Once, on the first start or the first SetView.
  void Init();
  void ViewFriendData();
  // The comment while held, else the generation and friendship.
  void SetInfo(bool press);

 private:
  Ref<ui::Image> iconImage_;
  Ref<ui::Text> knighthoodText_;
  Ref<ui::Text> nameText_;
  Ref<ui::Text> idText_;
  Ref<ui::Text> infoText_;
  std::shared_ptr<trn::FriendListData> currentFriendData_;
  TaskHandle portrait_;
  bool isInit_ = false;
};

}  // namespace dovra
