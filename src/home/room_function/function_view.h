#pragma once

#include <optional>
#include <string>

#include "engine/task.h"
#include "engine/ui/widget.h"
#include "panels/room_function/function_view_base.h"

namespace dovra {

class RoomFunctionInfoView;
class RoomFunctionListView;

// The nest panel's tab of room functions: their list, one function's detail, and its boosts.
class FunctionView : public FunctionViewBase {
 public:
  Widget Layout();

  void SetPanelParts(Ref<Node> tab_group, Ref<Node> back_button) override;
  void SetView() override;
  void OnClick_BackFunctionInfo() override;

  Ref<RoomFunctionListView> listView() const { return roomFunctionListView_; }
  Ref<RoomFunctionInfoView> infoView() const { return roomFunctionInfoView_; }

 private:
  void OnClick_ViewFunctionInfo(int mst_function_id);
  void OnClick_UsetItem(int mst_item_id, int mst_item_function_id);
  Task RoomBoost(int mst_item_id, int mst_item_function_id);
  // The name of the breaker when it has no power to give, and also when the house's record of it
  // is missing, which no boost could mend; nothing when it may be activated.
  static std::optional<std::string> UnpoweredBreaker();
  void ResultRoomBoost();
  void ShowParts(bool info);

  Ref<RoomFunctionListView> roomFunctionListView_;
  Ref<RoomFunctionInfoView> roomFunctionInfoView_;
  Ref<Node> tabGrupes_;
  Ref<Node> backButton_;
};

}  // namespace dovra
