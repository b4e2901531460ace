/*
 * Turns queued platform events into calls on the handlers of scene nodes. Each Dispatch resets the
 * polled flags and handles events up to the first press or release. Press remembers a press target
 * and a drag target, and Move and Release work from these until the pointer goes up, wherever it
 * is by then. Text events go to the focused component instead. Handlers may change the scene or
 * call back into this class, hence the Refs and the fields that are exchanged before a call.
 */
#include "engine/input.h"

#include "engine/ui/graphic.h"
#include "engine/view.h"

namespace dovra {
namespace {

using Type = platform::InputEvent::Type;

constexpr float kDragThreshold = 10;
constexpr float kPinchPerNotch = 60;

// Copies Refs out, since a handler may add or destroy components while Send goes through them.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Node& node) {
  std::vector<Ref<Component>> found;
  for (const auto& component : node.components()) {
    if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
      found.emplace_back(*component);
    }
  }
  return found;
}

// A node whose handlers are all disabled is passed over, so the event climbs on to its parents.
template <class Handler>
Ref<Node> NearestWith(Ref<Node> node) {
  while (node && HandlersOn<Handler>(*node).empty()) node = node->parent();
  return node;
}

template <class Handler, class... A>
void Send(const Ref<Node>& node, void (Handler::*method)(A...), const auto&... args) {
  if (!node) return;
  for (const Ref<Component>& component : HandlersOn<Handler>(*node)) {
    if (component) RunGuarded([&] { (dynamic_cast<Handler&>(*component).*method)(args...); });
  }
}

bool IsHit(const ui::Graphic& graphic, const ViewState& view, Vec2 point) {
  return graphic.raycast_target() && view.takes_input && view.painter.clip.Contains(point) &&
         view.rect.Contains(view.painter.transform.Inverse().Apply(point)) &&
         Input::PassesFilters(graphic.node(), point);
}

// Whether something in a later layer, such as a dialog's backdrop, takes the pointer over the node.
bool IsCovered(const Node& node) {
  const Vec2 point = CanvasTransform(node).Apply(node.rect().center());
  std::optional<Layer> own_layer;
  bool covered = false;
  VisitGraphics({}, [&](ui::Graphic& graphic, const ViewState& view) {
    // Graphics visited before the node's first one are not compared, and a node without graphics
    // counts as uncovered.
    if (graphic.node().IsWithin(node)) own_layer = view.layer;
    covered |= own_layer && view.layer > *own_layer && IsHit(graphic, view, point);
  });
  return covered;
}

}  // namespace

// One refusal anywhere up the tree is enough. Each component gets the point in its own node's
// units.
bool Input::PassesFilters(const Node& hit, Vec2 point) {
  for (const Node* node = &hit; node; node = node->parent().get()) {
    const Vec2 local = CanvasTransform(*node).Inverse().Apply(point);
    for (const auto& component : node->components()) {
      if (component->enabled() && !component->IsRaycastLocationValid(local)) return false;
    }
  }
  return true;
}

Ref<Node> Input::HitTest(Vec2 point) const {
  Node* top = nullptr;
  VisitGraphics({}, [&](ui::Graphic& graphic, const ViewState& view) {
    // Later graphics lie on top, so the last hit wins.
    if (IsHit(graphic, view, point)) top = &graphic.node();
  });
  return top;
}

Ref<Node> Input::PressTarget(Ref<Node> hit) { return NearestWith<PressHandler>(std::move(hit)); }

void Input::Focus(Ref<Component> component) {
  if (focus_ == component) return;
  // The new focus is in place before the old one hears of its loss, so a call to Focus from that
  // hook acts on the new state.
  if (const Ref<Component> previous = std::exchange(focus_, std::move(component))) {
    RunGuarded([&] { dynamic_cast<TextHandler&>(*previous).OnFocusLost(); });
  }
}

std::optional<Rect> Input::TextCaret() const {
  if (!focus_) return std::nullopt;
  return dynamic_cast<TextHandler&>(*focus_).CaretRect();
}

void Input::Dispatch() {
  pointer_.pressed = pointer_.released = false;
  pointer_.pinch = 0;
  pointer_.pinch_center.reset();
  size_t handled = 0;
  // What follows a press or a release waits a frame, so that polling code sees each where it was.
  while (handled < queue_.size() && !pointer_.pressed && !pointer_.released) {
    // Handles a copy, because a handler may Post, and a growing queue would move the event under
    // it.
    Handle(platform::InputEvent(queue_[handled++]));
  }
  queue_.erase(queue_.begin(), queue_.begin() + handled);
}

