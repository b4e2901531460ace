#pragma once

#include <memory>

#include "panels/generic_panel_manager.h"

namespace dovra {

class FunctionViewBase;
class NPCInfoView;
class RoomViewBase;
class SimpleSelectedButton;

// The nest panel: the map of the house, where the player picks a room to go to; its extension,
// where one permit builds a room next to another, with the builder commenting; and the state of
// the room functions.
class GenericRoomFunctionPanel : public RoomFunctionPanelBase {
 public:
  enum ViewType { Move = 0, Expansion = 1, Function = 2 };

  // What the panel needs of the house on screen, which app/ fills in.
  struct House {
    // The map, whose move and extend buttons run these.
    Callback<Widget(Action on_move, Action on_extend)> room_view;
    Callback<Widget()> function_view;
    // The house on screen is a visited player's.
    Callback<bool()> other_house;
    // The layout editor is open.
    Callback<bool()> layout_mode;
    // The house takes a room that the store has gained, unless it has it already.
    Callback<void(std::shared_ptr<trn::RoomData>)> add_room;
  };

  explicit GenericRoomFunctionPanel(House house) : house_(std::move(house)) {}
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

  RoomViewBase& roomView() const { return *roomView_; }
  NPCInfoView& amoiView() const { return *amoiView_; }

 private:
  void OpenComplete() override;
  void CloseComplete() override;

  void SelectTab(ViewType type);
  Task ExtendRoom();

  House house_;
  Ref<RoomViewBase> roomView_;
  Ref<FunctionViewBase> functionView_;
  Ref<SimpleSelectedButton> moveTab_, expansionTab_, functionTab_;
  Ref<Node> tabGrupes_;
  Ref<Node> backButton_;
  Ref<NPCInfoView> amoiView_;
  RoomAction moveAction_;
  TaskHandle extending_;
};

}  // namespace dovra
