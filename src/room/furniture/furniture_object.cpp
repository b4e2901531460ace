#include "room/furniture/furniture_object.h"

#include <algorithm>

#include "content/resource_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/widget.h"
#include "room/room_view_data.h"

namespace dovra {
namespace {

using namespace FurnitureUtility;

// Keeps a tap on the very middle of a piece from grazing the corners of its neighbours.
constexpr Vec3 kHairline{0.02f, 0.02f, 0};

// By ActionType.
constexpr const char* actionSequenceList[] = {"normal", "active", "longloop"};

Vec3 Rounded(Vec3 point) {
  return {std::nearbyint(point.x), std::nearbyint(point.y), std::nearbyint(point.z)};
}

}  // namespace

Widget FurnitureObject::Layout() { return Frame("furniture"); }

bool FurnitureObject::Initialize(std::shared_ptr<FurnitureViewData> f_data) {
  if (f_data != ViewData_ || !isViewInit_) {
    ViewData_ = std::move(f_data);
    isViewInit_ = ViewData_->MstShapes && BindDrawings();
    if (!isViewInit_) return false;
  }
  SetName("furniture" + std::to_string(ViewData_->MstFurniture->id));
  IsoEnabled(false);
  SetPos(ViewData_->CurrentPosition);
  SetDirection(ViewData_->CurrentDirection, true);
  return true;
}

bool FurnitureObject::BindDrawings() {
  const int parts = static_cast<int>(ViewData_->MstShapes->resources.size());
  for (int index = 0; index < parts * ResourceSetCount(ViewData_->DType()); ++index) {
    if (index == std::ssize(isoObjects_)) {
      Node& part = node().AddChild("");
      isoObjects_.push_back({part.Add<IsoObject>(), part.Add<Animator>()});
    }
    Node& part = isoObjects_[index].isoObject->node();
    part.SetName(ResourceKey(ViewData_->MstShapes->id, index % parts, index / parts));
    if (!ResourceManager::instance()->GetFurnitureResource(part.name(), part)) return false;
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
  return std::span(isoObjects_)
      .subspan(ResourceSetOf(Direction_, ViewData_->DType()) * parts, parts);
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
  Direction_ = d;
  isoObject_->SetSize(GetDirectionSize(d, ViewData_->MstShapes->size));
  SetDiffObject();
  SetCollider();
  CollisionDetection();
  SetActionType(ActionType::Default);
}

// The box round the parts takes the taps. The shape's own box would do for most pieces, but that of
// a wall piece also holds the floor in front of it, and whatever stands there.
void FurnitureObject::SetCollider() {
  const std::span<FurnitureChildObject> parts = ShownParts();
  Vec3 min = parts.empty() ? position() : parts.front().isoObject->position();
  Vec3 max = min;
  for (const FurnitureChildObject& child : parts) {
    const Vec3 corner = child.isoObject->position();
    for (const auto axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
      min.*axis = std::min(min.*axis, corner.*axis);
      max.*axis = std::max(max.*axis, corner.*axis + child.isoObject->size().*axis);
    }
  }
  const Vec3 extent = max - min;
  const Vec3 center = min + extent * 0.5f - position();
  isoCollider_->SetSize(extent - kHairline);
  isoCollider_->SetOffset(center);
  // Where it is least likely to be covered: high up, or for a rug at its near corner.
  SetTapPoint(extent.z > 0 ? center + Vec3{0, 0, extent.z * 0.3f} : Vec3{0.5f, 0.5f, 0});
}

void FurnitureObject::SetDiffObject() {
  for (FurnitureChildObject& child : isoObjects_) child.isoObject->node().SetActive(false);
  const auto type = ViewData_->DType();
  auto part = ViewData_->MstShapes->resources.begin();
  for (FurnitureChildObject& child : ShownParts()) {
    const Vec3 corner = Rounded(position() + GetDirectionPos(Direction_, *part, size(), type));
    child.editBackupPosZ = corner.z;
    child.isoObject->SetPosition(corner);
    child.isoObject->SetSize(GetDirectionSize(Direction_, part->size));
    child.isoObject->node().SetScale({IsMirrored(Direction_, type) ? -1.f : 1.f, 1});
    child.isoObject->node().SetActive(true);
    ++part;
  }
}

void FurnitureObject::SetActionType(ActionType action) {
  for (FurnitureChildObject& child : ShownParts()) {
    child.furnitureAnimator->Play(actionSequenceList[static_cast<int>(action)]);
  }
}

}  // namespace dovra
