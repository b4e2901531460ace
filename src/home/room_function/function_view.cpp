#include "home/room_function/function_view.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget FunctionView::Layout() { return Area().Fill().Hidden(); }

void FunctionView::SetPanelParts(Ref<Node> tab_group, Ref<Node> back_button) {
  tabGrupes_ = tab_group;
  backButton_ = back_button;
}

void FunctionView::SetView() { node().SetActive(true); }

void FunctionView::OnClick_BackFunctionInfo() {}

}  // namespace dovra
