/*
 * Plays the opening, starts the phone services and asks for the title scene, then stays to draw
 * effects under the pointer. Boot runs once as a task, while Update runs beside it, so taps
 * sparkle during the opening too.
 */
#include "app/base_scene.h"

#include "core/scene_load_manager.h"
#include "engine/effects/particle_emitter.h"
#include "engine/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/log.h"
#include "util/component_utility.h"
#include "util/local_notification_manager.h"
#include "util/tweener.h"

namespace dovra {
namespace {

constexpr float DEF_OPENING_TIME = 1;
// Counts from the start of the fade, so the picture stands clear for 3 - 1 = 2 seconds before the
// title is asked for.
constexpr float DEF_OPENING_WAIT_TIME = 3;
constexpr int kTapParticles = 20;
constexpr float kDragBeforeTrail = 100;

void StartPhoneServices() {
  platform::Device& device = platform::device();
  device.push().on_token = [](const std::string&) { Log("Received a registration token"); };
  device.push().on_message = [](const std::string& sender) {
    Log("Received a new message from: {0}", sender);
  };
  device.analytics().Start(device.config().analytics_app_token,
                           platform::Analytics::Environment::kProduction);
}

}  // namespace

Task BaseScene::Boot() {
  versionText_->SetText(platform::AppVersion());
  LocalNotificationManager::CancelAll();
  SetActiveSafe(opening_, true);
  Tweener::Tween(openingFadeImage_, DEF_OPENING_TIME, Ease::Line).TwImageAlpha(0).TwPlay();
  co_await Seconds(DEF_OPENING_WAIT_TIME);

  StartPhoneServices();
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameTitle);
  // The opening stays up for another second over the change to the title, then goes for good.
  co_await Seconds(DEF_OPENING_TIME);
  opening_->Destroy();
}

void BaseScene::Update() {
  // The other screens need the corner themselves.
  const std::string screen = SceneLoadManager::CurrentScene();
  SetActiveSafe(versionText_, opening_ || screen == SceneLoadManager::SceneNameTitle);
  FollowPointer();
}

void BaseScene::FollowPointer() {
  const PointerState& pointer = world().input().pointer();
  if (!pointer.held) return;
  // A new press starts the count afresh, so an earlier drag cannot set off the trail.
  if (pointer.pressed) {
    dragDistance_ = 0;
    beforPosition_ = pointer.position;
    tapEffect_->node().SetWorldPosition(pointer.position);
    tapEffect_->Emit(kTapParticles);
  }
  // Counts the length of the path, not the distance from the press: moves of 60 and 50 make 110,
  // and stars follow from the next frame on. Past the limit the sum no longer grows.
  if (dragDistance_ > kDragBeforeTrail) {
    dragEffect_->node().SetWorldPosition(pointer.position);
    dragEffect_->Emit(1);
  } else {
    dragDistance_ += (pointer.position - beforPosition_).length();
    beforPosition_ = pointer.position;
  }
}

}  // namespace dovra
