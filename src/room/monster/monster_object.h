#pragma once

#include <memory>
#include <vector>

#include "room/monster/monster_manager.h"
#include "room/room_base_object.h"

namespace dovra {

namespace route {
struct Node;
}

class Animator;
class MonsterObjectEffector;
struct RoomNode;

// A monster in the room. It rests and wanders, or keeps still in a pose when it is unwell, and
// reacts to taps, meals and play.
class MonsterObject : public RoomBaseObject {
 public:
  // The numbers end the names of the modes' voices.
  enum class MotionMode {
    Nomal = 0,
    Answer = 1,
    Down = 3,
    Laziness = 5,
    Play = 6,
    Eats = 7,
    Sulky = 11,
    Cry = 14,
    Move = 15,
    Injury = 16,
  };

  enum class ActionType {
    Laziness,
    Sulky,
    Cry,
    Play,
    Eats,
    Answer,
    Down,
    Injury,
    WalkBack,
    WalkFront,
    NomalBack,
    NomalFront,
  };
  enum class EmotionType { Default, Nomal, Anger, Injury, Hunger, Lack };

  MonsterObject() : RoomBaseObject(ObjectType::Character) {}
  Widget Layout();

  // Null and 0 once the monster has left.
  const std::shared_ptr<dovra::MonsterViewData>& MonsterViewData() const { return view_data_; }
  int UserMonsterID() const { return view_data_ ? view_data_->userMonsterID() : 0; }
  MotionMode motionMode() const { return motionMode_; }

  // ---- Reactions. An object whose monster has left ignores them.

  // It answers, and stays so until it is released.
  void OnClick_RoomObject() override;
  void ReleaseMonster();
  void ActionPlayMonster();
  void ActionMealMonster(MonsterManager::EffectType type);

  // ---- For the room scene

  // isViewInit tells whether it worked.
  void Initialize(std::shared_ptr<dovra::MonsterViewData> data);
  // Puts it on a free cell of the current room.
  void SetPos();
  // One frame of resting and wandering.
  void CharacterBehavior();
  // Gives up its cell and forgets the monster.
  void Remove();
  // Forgets its route and its counters.
  void ResetParam();

  // ---- Its looks, while it has a monster

  // The pose of its worst trouble, or else `default_mode`. SetMotion then shows it.
  void SetStatusMotionMode(MotionMode default_mode);
  void SetMotion(bool play_voice);
  void SetDirection();
  void SetEmotion(EmotionType emotion);
  void MotionPlay(ActionType action);
  // Plays the action for `wait` seconds, or to its end when it is longer. Then the monster rests.
  Task FlexibleMotionPlay(ActionType ind, int wait);

 private:
  static constexpr int DEF_WAIT_SEC = 5;  // between walks
  static constexpr int DEF_MOVE_SEC = 3;  // from one cell to the next
  static constexpr int DEF_PLAY_SEC = 5;  // at least, for a meal or a game

  void Walk();
  void GetCharacterMoveRoute();
  void Reserve(RoomNode* node);
  void PlayVoice();

  Ref<Animator> charMovieClip_;
  Ref<Animator> monsterEmotion_;
  Ref<MonsterObjectEffector> monsterEffector_;

  std::shared_ptr<dovra::MonsterViewData> view_data_;
  MotionMode motionMode_ = MotionMode::Nomal;
  ConstSetting::Direction direction_{};
  TaskHandle timed_motion_;
  int voiceCount_ = 0;

  // The nodes are those of the current room, which outlives its objects.
  RoomNode* reserved_node_ = nullptr;  // where it rests, or where it is going
  route::Node* targetRouteNode_ = nullptr;
  std::vector<route::Node*> routeNodeList_;
  Vec2 moveVector_;    // cells a frame
  int waitCount_ = 0;  // frames left of the rest
  int moveCount_ = 0;  // and of the step
};

}  // namespace dovra