void Input::Handle(const platform::InputEvent& event) {
  // Nothing covers the bars round the canvas, so what begins there would pass every backdrop.
  const bool on_canvas = platform::kCanvasRect.Contains(event.position);
  switch (event.type) {
    case Type::PointerDown:
      Move(event.position);
      if (on_canvas && !pointer_.held) Press();
      break;
    case Type::PointerMove:
      Move(event.position);
      break;
    case Type::PointerUp:
      Move(event.position);
      // Not bound to the canvas: a drag that ends over the bars must still end.
      if (pointer_.held) Release();
      break;
    case Type::Pinch:
      if (!on_canvas) break;
      if (const Ref<Node> hit = HitTest(event.position)) {
        // With UI under the fingers but no PinchHandler, the pinch is dropped and polling code
        // does not see it.
        Send(NearestWith<PinchHandler>(hit), &PinchHandler::OnPinch, event.amount, event.position);
        break;
      }
      pointer_.pinch += event.amount;
      pointer_.pinch_center = event.position;
      break;
    case Type::Wheel:
      Move(event.position);
      if (on_canvas) Wheel(event.amount);
      break;
    default:
      if (focus_ && !IsCovered(focus_->node()))
        RunGuarded([&] { dynamic_cast<TextHandler&>(*focus_).OnTextEvent(event); });
  }
}

void Input::Press() {
  pointer_.held = pointer_.pressed = true;
  press_position_ = pointer_.position;
  const Ref<Node> hit = HitTest(pointer_.position);
  // Editing ends first: its check may be what enables the button that is being pressed.
  if (focus_ && PressTarget(hit) != Ref<Node>(focus_->node())) Focus(nullptr);
  // Looked up after the focus has gone, as the hook may have enabled a nearer handler.
  pressed_ = PressTarget(hit);
  drag_target_ = NearestWith<DragHandler>(hit);
  dragging_ = false;
  Send(pressed_, &PressHandler::OnPointerDown, Event());
}

void Input::Move(Vec2 position) {
  const Vec2 delta = position - std::exchange(pointer_.position, position);
  if (!pointer_.held || !drag_target_ || delta == Vec2{}) return;
  if (!dragging_) {
    // Measured from the press, not per step: steps of 4 in one direction start the drag on the
    // third, at 12, and the first OnDrag carries a delta of 4.
    if ((position - press_position_).length() < kDragThreshold) return;
    dragging_ = true;
    // A button in a draggable list lets go here and gets no click; a node that handles both keeps
    // its press until Release.
    if (pressed_ != drag_target_)
      Send(std::exchange(pressed_, {}), &PressHandler::OnPointerUp, Event());
    Send(drag_target_, &DragHandler::OnBeginDrag, Event());
  }
  Send(drag_target_, &DragHandler::OnDrag, Event(delta));
}

void Input::Release() {
  pointer_.held = false;
  pointer_.released = true;
  const Ref<Node> pressed = std::exchange(pressed_, {});
  // Settled before OnPointerUp, whose handler may move or disable the node. Where nothing can be
  // dragged, sliding off and back still clicks.
  const bool click = pressed && !dragging_ && PressTarget(HitTest(pointer_.position)) == pressed;
  Send(pressed, &PressHandler::OnPointerUp, Event());
  if (click) Send(pressed, &PressHandler::OnPointerClick, Event());
  if (dragging_) Send(drag_target_, &DragHandler::OnEndDrag, Event());
  dragging_ = false;
}

// Leaves pressed_ alone, so a node that is still pressed hears OnPointerUp at the release.
void Input::EndDrag() {
  if (dragging_) Send(drag_target_, &DragHandler::OnEndDrag, Event());
  drag_target_ = {};
  dragging_ = false;
}

void Input::Wheel(float notches) {
  if (const Ref<Node> hit = HitTest(pointer_.position)) {
    Send(NearestWith<WheelHandler>(hit), &WheelHandler::OnWheel, notches);
  } else {
    pointer_.pinch += notches * kPinchPerNotch;
  }
}

}  // namespace dovra
