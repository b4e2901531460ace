/*
 * Owns the loaded scenes and drives their components frame by frame. Waking components enter one
 * list, which Step walks for start hooks, updates and late updates, with the scheduler's tasks
 * before the last of these. Destroyed objects are first parked by Bury and freed at the end of the
 * frame, once no hook can be running in them. Draw walks the graphics separately and fills a draw
 * list, closing each draw cache as its graphics end.
 */
#include "engine/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input.h"
#include "engine/scheduler.h"
#include "engine/ui/draw_cache.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_pass.h"
#include "engine/view.h"

namespace dovra {
namespace {

World* current_world = nullptr;

auto FindScene(auto& scenes, const std::string& name) {
  return std::ranges::find_if(scenes, [&](const auto& root) { return root->name() == name; });
}

}  // namespace

World& world() {
  if (!current_world) throw std::logic_error("there is no world");
  return *current_world;
}

long FrameCount() { return world().frame_count(); }

// Time counted in frames, not read from a clock: it stands still between steps.
double FrameTime() { return static_cast<double>(FrameCount()) / kFramesPerSecond; }

World::World() : scheduler_(std::make_unique<Scheduler>()), input_(std::make_unique<Input>()) {
  // Throwing here keeps the first world in place, since the destructor does not run for an object
  // whose constructor threw.
  if (current_world) throw std::logic_error("there is a world already");
  current_world = this;
}

World::~World() {
  // Frames go first: what their destructors use is still there.
  scheduler_->StopAll();
  scheduler_->Sweep();
  while (!scenes_.empty()) UnloadScene(scenes_.back()->name());
  // Has to come before current_world is cleared: destructors may still call world() or bury more
  // objects.
  FreeDestroyed();
  current_world = nullptr;
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
  // Registering a name again replaces its builder.
  std::erase_if(builders_, [&](const auto& entry) { return entry.first == name; });
  builders_.emplace_back(std::move(name), std::move(builder));
}

bool World::HasScene(const std::string& name) const {
  return std::ranges::any_of(builders_, [&](const auto& entry) { return entry.first == name; });
}

Node& World::LoadScene(const std::string& name) {
  for (const auto& [known, builder] : builders_) {
    if (known == name) return LoadScene(name, builder());
  }
  throw std::invalid_argument("there is no scene named " + name);
}

Node& World::LoadScene(std::string name, std::unique_ptr<Node> content) {
  // Refers to the node itself and not to its place in the vector, so it stays valid when waking
  // components load further scenes.
  Node& root = *scenes_.emplace_back(std::make_unique<Node>(std::move(name)));
  root.SetSizeDelta(platform::kCanvasSize);
  if (content) root.AddChild(std::move(content));
  // Comes before the waking, so that the hooks find sizes and positions already worked out.
  LayoutNow(root);
  root.role_ = Node::Role::SceneRoot;
  root.RefreshActivation();
  return root;
}

void World::UnloadScene(const std::string& name) {
  const auto place = FindScene(scenes_, name);
  if (place == scenes_.end()) return;
  std::unique_ptr<Node> root = std::move(*place);
  // The scene leaves the list before it is destroyed, so hooks that run meanwhile no longer find
  // it loaded.
  scenes_.erase(place);
  root->Destroy();
  Bury(std::move(root));
}

bool World::IsSceneLoaded(const std::string& name) const {
  return FindScene(scenes_, name) != scenes_.end();
}

void World::Bury(std::unique_ptr<Object> object) {
  // Without a world the object is freed on return, as nobody is left to keep it.
  if (current_world) current_world->destroyed_.push_back(std::move(object));
}

// By index, since a hook may wake further components.
void World::ForEachComponent(auto&& call) {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (!component.destroying_) RunGuarded([&] { call(component); });
  }
}

void World::Post(const platform::InputEvent& event) {
  using Type = platform::InputEvent::Type;
  if (event.type == Type::Quit) {
    ForEachComponent([](Component& each) { each.OnApplicationQuit(); });
  } else if (event.type == Type::Background || event.type == Type::Foreground) {
    const bool paused = event.type == Type::Background;
    ForEachComponent([=](Component& each) { each.OnApplicationPause(paused); });
  } else {
    input_->Post(event);
  }
}

void World::Step() {
  ++frame_count_;
  input_->Dispatch();
  ForEachComponent([](Component& each) {
    // The flag is set before the call, so a Start that throws is not tried again in the next
    // frame.
    if (each.running_ && !std::exchange(each.started_, true)) each.Start();
  });
  ForEachComponent([](Component& each) {
    // A component that wakes during this pass has not started yet, so its first update waits for
    // the next frame.
    if (each.running_ && each.started_) each.Update();
  });
  scheduler_->RunDueTasks();
  ForEachComponent([](Component& each) {
    if (each.running_ && each.started_) each.LateUpdate();
  });
  for (const auto& scene : scenes_) RunGuarded([&] { LayoutNow(*scene); });
  FreeDestroyed();
}

void World::FreeDestroyed() {
  scheduler_->Sweep();
  while (!destroyed_.empty()) {
    // The pointers must go before the objects do, and again in each round, or the list would hold
    // freed components.
    std::erase_if(components_, [](const Component* each) { return !each->alive(); });
    // Destructors may destroy more.
    std::exchange(destroyed_, {});
  }
}

void World::Draw(platform::DrawList& list, float pixels_per_unit) const {
  list.vertices.clear();
  list.indices.clear();
  list.batches.clear();
  // A cache's graphics come together, right after the cache itself.
  ui::DrawCache* recording = nullptr;
  bool failed = false;
  const auto finish = [&] {
    if (recording) recording->Finish(list, failed);
    recording = nullptr;
    failed = false;
  };
  VisitGraphics({&list, pixels_per_unit}, [&](ui::Graphic& graphic, const ViewState& view) {
    if (view.recording != recording) {
      // The cache changes hands before the check for transparency, so it is finished even if all
      // graphics that follow are invisible.
      finish();
      recording = view.recording;
    }
    if (view.painter.tint.a <= 0) return;
    bool drawn = false;
    RunGuarded([&] {
      graphic.Draw(view.painter, view.rect);
      drawn = true;
    });
    // An exception leaves drawn false, and the cache is then told that its recording is
    // incomplete. A graphic skipped as transparent does not count as failed.
    failed |= !drawn;
  });
  // No further graphic comes to close the last cache.
  finish();
  MergeBatches(list);
}

}  // namespace dovra
