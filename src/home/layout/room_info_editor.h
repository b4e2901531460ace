#pragma once

#include <memory>

#include "engine/callback.h"
#include "engine/component.h"

namespace dovra {

namespace trn {
struct RoomData;
}
namespace ui {
class Group;
class Text;
}  // namespace ui

// The panel that slides down from the top with the room's name and its master. Its buttons are
// the editor's.
class RoomInfoEditor : public Component {
 public:
  static constexpr float DEF_OPEN_Y = -3, DEF_CLOSE_Y = 194;
  static constexpr float DEF_OPEN_SEC = 0.3f, DEF_CLOSE_SEC = 0.2f;

  struct Actions {
    Action rename, choose_master, remove_master;
  };

  explicit RoomInfoEditor(Actions actions) : actions_(std::move(actions)) {}
  Widget Layout();

  void SetData(const trn::RoomData& room_data);
  void OpenPanel();
  void ClosePanel();
  bool isOpend() const { return isOpend_; }

  std::string roomName() const;
  std::string roomMonster() const;

 private:
  void Awake() override;
  void Opened();
  void Closed();

  Actions actions_;
  Ref<ui::Text> roomNameText_, roomMonsterText_;
  Ref<ui::Group> canvasGroup_;
  bool isProgress_ = false;
  bool isOpend_ = false;
};

}  // namespace dovra
