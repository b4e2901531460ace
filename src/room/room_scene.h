#pragma once

#include <memory>
#include <vector>

#include "core/local_mono_manager.h"
#include "engine/iso/iso_world.h"
#include "engine/view.h"
#include "room/furniture/furniture_object.h"
#include "room/monster/monster_object.h"
#include "room/object_pool.h"

namespace dovra {

class RoomViewData;
class SceneCameraManager;
class SceneTouchManager;

// Shows the current room of the house under the home screen or the layout editor. That screen
// awaits Initialization unless isInit, then calls ResetView; the room reports its own readiness.
class RoomScene : public LocalMonoManager<RoomScene> {
 public:
  enum class DataMode { Player, Friend, Other };

  // Whose house is shown. A change takes effect when the scene is next loaded.
  static inline DataMode PlayerMode = DataMode::Player;
  // The store's `other_flg` for that house.
  static bool isOtherDataMode() { return PlayerMode != DataMode::Player; }

  Widget Layout();

  // Loads the animations and voices that the house needs.
  Task Initialization();
  bool isInit() const { return isInit_; }
  bool isView() const { return isView_; }
  // The room on screen is still being laid out: its pieces have yet to take their cells.
  bool isBuilding() const { return build_.running(); }

  // Both build the room anew over several frames, in place of a build that is still running.
  void ResetView();
  void ChangeRoom(int room_id);
  // Enters or leaves the layout editor. The next build reports readiness again.
  void ChangeMode(bool layout);
  bool LayoutMode() const { return LayoutMode_; }

  Task ViewRoom();
  Task ViewBackGround(std::shared_ptr<RoomViewData> room);
  Task ViewFloor(std::shared_ptr<RoomViewData> room);
  Task ViewWall(std::shared_ptr<RoomViewData> room);
  // The bundle number that a backdrop, floor or wall item stands for, or 0.
  static int GetRoomResouceID(int mst_item_id, int mst_item_function_id);

  Ref<Camera> RoomCamera() const { return roomCamera_; }
  SceneCameraManager& camera() const;
  SceneTouchManager& touch() const;
  IsoWorld& iso_world() const { return *isoWorld_; }

  // ---- Monsters. Their objects are pooled, so across a wait keep the monster's id, not its
  // object.

  // Takes the monster into the house. False when it did not join the room on screen.
  bool AddMonster(std::shared_ptr<trn::MonsterData> monster);
  // Shows one that is in the house already. False when it has no animation.
  bool AddMonster(std::shared_ptr<MonsterViewData> monster);
  // Takes it out of the house, or with `move_room` only off the screen. It is released first when
  // it is the selected one.
  void RemoveMonster(Ref<MonsterObject> monster, bool move_room = false);

  const std::vector<Ref<MonsterObject>>& monsterObjects() const { return monsterObjects_; }
  // Null when that monster is not on screen.
  Ref<MonsterObject> FindMonsterObject(int user_monster_id) const;
  Ref<MonsterObject> TutorialMonsterObject() const;

  Ref<MonsterObject> CurrentMonsterObject() const { return CurrentMonsterObject_; }
  void SetCurrentMonsterObject(Ref<MonsterObject> monster) { CurrentMonsterObject_ = monster; }
  void ReleaseCurrentMonsterObject() { CurrentMonsterObject_ = nullptr; }
  // Ends the selection, if there is one: the monster goes its way, the command bar closes and the
  // camera returns.
  void ReleaseCurrentMonster();
  // Moves the selection and the camera to the next (+1) or previous (-1) monster and gives it.
  // Starting and ending the two monsters' reactions is up to the caller.
  Ref<MonsterObject> SetNextMonster(Ref<MonsterObject> current, int move_ind);

  // ---- Furniture

  // Makes AddFoObject for the piece. PutConfirmFurniture then keeps it (`flg`) or takes it back;
  // `new_flg` is for a piece that comes out of storage.
  bool AddFurniture(std::shared_ptr<FurnitureViewData> piece);
  Ref<FurnitureObject> AddFoObject() const { return AddFoObject_; }
  void PutConfirmFurniture(bool flg, bool new_flg);
  // Back into storage. A gate's twin stays, since it only stands for a piece of another room.
  void EditRemoveFurniture(Ref<FurnitureObject> piece);
  void EditRemoveFurnitures();
  // Post boxes move while mail waits, breakers while the capacity is boosted. On the home
  // screen the room sees to this in every frame.
  void SetFurnitureAction();

  const std::vector<Ref<FurnitureObject>>& furnitureObjects() const { return furnitureObjects_; }
  Ref<FurnitureObject> CurrentFurnitureObject() const { return CurrentFurnitureObject_; }
  void SetCurrentFurnitureObject(Ref<FurnitureObject> piece) { CurrentFurnitureObject_ = piece; }
  void ReleaseCurrentFurnitureObject() { CurrentFurnitureObject_ = nullptr; }

 protected:
  void Initialize() override;
  void Update() override;

 private:
  // The build waits a frame once its count of pieces, which starts at 0, is past this.
  static constexpr int PutFurnitureExecNum = 3;

  Task ViewFurnitures(int room_id);
  Task ViewMonsters(int room_id);
  void StockFurniture(Ref<FurnitureObject> piece);
  void RemoveObject();

  Ref<Camera> roomCamera_;
  Ref<IsoWorld> isoWorld_;
  Ref<Node> baseBG_;
  Ref<Node> baseFloor_;
  Ref<Node> baseWall_;

  std::vector<Ref<FurnitureObject>> furnitureObjects_;
  std::vector<Ref<MonsterObject>> monsterObjects_;
  ObjectPool<FurnitureObject> stockFurnitureObjects_;
  ObjectPool<MonsterObject> stockMonsterObjects_;
  Ref<FurnitureObject> AddFoObject_;
  Ref<FurnitureObject> CurrentFurnitureObject_;
  Ref<MonsterObject> CurrentMonsterObject_;

  TaskHandle build_;
  bool isInit_ = false;
  bool isView_ = false;
  bool LayoutMode_ = false;
};

}  // namespace dovra
