#include "engine/animation/animator.h"
#include "engine/ui/widget.h"
#include "room/monster/monster_object.h"
#include "room/monster/monster_object_effector.h"

namespace dovra {
namespace {

// It stands in the middle of its cell.
constexpr Vec3 kFeet{0.5f, 0.5f, 0};
constexpr Vec2 kFeetOnScreen = IsoToScreen(kFeet);
// It is sorted as its whole cell, but only about as much as it covers can be tapped.
constexpr Vec3 kSortedSize{1, 1, 2};
constexpr Vec3 kBodySize{0.75f, 0.75f, 1.5f};
constexpr Vec3 kBodyCenter = kFeet + Vec3{0, 0, kBodySize.z / 2};
// Beside the head: above it, the close-up would put the bubble under the name plate.
constexpr Vec2 kEmotionFromFeet{40, 54};

Widget AtFeet(Vec2 offset = {}) {
  return Widget().At(kCenter, kFeetOnScreen.x + offset.x, kFeetOnScreen.y + offset.y);
}

}  // namespace

Widget MonsterObject::Layout() {
  Widget frame = Frame("monster").Holding(AtFeet().With<Animator>().Into(FIELD(charMovieClip_)),
                                          AtFeet(kEmotionFromFeet)
                                              .InLayer(Layer::Room, IsoWorld::kOrderAbove)
                                              .With<Animator>()
                                              .Into(FIELD(monsterEmotion_)),
                                          AtFeet()
                                              .InLayer(Layer::Room, IsoWorld::kOrderAbove)
                                              .With<MonsterObjectEffector>()
                                              .Into(FIELD(monsterEffector_)));
  charMovieClip_->SetFrameRate(SWF_MOTION_FPS, Animator::Frames::Whole);
  monsterEmotion_->SetFrameRate(SWF_MOTION_FPS, Animator::Frames::Whole);
  monsterEmotion_->SetPackedTimeline("room/emotion");
  isoObject_->SetSize(kSortedSize);
  isoCollider_->SetSize(kBodySize);
  isoCollider_->SetOffset(kBodyCenter);
  SetTapPoint(kBodyCenter);
  return frame;
}

}  // namespace dovra
