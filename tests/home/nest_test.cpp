#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "core/const_setting.h"
#include "core/global_data.h"
#include "core/sounds.h"
#include "engine/view.h"
#include "home/home_test.h"
#include "home/nest/room_view.h"
#include "panels/generic_panel_manager.h"
#include "panels/npc_info_view.h"
#include "panels/room_function/generic_room_function_panel.h"
#include "platform/bitmap.h"
#include "platform/draw_list.h"
#include "platform/picture.h"
#include "room/monster/monster_manager.h"
#include "room/room_manager.h"
#include "room/room_view_data.h"
#include "util/simple_buttons.h"

namespace dovra {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using GridType = RoomView::RoomListObject::GridType;

constexpr int kPermit = ConstSetting::StackItemID::RoomExpansion;

class NestTest : public HomeTest {
 protected:
  using HomeTest::HomeTest;

  static GenericRoomFunctionPanel& Panel() {
    return *GenericPanelManager::instance()
                ->node()
                .Find("roomFunctionPanel")
                ->Get<GenericRoomFunctionPanel>();
  }
  static RoomView& Map() { return dynamic_cast<RoomView&>(Panel().roomView()); }
  static bool Shown(std::string_view name) {
    return Panel().node().Find(name)->active_in_hierarchy();
  }
  static bool Pressable(std::string_view name) {
    return Panel().node().Find(name)->Get<ui::Button>()->interactable();
  }

  // Opens the panel as the 部屋 medal does, and lets the map be drawn.
  void Open() {
    Tap("@moveRoomButton");
    Run(1);
  }
  void Settle() {
    while (Map().drawing()) Step();
  }

  // A room that the store and the house take, as after an extension.
  static std::shared_ptr<trn::RoomData> AddRoom(float x, float y, float z, bool to_house = true) {
    auto room = std::make_shared<trn::RoomData>();
    room->id = 9000 + static_cast<int>(store().GetRoomsData().size());
    room->position = {x, y, z};
    EXPECT_TRUE(store().AddNewRoomData(room));
    if (to_house) RoomManager::instance()->AddNewRoomViewData(room);
    return room;
  }

  static std::vector<Vec3> Candidates() {
    std::vector<Vec3> places;
    for (const auto& [number, cell] : Map().newRoomList()) places.push_back(cell->roomPosition);
    return places;
  }
  static void SetPermits(int count) {
    store().AddStackItemData(kPermit, count - store().GetStackItemPossesionNum(kPermit));
  }
  static void Choose(const Ref<SimpleSelectedButton>& cell) {
    cell->targetButton()->on_click.Fire();
  }
  // Over each row until one takes the player to the room shown now's arrow.
  static bool ArrowShown() { return Map().nowRoomArrow().active_in_hierarchy(); }
};

TEST_F(NestTest, AOneRoomHouseHasItsSixNeighboursAsCandidatesNumberedFloorByFloor) {
  Open();
  EXPECT_TRUE(Shows("1/30"));
  std::vector<int> floors;
  for (const auto& [floor, cells] : Map().roomList()) {
    floors.push_back(floor);
    EXPECT_EQ(cells.size(), 25u) << "x and y from -2 to 2 on floor " << floor;
  }
  EXPECT_THAT(floors, ElementsAre(-1, 0, 1));
  EXPECT_THAT(Candidates(),
              ElementsAreArray<Vec3>(
                  {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}}));
  EXPECT_EQ(Map().roomList().at(1).at("0-0-1")->Type, GridType::New);
  EXPECT_EQ(Map().roomList().at(0).at("2-2-0")->Type, GridType::Empty);
}

TEST_F(NestTest, FloorsReadFromTheGroundUpAndDownOnTwoLines) {
  const std::pair<int, const char*> cases[] = {
      {0, "地上\n1階"}, {1, "地上\n2階"}, {-1, "地下\n1階"}, {-2, "地下\n2階"}};
  for (const auto& [floor, text] : cases) EXPECT_EQ(RoomView::FloorText(floor), text) << floor;
}

