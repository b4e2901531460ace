#include "room/furniture/furniture_object.h"

#include <algorithm>

#include "content/resource_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/widget.h"
#include "room/room_view_data.h"

namespace dovra {
namespace {

using namespace FurnitureUtility;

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
  SetIso();
  SetDiffObject();
  CollisionDetection();
  SetActionType(ActionType::Default);
}

void FurnitureObject::SetIso() {
  const Vec3 turned = GetDirectionSize(Direction_, ViewData_->MstShapes->size);
  isoObject_->SetSize(turned);
  isoCollider_->SetSize(turned);
  isoCollider_->SetOffset(turned * 0.5f);
  // High up, where less stands in front of it.
  SetTapPoint(turned * 0.5f + Vec3{0, 0, turned.z * 0.4f});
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
