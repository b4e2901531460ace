/*
 * Builds the nest panel's window: the tab strip, the room and function views stacked in one place,
 * the back and close buttons, and the builder who speaks over it. The two views come from the
 * House callbacks, so these must be set before Layout runs. What needs the finished references is
 * done at the end.
 */
#include "engine/ui/draw_cache.h"
#include "panels/npc_info_view.h"
#include "panels/room_function/function_view_base.h"
#include "panels/room_function/generic_room_function_panel.h"
#include "panels/room_function/room_view_base.h"
#include "skin/kit.h"
#include "util/simple_buttons.h"

namespace dovra {

using namespace skin;

Widget GenericRoomFunctionPanel::Layout() {
  using Self = GenericRoomFunctionPanel;
  // Each tab carries a SimpleSelectedButton, which is what the tab members refer to and what
  // SelectTab switches.
  const auto tab = [](std::string caption, Action on_click) {
    return SmallButton(std::move(caption), std::move(on_click), Cue::Select)
        .With<SimpleSelectedButton>(FrameSprite("tab_selected"))
        .Width(200);
  };
  Widget tabs =
      Row(tab("巣MAP", Bind(this, &Self::OnClick_MoveTab)).Into(FIELD(moveTab_)),
          tab("悪魔の巣拡張", Bind(this, &Self::OnClick_ExpansionTab)).Into(FIELD(expansionTab_)),
          tab("巣の状態", Bind(this, &Self::OnClick_FunctionTab)).Into(FIELD(functionTab_)))
          .Along(Placing::Start)
          .Into(FIELD(tabGrupes_));
  // The room view gets its two actions here and so needs to know nothing of this panel. SelectTab
  // shows one of the stacked views at a time.
  Widget views = Stack(house_
                           .room_view(Bind(this, &Self::OnClick_MoveRoom),
                                      Bind(this, &Self::OnClick_ExtendRoom))
                           .Into(FIELD(roomView_)),
                       house_.function_view().Into(FIELD(functionView_)))
                     .Height(440);
  // The back button looks up functionView_ when pressed, and starts hidden. The builder's view is
  // held by the modal, not the window, so it isn't confined to the window's area.
  Widget panel =
      Modal(Window("巣MAP", Column(std::move(tabs), std::move(views)).Spacing(10).Width(1000))
                .Holding(
                    SmallButton("戻る",
                                Bind(this, [this] { functionView_->OnClick_BackFunctionInfo(); }))
                        .At(kTopLeft, 24, 16)
                        .Hidden()
                        .Into(FIELD(backButton_)),
                    CloseButton(Bind(this, &Self::OnClick_ClosePanel)).Named("closeNestPanel"))
                // The map stays open long, mostly still.
                .With<ui::DrawCache>())
          .Holding(Make<NPCInfoView>().Into(FIELD(amoiView_)))
          .Hidden();
  Art("art/amoi").At(kBottom).AddTo(amoiView_->charView());
  // The tab strip, the back button and the function view all exist only once the tree above is
  // built.
  functionView_->SetPanelParts(tabGrupes_, backButton_);
  return panel;
}

}  // namespace dovra
