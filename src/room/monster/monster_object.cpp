/*
 * Binds a monster to its data and artwork, gives it a cell and moves it about the room.
 * CharacterBehavior does one thing per frame: count down a rest, continue a walk or look for a new
 * route. Initialize has to succeed first, as the frame step does nothing until isViewInit_ is set,
 * and Remove clears that again.
 */
#include "room/monster/monster_object.h"

#include "content/resource_manager.h"
#include "engine/animation/animator.h"
#include "room/room_manager.h"
#include "room/room_view_data.h"

namespace dovra {
namespace {

constexpr int kRouteAttempts = ConstSetting::DEF_SARCH_MAX + 2;

Vec3 PositionOf(const route::Node& node) {
  return {static_cast<float>(node.x), static_cast<float>(node.y), 0};
}

}  // namespace

void MonsterObject::Initialize(std::shared_ptr<dovra::MonsterViewData> data) {
  view_data_ = std::move(data);
  isViewInit_ = ResourceManager::instance()->GetMonsterResource(
      view_data_->UserMonsterData()->species_id, charMovieClip_->node());
  if (!isViewInit_) return;
  SetName("monster" + std::to_string(UserMonsterID()));
  ResetParam();
}

void MonsterObject::ResetParam() {
  routeNodeList_.clear();
  targetRouteNode_ = nullptr;
  // Cleared before SetMotion below, whose SetDirection would otherwise turn the monster by its old
  // movement. The reserved cell is not touched here.
  moveVector_ = {};
  direction_ = ConstSetting::Direction::LeftDown;
  waitCount_ = moveCount_ = voiceCount_ = 0;
  SetStatusMotionMode(MotionMode::Nomal);
  SetMotion(false);
}

void MonsterObject::Remove() {
  Reserve(nullptr);
  // Stopped before the clip is cleared, because the task reads the clip's length a frame after it
  // starts.
  timed_motion_.Stop();
  view_data_ = nullptr;
  isViewInit_ = false;
  charMovieClip_->Clear();
}

void MonsterObject::SetPos() {
  RoomNode& node = RoomManager::instance()->GetRoomData()->FindPlaceToStand();
  isoObject_->SetPosition(PositionOf(node));
  // A cell that it has to share stays the other monster's.
  Reserve(node.moveFlg ? nullptr : &node);
}

void MonsterObject::Reserve(RoomNode* node) {
  // Freeing the old cell first means that reserving the same cell twice still leaves it marked as
  // taken.
  if (reserved_node_) reserved_node_->moveFlg = false;
  reserved_node_ = node;
  if (node) node->moveFlg = true;
}

void MonsterObject::CharacterBehavior() {
  if (!isViewInit_) return;
  // In the other modes the rest does not count down either, so an answering monster holds still
  // until ReleaseMonster.
  if (motionMode_ != MotionMode::Nomal && motionMode_ != MotionMode::Move) return;
  if (waitCount_ > 0) {
    if (--waitCount_ > 0) return;
    // The end of a rest is where new trouble shows: a monster that went hungry meanwhile takes its
    // pose here and does not set off.
    SetStatusMotionMode(MotionMode::Nomal);
    SetMotion(false);
  } else if (targetRouteNode_ || !routeNodeList_.empty()) {
    Walk();
    SetMotion(false);
  } else {
    GetCharacterMoveRoute();
  }
}

void MonsterObject::Walk() {
  motionMode_ = MotionMode::Move;
  if (moveCount_ > 0) {
    const Vec3 next = position() + Vec3{moveVector_.x, moveVector_.y, 0};
    // The last frame of a step lands exactly on the cell, so rounding errors from the many small
    // additions cannot pile up along the route.
    isoObject_->SetPosition(--moveCount_ > 0 ? next : PositionOf(*targetRouteNode_));
  } else if (routeNodeList_.empty()) {
    moveVector_ = {};
    targetRouteNode_ = nullptr;
    waitCount_ = DEF_WAIT_SEC * kFramesPerSecond;
    motionMode_ = MotionMode::Nomal;
  } else {
    // This frame only plans the step; the movement starts with the next one. Dividing the way by
    // the frame count makes a step take DEF_MOVE_SEC whatever its length.
    targetRouteNode_ = routeNodeList_.front();
    routeNodeList_.erase(routeNodeList_.begin());
    moveCount_ = DEF_MOVE_SEC * kFramesPerSecond;
    const Vec3 way = PositionOf(*targetRouteNode_) - position();
    moveVector_ = Vec2{way.x, way.y} / static_cast<float>(moveCount_);
  }
}

// Only the goal is reserved, so monsters do walk through each other on the way.
void MonsterObject::GetCharacterMoveRoute() {
  RoomViewData& room = *RoomManager::instance()->GetRoomData();
  RoomNode& start = *room.GetPosNode(RoundToCell(position().x), RoundToCell(position().y), 0);
  for (int attempt = 0; attempt < kRouteAttempts; ++attempt) {
    RoomNode* const goal = room.FindFreeRoomNode();
    // The reservation moves to the goal at once, so others may pick the cell it is still standing
    // on. If no attempt succeeds, it keeps the cell it has.
    if (goal && room.FindRoute(start, *goal, routeNodeList_)) return Reserve(goal);
  }
}

}  // namespace dovra