// The cells reach past the map's sides; they stay inside the gold line of its frame, which would
// otherwise show only in specks where their corners meet.
TEST_F(NestTest, TheMapKeepsInsideTheGoldLineOfItsFrame) {
  Open();
  Settle();
  const std::string path = testing::TempDir() + "nest_" + std::to_string(getpid()) + ".png";
  Shot(path);
  std::ifstream file(path, std::ios::binary);
  std::string error;
  const auto picture = platform::Picture::Decode({std::istreambuf_iterator(file), {}}, error);
  std::remove(path.c_str());
  ASSERT_TRUE(picture) << error;
  const platform::Bitmap shot =
      picture->Raster({{}, picture->size()}, picture->size().x, picture->size().y);
  const float scale = shot.width / platform::kCanvasSize.x;
  const auto gold = [&](float x, float y) {
    const platform::Pixel& pixel =
        shot.at(static_cast<int>((x - platform::kCanvasRect.min.x) * scale),
                static_cast<int>((platform::kCanvasRect.max.y - y) * scale));
    return pixel.r > 180 && pixel.g > 130 && pixel.b < 120;
  };
  const Node& frame = *Map().zoom().node().parent();
  const Rect shown = CanvasTransform(frame).Bounds(frame.rect());
  // Along the middle half of the left and right sides, where the line runs straight.
  for (float y = shown.min.y + shown.size().y / 4; y < shown.max.y - shown.size().y / 4; y += 2) {
    EXPECT_TRUE(gold(shown.min.x + 4.5f, y)) << "left, " << y;
    EXPECT_TRUE(gold(shown.max.x - 4.5f, y)) << "right, " << y;
  }
}

TEST_F(NestTest, MoveModeChoosesOtherRoomsAndExtensionModeOnlyCandidates) {
  const auto east = AddRoom(1, 0, 0);
  Open();
  Settle();
  EXPECT_TRUE(Shown("searchMonsterButton"));
  EXPECT_FALSE(Shown("extendButton"));
  EXPECT_FALSE(Pressable("moveButton"));
  EXPECT_TRUE(Map().newGrids().GetActiveList().empty()) << "candidates are plain in move mode";
  EXPECT_EQ(Map().roomGrids().GetActiveList().size(), 2u);
  EXPECT_FALSE(CanTap("1階 0:0")) << "the room shown now";
  EXPECT_TRUE(ArrowShown());

  Tap("1階 1:0");
  EXPECT_EQ(Map().MoveRoomData(), east);
  EXPECT_TRUE(Pressable("moveButton"));
  EXPECT_TRUE(Shows("1階 1:0\nなし"));

  Panel().OnClick_ExpansionTab();
  Panel().amoiView().CloseNPCView();
  Run(0.5f);
  Settle();
  EXPECT_FALSE(Shown("moveButton"));
  EXPECT_FALSE(Pressable("extendButton"));
  EXPECT_EQ(Map().MoveRoomData(), nullptr) << "the tab starts afresh";
  EXPECT_EQ(Map().ExtendRoomPosition(), Vec3{});
  EXPECT_FALSE(CanTap("1階 1:0"));
  EXPECT_FALSE(ArrowShown()) << "no room carries the arrow in extension mode";
  EXPECT_EQ(Map().newGrids().GetActiveList().size(), 6u);  // round the two rooms on their floor

  const auto candidate = Map().newGrids().GetActiveList().front();
  Choose(candidate);
  const Vec3 place = Map().newRoomList().at(candidate->targetID())->roomPosition;
  EXPECT_EQ(Map().ExtendRoomPosition(), place);
  EXPECT_TRUE(Pressable("extendButton"));
  EXPECT_TRUE(Shows(trn::RoomData::GetDefaultRoomName(place.x, place.y, place.z) + "\nなし"));
}

