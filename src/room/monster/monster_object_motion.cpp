// How a monster looks and sounds in each mode, and its reactions.

#include <fmt/core.h>

#include "core/sounds.h"
#include "engine/animation/animator.h"
#include "platform/log.h"
#include "room/monster/monster_object.h"
#include "room/monster/monster_object_effector.h"

namespace dovra {
namespace {

using Mode = MonsterObject::MotionMode;
using Effect = MonsterManager::EffectType;
using ConstSetting::Direction;

// The art is double size and faces left.
constexpr Vec2 DEF_DIRECTION_LEFT_SCALE{0.5f, 0.5f};
constexpr Vec2 DEF_DIRECTION_RIGHT_SCALE{-0.5f, 0.5f};
constexpr int kAnswersPerOtherVoice = 7;

// The names are those of the animations' sequences, as they are spelt there.
struct Looks {
  const char* action;
  const char* emotion = "Default";
};

Looks LooksOf(Mode mode, Direction direction) {
  const bool back = direction == Direction::LeftUp || direction == Direction::RightUp;
  switch (mode) {
    case Mode::Answer:
      return {"answer"};
    case Mode::Down:
      return {"down", "EmotopnHunger"};
    case Mode::Laziness:
      return {"laziness", "EmotionLack"};
    case Mode::Play:
      return {"play"};
    case Mode::Eats:
      return {"eats"};
    case Mode::Sulky:
      return {"sulky", "EmotionAnger"};
    case Mode::Cry:
      return {"naki"};
    case Mode::Injury:
      return {"injury", "EmotionInjury"};
    case Mode::Move:
      return {back ? "walk_back" : "walk_front"};
    case Mode::Nomal:
      break;
  }
  return {back ? "nomal_back" : "nomal_front", "EmotionNomal"};
}

}  // namespace

void MonsterObject::SetStatusMotionMode(MotionMode default_mode) {
  timed_motion_.Stop();
  if (view_data_->Condition() != ConstSetting::MonsterCondition::Normal) {
    motionMode_ = Mode::Injury;
  } else if (view_data_->isHunger()) {
    motionMode_ = Mode::Down;
  } else if (view_data_->isCapOver()) {
    motionMode_ = Mode::Laziness;
  } else if (view_data_->isSullenly()) {
    motionMode_ = Mode::Sulky;
  } else {
    motionMode_ = default_mode;
  }
}

void MonsterObject::SetMotion(bool play_voice) {
  SetDirection();
  const Looks looks = LooksOf(motionMode_, direction_);
  charMovieClip_->Play(looks.action);
  monsterEmotion_->Play(looks.emotion);
  if (play_voice) PlayVoice();
}

void MonsterObject::SetDirection() {
  if (moveVector_.x < 0) {
    direction_ = Direction::LeftDown;
  } else if (moveVector_.y > 0) {
    direction_ = Direction::LeftUp;
  } else if (moveVector_.x > 0) {
    direction_ = Direction::RightUp;
  } else if (moveVector_.y < 0) {
    direction_ = Direction::RightDown;
  }
  const bool left = direction_ == Direction::LeftDown || direction_ == Direction::LeftUp;
  charMovieClip_->node().SetScale(left ? DEF_DIRECTION_LEFT_SCALE : DEF_DIRECTION_RIGHT_SCALE);
}

void MonsterObject::PlayVoice() {
  namespace Species = ConstSetting::MonsterSpeciesID;
  const int species = view_data_->UserMonsterData()->species_id;
  const char* part = "LIFE";
  if (motionMode_ == Mode::Answer && (species == Species::Bushido || species == Species::Exe)) {
    if (voiceCount_ >= kAnswersPerOtherVoice) {
      voiceCount_ = 0;
      part = "OT";
    }
    ++voiceCount_;
  }
  Sounds::PlayVIC(fmt::format("M{:03}_{}{:03}", species, part, static_cast<int>(motionMode_)));
}

void MonsterObject::OnClick_RoomObject() {
  if (!isViewInit_) return;
  RoomBaseObject::OnClick_RoomObject();
  SetStatusMotionMode(Mode::Answer);
  waitCount_ = DEF_WAIT_SEC * kFramesPerSecond;
  SetMotion(true);
  monsterEffector_->Play(Effect::MonsterTap);
}

void MonsterObject::ReleaseMonster() {
  if (!isViewInit_) return;
  SetStatusMotionMode(Mode::Nomal);
  waitCount_ = DEF_WAIT_SEC * kFramesPerSecond;
  SetMotion(false);
}

void MonsterObject::ActionPlayMonster() {
  if (!isViewInit_) return;
  StartTimedMotion(Mode::Play);
  monsterEffector_->Play(Effect::RecoveryMood);
}

void MonsterObject::ActionMealMonster(Effect type) {
  if (!isViewInit_) return;
  StartTimedMotion(Mode::Eats);
  if (type != Effect::MonsterTap) monsterEffector_->Play(type);
}

void MonsterObject::StartTimedMotion(MotionMode mode) {
  timed_motion_.Stop();
  motionMode_ = mode;
  SetMotion(true);
  timed_motion_ = StartTask(FlexibleMotionPlay());
}

// A long clip is shown to its end, a short one repeats.
Task MonsterObject::FlexibleMotionPlay() {
  co_await NextFrame();
  const float seconds = charMovieClip_->sequence_seconds();
  Log("Motion sec {0} / {1}", seconds, DEF_PLAY_SEC);
  co_await Seconds(std::fmax(seconds, DEF_PLAY_SEC));
  ReleaseMonster();
}

}  // namespace dovra
