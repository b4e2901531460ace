/*
 * Lays out the opening, the version label and the two pointer effects. The effects have a layer of
 * their own, and the emitters get their places and their particles from BaseScene::FollowPointer.
 */
#include "app/base_scene.h"
#include "engine/effects/particle_emitter.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

namespace {

// Made for a burst: the sparks start fast in a range of speeds, are braked by the drag and are
// gone within half a second.
Widget TapSparks() {
  return Widget().With<ParticleEmitter>(
      ParticleEmitter::Style{.sprite = Sprite::Packed("particles/spark"),
                             .life = {0.25f, 0.45f},
                             .size = {10, 24},
                             .speed = {70, 240},
                             .spin = {-180, 180},
                             .drag = 5,
                             .start_color = kParchment,
                             .end_color = kGold,
                             .end_scale = 0.4f});
}

// Made for a trail of one star a frame: slow starts keep the stars near the pointer's path, and
// gravity then pulls them down.
Widget DragStars() {
  return Widget().With<ParticleEmitter>(
      ParticleEmitter::Style{.sprite = Sprite::Packed("particles/star"),
                             .life = {0.35f, 0.6f},
                             .size = {12, 22},
                             .speed = {10, 50},
                             .rotation = {0, 72},
                             .spin = {-120, 120},
                             .gravity = {0, -120},
                             .start_color = kGold,
                             .end_color = kRose,
                             .end_scale = 0.3f});
}

}  // namespace

Widget BaseScene::Layout() {
  // The opening starts hidden, and Boot shows it. Its black wash lies over the picture and is what
  // the fade makes transparent.
  return Area(Screen(Layer::Screen, Backdrop("art/opening"),
                     Wash(kBlack).Into(FIELD(openingFadeImage_)))
                  .Into(FIELD(opening_))
                  .Hidden(),
              Label("", kOutlinedSmall)
                  .Into(FIELD(versionText_))
                  .At(kBottomLeft, 14, 10)
                  .InLayer(Layer::Panels, -1),
              Screen(Layer::Effects, TapSparks().Into(FIELD(tapEffect_)),
                     DragStars().Into(FIELD(dragEffect_))))
      .Fill();
}

}  // namespace dovra
