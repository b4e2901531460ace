/*
 * Loads what the house needs, builds the current room over several frames and then drives its
 * monsters. ResetView stops a running build, clears the screen and starts ViewRoom as a task,
 * which shows backdrop, floor, wall, furniture and, outside the layout editor, monsters. isView_
 * ties the parts together: Initialization and ChangeMode lower it, the next build to finish raises
 * it and reports the scene change as complete, and Update stays idle while it is down.
 */
#include "room/room_scene.h"

#include "content/asset_bundle_manager.h"
#include "content/master/master_data.h"
#include "content/resource_manager.h"
#include "core/dialog/dialog_manager.h"
#include "core/scene_load_manager.h"
#include "core/sounds.h"
#include "engine/node.h"
#include "room/clip_event_utility.h"
#include "room/furniture/furniture_manager.h"
#include "room/room_manager.h"
#include "room/room_view_data.h"
#include "room/scene_camera_manager.h"
#include "room/scene_touch_manager.h"
#include "util/pauser.h"

namespace dovra {
namespace {

namespace Function = ConstSetting::StackItemFunctionID;

// Differs from 0, which asks for the default wall.
constexpr int kNoWallItem = -1;

// The bundle of a floor or wall item; the first one is the default.
int ResourceOrDefault(int mst_item_id, int function) {
  // Item 0 skips the lookup, and an item without a usable effect gets 0 from it. Both end as
  // bundle 1, so this never returns 0.
  const int number = mst_item_id == 0 ? 0 : RoomScene::GetRoomResouceID(mst_item_id, function);
  return number == 0 ? 1 : number;
}

void BindRoomPart(const char* type, int number, Node& target) {
  const ResourceManager& resources = *ResourceManager::instance();
  ClipEventUtility::ClearDispatchEvent(target);
  // A part that cannot be bound is treated like one that is not wanted: the node is emptied and
  // gets no callback.
  if (number > 0 && resources.GetRoomResource(type, number, target)) {
    ClipEventUtility::SetDispatchEvent(target, &RoomManager::CustomDispatchEventCallback);
  } else {
    resources.RemoveRoomBGResource(target);
  }
}

}  // namespace

SceneCameraManager& RoomScene::camera() const {
  // Relies on Layout, which puts this manager on the same node as the camera. The result is not
  // checked, so the layout must exist before anyone calls this.
  return *roomCamera_->node().Get<SceneCameraManager>();
}

SceneTouchManager& RoomScene::touch() const {
  return *roomCamera_->node().Get<SceneTouchManager>();
}

void RoomScene::Initialize() { SceneLoadManager::SetRoomSceneReference(this); }

Task RoomScene::Initialization() {
  // isInit_ rises again only after the last wait, so it reads false for as long as the loading
  // runs.
  isInit_ = isView_ = LayoutMode_ = false;
  const Ref<AssetBundleManager> bundles = AssetBundleManager::instance();
  const std::vector<int> species = MonsterManager::GetMonsterSpeciesList();
  co_await bundles->LoadMonsterActionResouce(species);
  co_await bundles->LoadMonsterVoice(species, static_cast<int>(Sounds::VoiceType::Life));
  co_await bundles->LoadFurnitureResouce();
  co_await ResourceManager::instance()->InitResources();
  co_await FurnitureManager::instance()->InitFurnituresDirectionType();
  co_await NextFrame();
  bundles->UnloadRoomResouce();
  isInit_ = true;
}

// Starts no build of its own: the screen stays as it is until ResetView is called, and Update
// rests until that build is done.
void RoomScene::ChangeMode(bool layout) {
  LayoutMode_ = layout;
  isView_ = false;
  // A build for the screen that is being left must not report for the next one.
  build_.Stop();
}

void RoomScene::ChangeRoom(int room_id) {
  RoomManager& rooms = *RoomManager::instance();
  // SetCurrentRoomID both checks and sets the id. An unknown one therefore leaves the room on
  // screen, and a build that is still running, untouched.
  if (room_id != rooms.CurrentRoomID() && rooms.SetCurrentRoomID(room_id)) ResetView();
}

void RoomScene::ResetView() {
  // The build has to stop first, or it could go on adding objects to the lists that RemoveObject
  // empties.
  build_.Stop();
  RemoveObject();
  build_ = StartTask(ViewRoom());
}

void RoomScene::RemoveObject() {
  // An unconfirmed piece is not in furnitureObjects_ yet, so the loop below would miss it. Both
  // loops take the front until nothing is left, because each call erases its object from the list.
  // The monsters leave only the screen, not the house.
  if (AddFoObject_) PutConfirmFurniture(false, false);
  while (!furnitureObjects_.empty()) StockFurniture(furnitureObjects_.front());
  while (!monsterObjects_.empty()) RemoveMonster(monsterObjects_.front(), true);
}

Task RoomScene::ViewRoom() {
  if (const auto room = RoomManager::instance()->GetRoomData()) {
    co_await ViewBackGround(room);
    co_await ViewFloor(room);
    co_await ViewWall(room);
    // Comes before the monsters, since it ends by marking the cells that the furniture takes.
    co_await ViewFurnitures(room->TrnData()->id);
    if (!LayoutMode_) co_await ViewMonsters(room->TrnData()->id);
  } else {
    DialogManager::ShowTitleMessageDialog("エラー", "部屋データがNull");
  }
  // Also without a room: the loading cover waits for this.
  if (!std::exchange(isView_, true)) SceneLoadManager::CompleteChangeScene();
}

int RoomScene::GetRoomResouceID(int mst_item_id, int mst_item_function_id) {
  const auto effects = MasterData::GetStackItemEffectsForItemID(mst_item_id);
  const auto* const found = effects ? effects->Find(mst_item_function_id) : nullptr;
  // The effect must be unambiguous: with none or several of that function the answer is 0.
  return found && found->size() == 1 ? found->front()->value : 0;
}

Task RoomScene::ViewBackGround(std::shared_ptr<RoomViewData> room) {
  const int item = room->CurrentBackGroundItemId;
  // Unlike floor and wall, the backdrop has no default, so 0 stays 0 and BindRoomPart clears the
  // node.
  const int number = item > 0 ? GetRoomResouceID(item, Function::SetBackGround) : 0;
  if (number > 0) co_await AssetBundleManager::instance()->LoadRoomBG(number);
  BindRoomPart(ResourceManager::DEF_ROOM_BG_KEY, number, *baseBG_);
}

Task RoomScene::ViewFloor(std::shared_ptr<RoomViewData> room) {
  const int number = ResourceOrDefault(room->CurrentFloorItemId, Function::SetFloor);
  // The bundle must be loaded before BindRoomPart, which asks for the resource without waiting.
  if (number > 0) co_await AssetBundleManager::instance()->LoadFloor(number);
  BindRoomPart(ResourceManager::DEF_ROOM_FLOOR_KEY, number, *baseFloor_);
}

Task RoomScene::ViewWall(std::shared_ptr<RoomViewData> room) {
  const int item = room->CurrentWallItemId;
  // Item -1 gives 0 and the wall is removed; item 0 gives bundle 1; another item gives the number
  // of its effect, or 1 if it has none.
  const int number = item == kNoWallItem ? 0 : ResourceOrDefault(item, Function::SetWall);
  if (number > 0) co_await AssetBundleManager::instance()->LoadWall(number);
  BindRoomPart(ResourceManager::DEF_ROOM_WALL_KEY, number, *baseWall_);
}

void RoomScene::Update() {
  if (!isView_ || LayoutMode_) return;
  // Stands before the pause check, so post boxes and breakers keep up with their state while the
  // monsters are halted.
  SetFurnitureAction();
  if (Pauser::isPause()) return;
  // Runs over the live list, so CharacterBehavior must not add or remove monsters.
  for (const Ref<MonsterObject>& monster : monsterObjects_) monster->CharacterBehavior();
}

}  // namespace dovra
