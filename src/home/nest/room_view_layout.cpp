/*
 * Builds the map's widgets and the templates for its three kinds of cell. Layout hands each cell
 * pool a factory and stores the widgets that change later through FIELD, so it must run before
 * SetView, which uses them. Taps on cells go to the view's own handlers, while moving and
 * extending are passed on to the actions given by the panel.
 */
#include <cmath>

#include "home/nest/room_view.h"
#include "skin/kit.h"
#include "util/simple_buttons.h"

namespace dovra {
namespace {

using namespace skin;

// A cell takes the pointer only within its diamond, so that neighbours do not steal its corners.
class DiamondHit : public Component {
 public:
  // The shares of the half width and half height used up by the point may add to 1 at most. In a
  // cell of 288 by 144, (72, 36) from the centre gives 0.5 + 0.5 and lies on the edge, while (100,
  // 50) gives about 1.39 and is left to a neighbour. A cell without size takes nothing, which also
  // avoids dividing by zero.
  bool IsRaycastLocationValid(Vec2 local) const override {
    const Rect rect = node().rect();
    const Vec2 half = rect.size() / 2;
    if (half.x <= 0 || half.y <= 0) return false;
    const Vec2 off = local - rect.center();
    return std::fabs(off.x) / half.x + std::fabs(off.y) / half.y <= 1;
  }
};

// Twice the lattice's step each way, so that neighbouring diamonds meet edge to edge.
constexpr float kCellWidth = 4 * RoomView::DEF_GRID_SIZE;
constexpr float kCellHeight = 2 * RoomView::DEF_GRID_SIZE;

Widget Cell(const std::string& art, Widget inside = Widget()) {
  return Art("art/nest/" + art)
      .Size(kCellWidth, kCellHeight)
      .Holding(std::move(inside))
      .At(kCenter);
}

// A cell that can be chosen. `on_click` is given the cell's button.
Widget ChoosableCell(const std::string& art, Widget inside,
                     Callback<void(SimpleSelectedButton&)> on_click) {
  // The handler needs the cell's own button, which exists only once the widget is built. So
  // Pressable gets an empty action here and the real one is added below.
  Widget cell = Pressable(Cell(art, std::move(inside)), {}, Cue::Select)
                    .With<SimpleSelectedButton>(Sprite::Packed("art/nest/" + art + "_selected"))
                    .With<DiamondHit>();
  const Ref<SimpleSelectedButton> button = cell.node().Get<SimpleSelectedButton>();
  cell.node().Get<ui::Button>()->on_click.Add(
      Bind(&*button, [button, on_click] { on_click(*button); }));
  return cell;
}

}  // namespace

Widget RoomView::Layout() {
  using Self = RoomView;
  // Plain cells cannot be pressed, but still carry the button component, because SetRoomGrid
  // handles all three kinds through that type.
  plainGrids_.SetChildPrefab([] { return Cell("cell_plain").With<SimpleSelectedButton>(); });
  newGrids_.SetChildPrefab(Bind(this, [this] {
    return ChoosableCell("cell_new", Widget(), Bind(this, &Self::OnClick_SelectNewRoom));
  }));
  roomGrids_.SetChildPrefab(Bind(this, [this] {
    // The label starts empty; SetRoomGrid writes the room's name into the text it finds under the
    // cell.
    Widget name = CenteredLabel("", kStrong).Width(200).At(kCenter, 0, -4);
    return ChoosableCell("cell_room", std::move(name), Bind(this, &Self::OnClick_SelectRoom));
  }));

  const ui::ZoomView::Settings zoom{.scale = 0.6f,
                                    .pinch_range = {0.35f, 1.4f},
                                    .settled_range = {0.5f, 1.0f},
                                    .settle_seconds = 0.25f};
  // The arrow starts beside the cells, and ResetGrid returns it to this same content before each
  // drawing.
  Widget content = Area(Area().Into(FIELD(cells_)),
                        Art("art/nest/arrow").At(kCenter).Hidden().Into(FIELD(nowRoomArrow_)));
  // The map stays inside the gold line of its frame, round the corners too: the line would show
  // in specks between the cells that reach the edge.
  Widget map =
      Plate(ZoomArea(std::move(content), zoom).Into(FIELD(contentTarget_)).Fill(Insets::All(10)))
          .Padding(0, 0)
          .Grow();

  Widget floors =
      Row(IconButton("arrow_down", Bind(this, &Self::OnClick_MoveFloor, false), Cue::Paging, 48)
              .Into(FIELD(floorDownButton_)),
          Plate(CenteredLabel("", kLightStrong).Into(FIELD(floorText_))).Padding(10, 4).Width(96),
          IconButton("arrow_up", Bind(this, &Self::OnClick_MoveFloor, true), Cue::Paging, 48)
              .Into(FIELD(floorUpButton_)));
  Widget info = Card(Column(Row(Label("部屋数", kCaption), Spacer(),
                                Label("", kStrong, Align::End).Into(FIELD(roomNumText_))),
                            Rule(), Label("部屋 / 部屋主", kCaption),
                            Paragraph("", kSmallStrong).Height(56).Into(FIELD(roomNameText_)))
                         .Spacing(6))
                    .Padding(16, 12);
  // The buttons of both modes are built together, and SetView shows those that fit: search and
  // move, or extend.
  Widget actions = Column(
      Button("モンスターを探す", Bind(this, &Self::OnClick_SearchMonster))
          .Into(FIELD(searchMonsterButton_)),
      PrimaryButton("移動する", Bind(this, [this] { on_move_(); })).Into(FIELD(moveButton_)),
      PrimaryButton("増築する", Bind(this, [this] { on_extend_(); })).Into(FIELD(extendButton_)));
  Widget side = Column(std::move(floors), std::move(info), Spacer(), std::move(actions)).Width(270);
  // Hidden until SetView turns the node on.
  return Row(std::move(map), std::move(side)).Across(Placing::Stretch).Spacing(16).Hidden();
}

}  // namespace dovra