TEST_F(NestTest, TheFloorButtonsStepThroughTheHouseAndTheArrowStaysOnItsFloor) {
  const auto upstairs = AddRoom(0, 0, 1);
  Open();
  EXPECT_TRUE(Shows("地上\n1階"));
  Tap("@floorUpButton");
  Settle();
  EXPECT_TRUE(Shows("地上\n2階"));
  EXPECT_FALSE(ArrowShown()) << "the room shown now is on another floor";
  Tap("@floorUpButton");
  Settle();
  EXPECT_TRUE(Shows("地上\n3階"));
  EXPECT_FALSE(Pressable("floorUpButton"));
  Tap("@floorDownButton");
  Settle();

  Tap("2階 0:0");
  Tap("@moveButton");
  Run(1);
  EXPECT_EQ(RoomManager::instance()->CurrentRoomID(), upstairs->id);
  EXPECT_FALSE(Panel().isOpened());
}

TEST_F(NestTest, ASearchLandsOnTheMonstersRoomOrSaysItIsInNone) {
  AddRoom(1, 0, 0);
  Open();
  Tap("1階 1:0");
  const int here = RoomManager::instance()->CurrentRoomID();
  const auto resident = MonsterManager::instance()->GetMonsterList(here).front()->UserMonsterData();
  Map().SelectSearchMonster(resident);
  EXPECT_EQ(Map().selectRoom(), nullptr) << "a monster of the room shown now clears the choice";
  EXPECT_FALSE(Pressable("moveButton"));
  Run(0.5f);
  EXPECT_FALSE(Shows("モンスターは部屋にいません。"));

  std::shared_ptr<trn::MonsterData> away;
  for (const auto& [id, monster] : store().GetMonsters()) {
    if (MonsterManager::instance()->GetMonsterStayRoomID(id) == 0) away = monster;
  }
  ASSERT_NE(away, nullptr) << "the settled player has a monster out";
  Map().SelectSearchMonster(away);
  Dismiss("モンスターは部屋にいません。");
}

TEST_F(NestTest, AFullHouseIsRefusedBeforeAnyChoiceIsLookedAt) {
  for (int x = 1; x < ConstSetting::MaxRoomExpansion; ++x) AddRoom(x, 0, 0, /*to_house=*/false);
  Open();
  Panel().OnClick_ExpansionTab();
  Panel().amoiView().CloseNPCView();
  Run(0.5f);
  Panel().OnClick_ExtendRoom();
  Dismiss("これ以上拡張できません。");
}

TEST_F(NestTest, TheExtensionWantsAChoiceAndAPermitAndCountsTheLastOneDown) {
  Open();
  Panel().OnClick_ExpansionTab();
  Panel().amoiView().CloseNPCView();
  Run(0.5f);
  Settle();
  Panel().OnClick_ExtendRoom();
  Dismiss("拡張する部屋が選択されていません。");

  Choose(Map().newGrids().GetActiveList().front());
  const Vec3 place = Map().ExtendRoomPosition();
  SetPermits(0);
  Tap("@extendButton");
  Dismiss("必要なアイテム\n増築許可証\nを所持していません。");

  SetPermits(1);
  Tap("@extendButton");
  Panel().OnClick_ExtendRoom();  // a second press while the first is asked about
  Wait(trn::RoomData::GetDefaultRoomName(place.x, place.y, place.z) + "の部屋を増築します。");
  EXPECT_TRUE(Shows("増築許可証 x1\r\n↓\r\n増築許可証 x0"));
  Tap("@dialogCancel");
  Run(0.5f);
  EXPECT_FALSE(Shows("の部屋を増築します。")) << "one press, one question";
  EXPECT_EQ(server().CallCount("/room/enhances"), 0);

  Tap("@extendButton");
  Wait("の部屋を増築します。");
  Tap("@dialogOk");
  Run(1);
  EXPECT_EQ(server().CallCount("/room/enhances"), 1);
}

