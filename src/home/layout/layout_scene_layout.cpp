#include "home/layout/edit_furniture_list.h"
#include "home/layout/edit_ring.h"
#include "home/layout/edit_tile.h"
#include "home/layout/layout_scene.h"
#include "home/layout/room_info_editor.h"
#include "skin/kit.h"
#include "util/simple_buttons.h"

namespace dovra {

using namespace skin;

// The room fills the middle; the editor keeps to the top edge, the right side and the foot.
Widget LayoutScene::Layout() {
  using Self = LayoutScene;
  // The room info panel comes down over the occupancy, which would show through it, so the
  // occupancy is hidden meanwhile.
  Widget limit = Plate(Label("", kLightStrong).Into(FIELD(limitText_)))
                     .Padding(18, 8)
                     .At(kTopLeft, 16, -12)
                     .Into(FIELD(limitPlate_));
  Widget commands = Row(CancelButton("やめる", Bind(this, &Self::OnClick_CancelLayoutFurniture))
                            .Width(150)
                            .Named("editCancelButton"),
                        PrimaryButton("保存する", Bind(this, &Self::OnClick_SaveLayoutFurniture))
                            .Width(180)
                            .Into(FIELD(editOKButton_)))
                        .Spacing(12)
                        .At(kTopRight, -16, -12);
  Widget side =
      Column(MedalButton("edit", "部屋情報", Bind(this, &Self::OnClick_ToggleRoomInfoEditor))
                 .Into(FIELD(roomInfoEditButton_)),
             MedalButton("move_room", "部屋移動", Bind(this, &Self::OnClick_OpenRoomFunctionPanel))
                 .Into(FIELD(roomMoveButton_)),
             MedalButton("trash", "撤去", Bind(this, &Self::OnClick_TogleRemoveMode))
                 .With<SimpleSelectedButton>(FrameSprite("medal_selected"))
                 .Into(FIELD(removeToggleButton_)),
             MedalButton("encroachment_cancel", "全撤去",
                         Bind(this, &Self::OnClick_AllRemoveFurniture))
                 .Into(FIELD(allRemoveButton_)))
          .Spacing(10)
          .At(kTopRight, -16, -96);
  Widget list_tab =
      Pressable(Framed("button", Row(Icon("layout", 30), Label("家具リスト", kOutlinedSmall))
                                     .Spacing(6)
                                     .Padding({14, 6, 16, 8})),
                Bind(this, &Self::OnClick_TogleFurnitureList))
          .Into(FIELD(furnitureListTab_));
  return Screen(
      Layer::Screen,
      Area(Make<EditRing>(this).Into(FIELD(editRing_))).Fill().Into(FIELD(canvasRect_)),
      std::move(limit), std::move(commands), std::move(side),
      // Remove mode hides the list by its holder, since a slide of the list shows the list.
      Area(Make<EditFurnitureList>(this, std::move(list_tab)).Into(FIELD(editFurnitureList_)))
          .Fill()
          .Into(FIELD(furnitureListHolder_)),
      Make<RoomInfoEditor>(
          RoomInfoEditor::Actions{.rename = Bind(this, &Self::OnClick_EditRoomName),
                                  .choose_master = Bind(this, &Self::OnClick_EditRoomMonster),
                                  .remove_master = Bind(this, &Self::OnClick_RemoveRoomMonster)})
          .Into(FIELD(roomInfoEditor_)),
      Make<EditTile>().Into(FIELD(editTile_)));
}

}  // namespace dovra
