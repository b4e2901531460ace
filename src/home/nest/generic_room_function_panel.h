#pragma once

#include <memory>

#include "panels/generic_panel_manager.h"

namespace dovra {

class FunctionView;
class NPCInfoView;
class RoomView;
class SimpleSelectedButton;
struct CommunicationResponse;
namespace ui {
class Text;
}

// The nest panel: the map of the house, where the player picks a room to go to; its extension,
// where one permit builds a room next to another, with the builder commenting; and the state of
// the room functions.
class GenericRoomFunctionPanel : public RoomFunctionPanelBase {
 public:
  enum ViewType { Move = 0, Expansion = 1, Function = 2 };

  Widget Layout();

  void SetView(RoomAction move_action) override;

  void OnClick_MoveTab();
  void OnClick_ExpansionTab();
  void OnClick_FunctionTab();
  void OnClick_MoveRoom();
  void OnClick_ExtendRoom();
  void OnClick_ClosePanel();
  // The extension's result step: the room that the store took at `position` joins the house.
  void ResultRoomEnhances(Vec3 position);

  RoomView& roomView() const { return *roomView_; }
  NPCInfoView& amoiView() const { return *amoiView_; }

 private:
  void OpenComplete() override;
  void CloseComplete() override;

  void SelectTab(ViewType type);
  Task ExtendRoom();

  Ref<RoomView> roomView_;
  Ref<FunctionView> functionView_;
  Ref<SimpleSelectedButton> moveTab_, expansionTab_, functionTab_;
  Ref<Node> tabGrupes_;
  Ref<Node> backButton_;
  Ref<NPCInfoView> amoiView_;
  RoomAction moveAction_;
  TaskHandle extending_;
};

}  // namespace dovra