TEST_F(NestTest, TheResultPutsTheNewRoomOnTheMapAndGoesBackToIt) {
  Open();
  Panel().OnClick_ExpansionTab();
  Panel().amoiView().CloseNPCView();
  Run(0.5f);
  const auto built = AddRoom(1, 0, 0, /*to_house=*/false);  // as the data step does
  Panel().ResultRoomEnhances({1, 0, 0});
  Settle();
  EXPECT_NE(RoomManager::instance()->GetRoomData(built->id), nullptr);
  EXPECT_EQ(Map().currentType(), RoomView::Move);
  EXPECT_TRUE(Shows("2/30"));
  EXPECT_TRUE(CanTap("1階 1:0"));
}

TEST_F(NestTest, AVisitShowsOnlyTheMapAndTheLayoutEditorNoFunctions) {
  Visit(RoomScene::DataMode::Friend);
  Open();
  EXPECT_FALSE(Shown("tabGrupes"));
  EXPECT_TRUE(Shown("roomView"));
  Panel().OnClick_ClosePanel();
  Run(1);
  RoomScene::PlayerMode = RoomScene::DataMode::Player;
  Reload();

  room().ChangeMode(/*layout=*/true);
  GenericPanelManager::OpenRoomFunctionPanel(nullptr);
  Run(1);
  EXPECT_TRUE(Shown("tabGrupes"));
  EXPECT_TRUE(Shown("moveTab"));
  EXPECT_TRUE(Shown("expansionTab"));
  EXPECT_FALSE(Shown("functionTab"));
  room().ChangeMode(/*layout=*/false);
}

TEST_F(NestTest, TheBuilderSaysBothLinesOnceAtEachVisitAndHisMusicEndsWithThePanel) {
  Open();
  for (int visit = 0; visit < 2; ++visit) {
    Panel().OnClick_ExpansionTab();
    Run(1);
    Panel().OnClick_MoveTab();
  }
  Panel().OnClick_ExpansionTab();
  Run(1);
  EXPECT_EQ(Sounds::instance()->currentBGM(), "amoi");
  NPCInfoView& builder = Panel().amoiView();
  EXPECT_TRUE(Shows("ご用命、誠にありがとうございます"));
  builder.OnClick_NPCView();
  EXPECT_TRUE(Shows("フゥーム"));
  builder.OnClick_NPCView();
  Run(0.5f);
  EXPECT_FALSE(builder.node().active()) << "two lines, however often the tab was visited";

  Panel().OnClick_ClosePanel();
  Run(1);
  EXPECT_EQ(Sounds::instance()->currentBGM(), SoundResourceExt::Name(GlobalData::MainBGMKey()));
}

// The panel outlives the screen, and the floor last looked at with it.
TEST_F(NestTest, AHouseWithoutTheFloorLastLookedAtShowsTheFloorOfTheRoomOnScreen) {
  const auto upstairs = AddRoom(0, 0, 1);
  Open();
  Tap("@floorUpButton");
  Tap("@floorUpButton");
  Settle();
  ASSERT_EQ(Map().currentFloor(), 2);
  Panel().OnClick_ClosePanel();
  Run(1);

  Visit(RoomScene::DataMode::Friend);
  store().GetRoomData(upstairs->id, /*other_flg=*/true)->position = {1, 0, 0};
  Open();
  Settle();
  EXPECT_EQ(Map().currentFloor(), 0);
  EXPECT_TRUE(Shows("地上\n1階"));
  EXPECT_TRUE(Pressable("floorUpButton"));
  EXPECT_TRUE(Pressable("floorDownButton"));
  EXPECT_TRUE(CanTap("1階 1:0"));
}

class NestNewcomerTest : public NestTest {
 protected:
  NestNewcomerTest() : NestTest(sandbox::Preset::kNewcomer) {}
};

TEST_F(NestNewcomerTest, TheBreakerOpensThePanelDuringTheTutorialToo) {
  Play("tap-until @mesButton @mainMenuButton");
  Tap("@furniture40002");
  Run(1);
  EXPECT_TRUE(Panel().isOpened());
  EXPECT_TRUE(Shows("1/30"));
}

}  // namespace
}  // namespace dovra
