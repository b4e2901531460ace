#include "util/mepachi.h"

#include "engine/node.h"
#include "util/random_manager.h"

namespace dovra {
namespace {

constexpr int DEF_WAIT_SEC = 5;
constexpr int DEF_RAND_WAIT_SEC = 5;
constexpr float DEF_ANIME_SPAN_SEC = 0.1f;

}  // namespace

// A pause must neither freeze the face with its eyes shut nor leave a second task behind.
void Mepachi::OnDisable() {
  StopAllTasks();
  if (eyeImage_) OpenEyes();
}

Task Mepachi::Blink() {
  OpenEyes();
  while (true) {
    co_await Seconds(DEF_WAIT_SEC + RandomManager::GetRandom(0, DEF_RAND_WAIT_SEC));
    for (int blinks = RandomManager::GetRandom(1, 3); blinks > 0; --blinks) {
      eyeImage_->SetColor(kWhite);
      eyeImage_->node().SetActive(true);
      for (const Sprite& eyes : animationEyes_) {
        eyeImage_->SetSprite(eyes);
        co_await Seconds(DEF_ANIME_SPAN_SEC);
      }
      OpenEyes();
      co_await NextFrame();
    }
  }
}

void Mepachi::OpenEyes() {
  eyeImage_->SetColor(kClear);
  eyeImage_->SetSprite({});
  eyeImage_->node().SetActive(false);
}

}  // namespace dovra
