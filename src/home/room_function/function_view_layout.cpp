/*
 * Puts the function list and the detail into one area and gives each its tap callback; the area
 * stays hidden until SetView activates it, which needs both Refs filled here.
 */
#include "home/room_function/function_view.h"
#include "home/room_function/room_function_info_view.h"
#include "home/room_function/room_function_list_view.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget FunctionView::Layout() {
  return Area(Make<RoomFunctionListView>(Bind(this, &FunctionView::OnClick_ViewFunctionInfo))
                  .Into(FIELD(roomFunctionListView_)),
              Make<RoomFunctionInfoView>(Bind(this, &FunctionView::OnClick_UsetItem))
                  .Into(FIELD(roomFunctionInfoView_)))
      .Fill()
      .Hidden();
}

}  // namespace dovra
