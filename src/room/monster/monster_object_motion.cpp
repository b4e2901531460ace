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
using Emotion = MonsterObject::EmotionType;
using ConstSetting::Direction;

// The art is double size and faces left.
constexpr Vec2 DEF_DIRECTION_LEFT_SCALE{0.5f, 0.5f};
// The negative x mirrors the art, so front and back drawings are enough for all four directions.
constexpr Vec2 DEF_DIRECTION_RIGHT_SCALE{-0.5f, 0.5f};
constexpr int kAnswersPerOtherVoice = 7;

// The animations' sequences, as they are spelt there, by ActionType and by EmotionType.
constexpr const char* actionSequenceList[] = {
    "laziness", "sulky",  "naki",      "play",       "eats",       "answer",
    "down",     "injury", "walk_back", "walk_front", "nomal_back", "nomal_front"};
constexpr const char* emotionStrings[] = {"Default",       "EmotionNomal",  "EmotionAnger",
                                          "EmotionInjury", "EmotopnHunger", "EmotionLack"};

// What a mode shows: a body sequence and an emotion, which stays at Default for modes that name
// none.
struct Looks {
  MonsterObject::ActionType action;
  Emotion emotion = Emotion::Default;
};

// Only walking and resting have a back view. The other poses ignore the direction here and are
// merely mirrored by SetDirection.
Looks LooksOf(Mode mode, Direction direction) {
  using enum MonsterObject::ActionType;
  const bool back = direction == Direction::LeftUp || direction == Direction::RightUp;
  switch (mode) {
    case Mode::Answer:
      return {Answer};
    case Mode::Down:
      return {Down, Emotion::Hunger};
    case Mode::Laziness:
      return {Laziness, Emotion::Lack};
    case Mode::Play:
      return {Play};
    case Mode::Eats:
      return {Eats};
    case Mode::Sulky:
      return {Sulky, Emotion::Anger};
    case Mode::Cry:
      return {Cry};
    case Mode::Injury:
      return {Injury, Emotion::Injury};
    case Mode::Move:
      return {back ? WalkBack : WalkFront};
    case Mode::Nomal:
      break;
  }
  return {back ? NomalBack : NomalFront, Emotion::Nomal};
}

}  // namespace

// Trouble is checked in a fixed order and the first match wins: with satiety 0 and mood 5 the
// monster shows Down, not Sulky. The default applies only when nothing is wrong, so a tap on a
// hungry monster does not bring out Answer. Needs view_data_ to be set.
void MonsterObject::SetStatusMotionMode(MotionMode default_mode) {
  // Without this, the timer of an earlier meal or game would run out later and release the monster
  // from its new pose.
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
  // Has to come first, since LooksOf picks the front or back view from direction_.
  SetDirection();
  const Looks looks = LooksOf(motionMode_, direction_);
  SetEmotion(looks.emotion);
  if (motionMode_ == Mode::Play || motionMode_ == Mode::Eats) {
    // A second meal during the first starts its time afresh; the old timer would otherwise cut it
    // short.
    timed_motion_.Stop();
    timed_motion_ = StartTask(FlexibleMotionPlay(looks.action, DEF_PLAY_SEC));
  } else {
    MotionPlay(looks.action);
  }
  if (play_voice && motionMode_ != Mode::Nomal && motionMode_ != Mode::Move) PlayVoice();
}

void MonsterObject::SetEmotion(EmotionType emotion) {
  monsterEmotion_->Play(emotionStrings[static_cast<int>(emotion)]);
}

void MonsterObject::MotionPlay(ActionType action) {
  charMovieClip_->Play(actionSequenceList[static_cast<int>(action)]);
}

// The tests run in order, so with x and y both above 0 the result is LeftUp. A zero vector matches
// none of them, and a resting monster keeps facing the way it last walked.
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
  // Scales the clip's node alone; the emotion bubble hangs beside it and is not mirrored.
  charMovieClip_->node().SetScale(left ? DEF_DIRECTION_LEFT_SCALE : DEF_DIRECTION_RIGHT_SCALE);
}

void MonsterObject::PlayVoice() {
  namespace Species = ConstSetting::MonsterSpeciesID;
  const int species = view_data_->UserMonsterData()->species_id;
  const char* part = "LIFE";
  if (motionMode_ == Mode::Answer && (species == Species::Bushido || species == Species::Exe)) {
    // Counting from 0, the first seven answers use LIFE and the eighth uses OT. The count then
    // restarts at 1, not 0, so OT returns on every seventh answer after that: the 15th, the 22nd
    // and so on.
    if (voiceCount_ >= kAnswersPerOtherVoice) {
      voiceCount_ = 0;
      part = "OT";
    }
    ++voiceCount_;
  }
  // The numbers are padded to three digits: species 12 in Sulky (11) asks for M012_LIFE011.
  Sounds::PlayVIC(fmt::format("M{:03}_{}{:03}", species, part, static_cast<int>(motionMode_)));
}

void MonsterObject::OnClick_RoomObject() {
  if (!isViewInit_) return;
  RoomBaseObject::OnClick_RoomObject();
  SetStatusMotionMode(Mode::Answer);
  waitCount_ = DEF_WAIT_SEC * kFramesPerSecond;
  SetMotion(true);
  monsterEffector_->SetTapEffext();
}

void MonsterObject::ReleaseMonster() {
  if (!isViewInit_) return;
  // Looks at the monster's state again, so one that is still unwell goes back to its pose instead
  // of resting.
  SetStatusMotionMode(Mode::Nomal);
  waitCount_ = DEF_WAIT_SEC * kFramesPerSecond;
  SetMotion(false);
}

void MonsterObject::ActionPlayMonster() {
  if (!isViewInit_) return;
  // Set directly, not through SetStatusMotionMode, so that even a sulky or hungry monster is seen
  // to play. Its trouble is looked at again when the timed motion releases it.
  motionMode_ = Mode::Play;
  SetMotion(true);
  monsterEffector_->SetRecoveryMoodEffext();
}

void MonsterObject::ActionMealMonster(Effect type) {
  if (!isViewInit_) return;
  motionMode_ = Mode::Eats;
  SetMotion(true);
  // MonsterTap stands for a meal without an effect of its own.
  if (type != Effect::MonsterTap) monsterEffector_->Play(type);
}

Task MonsterObject::FlexibleMotionPlay(ActionType ind, int wait) {
  MotionPlay(ind);
  co_await NextFrame();
  const float seconds = charMovieClip_->sequence_seconds();
  Log("Motion sec {0} / {1}", seconds, wait);
  // With a wait of 5, a sequence of 3.2 seconds is held for 5 and one of 7.5 plays to its end.
  co_await Seconds(std::fmax(seconds, wait));
  // Must stay last: it stops timed_motion_, which is the handle of this very task when SetMotion
  // started it.
  ReleaseMonster();
}

}  // namespace dovra
