/*
 * Shows one piece of furniture through a set of part drawings and keeps its box, tap area, tint
 * and clip in step with its direction. Initialize binds a view data, whose InitDirectionType must
 * have run, loads the drawings of every resource set and then places the piece. SetDirection picks
 * the set that is shown; tint, clip and lift reach only that set, through ShownParts. The part
 * objects outlast the piece, so that after Reset the object can take another one.
 */
#include "room/furniture/furniture_object.h"

#include <algorithm>

#include "content/resource_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/widget.h"
#include "room/clip_event_utility.h"
#include "room/room_manager.h"
#include "room/room_view_data.h"

namespace dovra {
namespace {

using namespace FurnitureUtility;

// Keeps a tap on the very middle of a piece from grazing the corners of its neighbours.
constexpr Vec3 kHairline{0.02f, 0.02f, 0};

// By ActionType.
constexpr const char* actionSequenceList[] = {"normal", "active", "longloop"};

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
Vec3 Rounded(Vec3 point) {
  return {std::nearbyint(point.x), std::nearbyint(point.y), std::nearbyint(point.z)};
}

}  // namespace

void FurnitureObject::FurnitureChildObject::SetChildIsoPos(Vec3 position) {
  isoObject->SetPosition(position);
  FixPos();
  // Taken after the rounding, so that EditUpPos lifts from a whole height and repeated lifts do
  // not add up.
  editBackupPosZ = isoObject->position().z;
}

void FurnitureObject::FurnitureChildObject::FixPos() {
  isoObject->SetPosition(Rounded(isoObject->position()));
}

void FurnitureObject::FurnitureChildObject::EditUpPos(float z) {
  const Vec3 corner = isoObject->position();
  isoObject->SetPosition({corner.x, corner.y, editBackupPosZ + z});
}

Widget FurnitureObject::Layout() { return Frame("furniture"); }

bool FurnitureObject::Initialize(std::shared_ptr<FurnitureViewData> f_data) {
  // The same piece again keeps its drawings, unless the last attempt to bind them failed.
  if (f_data != ViewData_ || !isViewInit_) {
    ViewData_ = std::move(f_data);
    isViewInit_ = ViewData_->MstShapes && BindDrawings();
    if (!isViewInit_) return false;
  }
  // MstFurniture is set whenever MstShapes is, so the check above covers it too.
  SetName("furniture" + std::to_string(ViewData_->MstFurniture->id));
  IsoEnabled(false);
  SetPos(ViewData_->CurrentPosition);
  // Forced, because Direction_ may still be that of the previous piece. It comes after SetPos, as
  // the parts are placed relative to position().
  SetDirection(ViewData_->CurrentDirection, true);
  return true;
}

bool FurnitureObject::BindDrawings() {
  const int parts = static_cast<int>(ViewData_->MstShapes->resources.size());
  haveAction_ = false;
  for (int index = 0; index < parts * ResourceSetCount(ViewData_->DType()); ++index) {
    // Adds objects only past the largest count so far, so each one gets its frame listener once,
    // however often it is reused.
    if (index == std::ssize(isoObjects_)) {
      Node& part = node().AddChild("");
      isoObjects_.push_back({part.Add<IsoObject>(), part.Add<Animator>()});
      isoObjects_.back().furnitureAnimator->SetFrameRate(SWF_MOTION_FPS, Animator::Frames::Whole);
      ClipEventUtility::SetDispatchEvent(part, &RoomManager::CustomDispatchEventCallback);
    }
    Node& part = isoObjects_[index].isoObject->node();
    // Two parts in two sets make four drawings: index 3 is part 1 of set 1.
    part.SetName(ResourceKey(ViewData_->MstShapes->id, index % parts, index / parts));
    if (!ResourceManager::instance()->GetFurnitureResource(part.name(), part)) return false;
    haveAction_ |= isoObjects_[index].furnitureAnimator->HasSequence(actionSequenceList[1]);
  }
  return true;
}

void FurnitureObject::Reset() {
  ViewData_ = nullptr;
  isViewInit_ = false;
}

std::span<FurnitureObject::FurnitureChildObject> FurnitureObject::ShownParts() {
  if (!isViewInit_) return {};
  const size_t parts = ViewData_->MstShapes->resources.size();
  return std::span(isoObjects_).subspan(currentRSIndex() * parts, parts);
}

bool FurnitureObject::isCeilingType() const {
  return ViewData_ && std::ranges::any_of(ViewData_->MstShapes->resources,
                                          [](const auto& part) { return part.position.z == 0; });
}

void FurnitureObject::SetPos(Vec2 cell) {
  const Vec3 corner = Rounded({cell.x, cell.y, 0});
  ViewData_->CurrentPosition = {corner.x, corner.y};
  isoObject_->SetPosition(corner);
}

void FurnitureObject::SetDirection(int d, bool force) {
  if (!force && d == Direction_) return;
  // The order matters: SetIso gives the turned size that SetDiffObject places the parts by, and
  // the tint and clip go to the set that SetDiffObject has chosen.
  SetIso(d);
  SetDiffObject(d);
  CollisionDetection();
  SetActionType(ActionType::Default);
}

int FurnitureObject::SetRSIndex(int d) const {
  return ResourceSetOf(d < 0 ? Direction_ : d, DirectionType());
}

void FurnitureObject::SetIso(int d) {
  isoObject_->SetSize(GetDirectionSize(d, ViewData_->MstShapes->size));
  const IsoBox box = TappedBox(d);
  const Vec3 extent = box.max - box.min;
  // A box from (0, 0, 0) to (2, 1, 2) has its centre at (1, 0.5, 1) and its tap point at (1, 0.5,
  // 1.6).
  const Vec3 center = box.min + extent * 0.5f;
  isoCollider_->SetSize(extent - kHairline);
  isoCollider_->SetOffset(center);
  // Where it is least likely to be covered: high up, or for a rug at its near corner.
  SetTapPoint(extent.z > 0 ? center + Vec3{0, 0, extent.z * 0.3f} : Vec3{0.5f, 0.5f, 0});
}

// The box of a wall piece also holds the floor in front of it, and would take the taps of whatever
// stands there. So only the box round its parts counts.
IsoBox FurnitureObject::TappedBox(int d) const {
  const auto& parts = ViewData_->MstShapes->resources;
  if (!isWallType() || parts.empty()) return {{}, size()};
  // Inside out to begin with, so that the first part sets both corners. The check for no parts
  // above keeps the infinities from getting out.
  IsoBox box{{INFINITY, INFINITY, INFINITY}, {-INFINITY, -INFINITY, -INFINITY}};
  for (const MstFurnitureShapeData& part : parts) {
    const Vec3 corner = GetDirectionPos(d, part, size(), DirectionType());
    const Vec3 end = corner + GetDirectionSize(d, part.size);
    for (const auto axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
      box.min.*axis = std::min(box.min.*axis, corner.*axis);
      box.max.*axis = std::max(box.max.*axis, end.*axis);
    }
  }
  return box;
}

void FurnitureObject::SetDiffObject(int d) {
  Direction_ = d;
  // Hides the other sets too, and drawings left from a piece that needed more.
  for (FurnitureChildObject& child : isoObjects_) child.SetIsoActive(false);
  auto part = ViewData_->MstShapes->resources.begin();
  for (FurnitureChildObject& child : ShownParts()) {
    child.SetChildIsoPos(position() + GetDirectionPos(d, *part, size(), DirectionType()));
    child.SetChildIsoSize(GetDirectionSize(d, part->size));
    child.SetScale({IsMirrored(d, DirectionType()) ? -1.f : 1.f, 1});
    child.SetIsoActive(true);
    ++part;
  }
}

void FurnitureObject::SetColor(Color color) {
  for (FurnitureChildObject& child : ShownParts()) child.furnitureAnimator->SetColor(color);
}

void FurnitureObject::SetActionType(ActionType action) {
  for (FurnitureChildObject& child : ShownParts()) {
    child.furnitureAnimator->Play(actionSequenceList[static_cast<int>(action)]);
  }
}

}  // namespace dovra
