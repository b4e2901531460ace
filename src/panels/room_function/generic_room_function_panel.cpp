/*
 * Runs the nest panel: opening and closing, its three tabs, moving to a room and building a new
 * one. Opening starts on the map tab, and SelectTab keeps tabs, title and visible view in step.
 * The map and extension tabs share one room view in two modes, while the functions have a view of
 * their own. Building runs as a task that checks, asks, sends the request and, only on success,
 * adds the room to the house on screen.
 */
#include "panels/room_function/generic_room_function_panel.h"

#include "content/master/master_data.h"
#include "core/const_setting.h"
#include "core/dialog/ask.h"
#include "core/dialog/checks.h"
#include "core/scene_load_manager.h"
#include "core/sounds.h"
#include "data/dovra_data_manager.h"
#include "data/requests/request.h"
#include "data/requests/room_data_manager.h"
#include "panels/npc_info_view.h"
#include "panels/room_function/function_view_base.h"
#include "panels/room_function/room_view_base.h"
#include "platform/format.h"
#include "skin/surfaces.h"
#include "util/simple_buttons.h"

namespace dovra {
namespace {

constexpr int kPermit = ConstSetting::StackItemID::RoomExpansion;

constexpr char kBuilderGreeting[] =
    "ご用命、誠にありがとうございますデスねぇ～\r\n"
    "貴方様の悪魔の巣の部屋を増築させていただきマスねぇ～\r\n\r\n"
    "階上、階下含め、<color=#CC0000>既存の部屋に隣接した部屋</color>を増築することが出来マスねぇ～";
constexpr char kBuilderNotice[] =
    "フゥーム・・・\r\n"
    "<color=red>増築可能な部屋を選択し、増築した段階でアイテムが消費されます</color>ので、\r\n"
    "ご了承頂きたいのデスねぇ～";

}  // namespace

void GenericRoomFunctionPanel::SetView(RoomAction move_action) {
  // In another player's house the whole tab strip is hidden, which leaves the map alone. In layout
  // mode only the function tab goes.
  tabGrupes_->SetActive(!house_.other_house());
  backButton_->SetActive(false);
  // Both views stay hidden during the opening. OpenComplete then selects the map tab, which shows
  // and fills the room view.
  roomView_->node().SetActive(false);
  functionView_->node().SetActive(false);
  expansionTab_->node().SetActive(true);
  functionTab_->node().SetActive(!house_.layout_mode());
  moveAction_ = std::move(move_action);
  OpenPanel();
}

void GenericRoomFunctionPanel::OpenComplete() {
  SubPanelBase::OpenComplete();
  OnClick_MoveTab();
}

void GenericRoomFunctionPanel::CloseComplete() {
  SubPanelBase::CloseComplete();
  // A change of screen may close the panel while the builder speaks.
  amoiView_->ClearComment();
  amoiView_->node().SetActive(false);
  // The extension tab may have left the builder's music playing.
  Sounds::PlayBGM(GlobalData::MainBGMKey());
}

void GenericRoomFunctionPanel::SelectTab(ViewType type) {
  moveTab_->SetSelectEnable(type == Move);
  expansionTab_->SetSelectEnable(type == Expansion);
  functionTab_->SetSelectEnable(type == Function);
  // Indexed by ViewType, so the titles must keep the order of the enum values 0, 1 and 2.
  static constexpr const char* kTitles[] = {"巣MAP", "悪魔の巣拡張", "巣の状態"};
  frame().title->SetText(kTitles[type]);
  // Map and extension both use the room view, so only Function hides it.
  roomView_->node().SetActive(type != Function);
  functionView_->node().SetActive(type == Function);
}

void GenericRoomFunctionPanel::OnClick_MoveTab() {
  SelectTab(Move);
  roomView_->SetView(RoomViewBase::Move);
  // Coming from the extension tab, this ends the builder's music.
  Sounds::PlayBGM(GlobalData::MainBGMKey());
}

void GenericRoomFunctionPanel::OnClick_ExpansionTab() {
  SelectTab(Expansion);
  roomView_->SetView(RoomViewBase::Expansion);
  Sounds::PlayBGM(Sounds::BGM::A_MOI);
  // Each visit to the tab says both lines once.
  amoiView_->ClearComment();
  amoiView_->AddComment(kBuilderGreeting);
  amoiView_->AddComment(kBuilderNotice);
  amoiView_->OpenNPCView();
}

void GenericRoomFunctionPanel::OnClick_FunctionTab() {
  SelectTab(Function);
  functionView_->SetView();
}

void GenericRoomFunctionPanel::OnClick_MoveRoom() {
  // The picked room is read from the view and handed over before the panel begins to close.
  moveAction_(roomView_->MoveRoomData());
  ClosePanel();
}

void GenericRoomFunctionPanel::OnClick_ExtendRoom() {
  // A second press while the first is asked about would build on the same place again.
  if (!extending_.running()) extending_ = StartAction(ExtendRoom());
}

Task GenericRoomFunctionPanel::ExtendRoom() {
  DovraDataManager& store = *DovraDataManager::instance();
  // Everything the checks and the question need is read before the first wait, so the place that
  // is asked about is also the place that is sent.
  const int rooms = static_cast<int>(store.GetRoomsData(house_.other_house()).size());
  const Vec3 at = roomView_->ExtendRoomPosition();
  const int held = store.GetStackItemPossesionNum(kPermit);
  const std::string permit = MasterData::GetStackItemName(kPermit);
  // The checks run in order and stop at the first that refuses, so the player gets one message at
  // a time. A position of zero on all three axes means that nothing is selected.
  if (Refuse(rooms >= ConstSetting::MaxRoomExpansion, "これ以上拡張できません。") ||
      Refuse(at == Vec3{}, "拡張する部屋が選択されていません。") ||
      Refuse(held <= 0, Format("必要なアイテム\n{0}\nを所持していません。", permit))) {
    co_return;
  }
  // With 3 permits held, the question shows x3 above the arrow and x2 below it.
  if (!co_await AskOkNg(
          "部屋拡張",
          Format("{0}の部屋を増築します。\r\n\r\n{1} x{2}\r\n↓\r\n{1} x{3}\r\n\r\n\r\n"
                 "よろしいですか？",
                 trn::RoomData::GetDefaultRoomName(at.x, at.y, at.z), permit, held, held - 1))) {
    co_return;
  }
  // `at` is captured by value, so the step doesn't depend on the map's selection. A failed request
  // ends the task here, with the house and the map left as they were.
  if ((co_await Request([at](ViewStep step) {
        return RoomDataManager::instance()->Send_RoomEnhances(kPermit, at, step);
      })).ok) {
    co_await Tell("部屋を拡張しました。");
    ResultRoomEnhances(at);
  }
}

// The data step took exactly one new room, at the place that was asked for.
void GenericRoomFunctionPanel::ResultRoomEnhances(Vec3 position) {
  // Rounding to whole numbers lets the exact comparison below match: 1.9999 becomes 2.
  const Vec3 at{std::nearbyint(position.x), std::nearbyint(position.y), std::nearbyint(position.z)};
  for (const auto& [id, room] : DovraDataManager::instance()->GetRoomsData()) {
    if (room->position == at) house_.add_room(room);
  }
  // The map's list is brought up to date after the house has the room and before the map tab shows
  // it.
  roomView_->UpdateRoomList();
  OnClick_MoveTab();
}

void GenericRoomFunctionPanel::OnClick_ClosePanel() {
  // The function view goes back to its list first, so the panel doesn't close on a detail page.
  functionView_->OnClick_BackFunctionInfo();
  ClosePanel();
}

}  // namespace dovra
