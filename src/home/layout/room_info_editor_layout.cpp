/*
 * Builds the room panel as two captioned lines, one for the name and one for the master, and ties
 * their labels and the group to the fields that RoomInfoEditor fills and slides. The buttons only
 * run the actions given to the constructor.
 */
#include "home/layout/room_info_editor.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget RoomInfoEditor::Layout() {
  // The value grows to take the spare width, which keeps the buttons at the right end of both
  // lines.
  const auto line = [](const char* icon, const char* caption, Widget value, Widget buttons) {
    return Row(Row(Icon(icon, 26), Label(caption, kGoldSmall)).Spacing(6).Width(112),
               std::move(value).Grow(), std::move(buttons))
        .Spacing(10);
  };
  // The plate starts at DEF_CLOSE_Y, the height that Awake sets and OpenPanel slides from.
  return Plate(
             Column(
                 line("home", "部屋名", NameLabel(kLightStrong).Into(FIELD(roomNameText_)),
                      SmallButton("変更", actions_.rename).Named("roomNameButton")),
                 line("monster", "部屋主", NameLabel(kLightStrong).Into(FIELD(roomMonsterText_)),
                      Row(SmallButton("えらぶ", actions_.choose_master).Named("roomMonsterButton"),
                          SmallButton("はずす", actions_.remove_master)
                              .Named("removeRoomMonsterButton"))
                          .Spacing(6)))
                 .Spacing(8))
      .Padding(20, 14)
      .Width(600)
      .With<ui::Group>()
      .Into(FIELD(canvasGroup_))
      .At(kTopLeft, 12, DEF_CLOSE_Y);
}

}  // namespace dovra
