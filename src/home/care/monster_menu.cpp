/*
 * Runs the care bar for one selected monster: sliding it in and out, showing the monster's state
 * and stepping to its neighbours. The node's active flag is the open state, set before the opening
 * slide and cleared after the closing one, while the canvas group takes input only between the
 * two. The store's change signals lead to ViewStatus, so gauges and buttons follow the records
 * while the bar is up.
 */
#include "home/care/monster_menu.h"

#include <algorithm>

#include "core/common_sprite_manager.h"
#include "data/dovra_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/care/outing_planner.h"
#include "home/main/tutorial_step.h"
#include "panels/sub_panel_base.h"
#include "platform/format.h"
#include "room/room_scene.h"
#include "util/component_utility.h"

namespace dovra {

using namespace Tweener;

void MonsterMenu::Awake() {
  TutorialManager::AddProgressEvent(Bind(this, &MonsterMenu::SetTutorialView));
  DovraDataManager& store = *DovraDataManager::instance();
  // These signals also arrive while the bar is closed; ViewStatus then returns at once for want of
  // a target.
  store.Changed(DovraDataManager::Record::Monsters).Add(Bind(this, &MonsterMenu::ViewStatus));
  store.Changed(DovraDataManager::Record::Counts).Add(Bind(this, &MonsterMenu::ViewStatus));
}

void MonsterMenu::OpenMenu(Ref<MonsterObject> tgt) {
  SetTarget(tgt);
  node().SetActive(true);
  canvasGroup_->SetInteractable(false);
  ViewStatus();
  // The node must be active by now, as SetTutorialView does nothing while isOpened() is false.
  if (!TutorialManager::EndTutorial()) SetTutorialView();
  // The slide of zero seconds puts the parts at their closed places first, so the opening starts
  // from there even if the bar was caught halfway.
  slide_.Play(Serial(Slide(/*open=*/false, 0), Slide(/*open=*/true, DEF_OPEN_SEC),
                     Func(Bind(this, &MonsterMenu::OpenComplete))));
}

void MonsterMenu::OpenComplete() {
  canvasGroup_->SetInteractable(true);
  TutorialManager::QuestReview();
}

void MonsterMenu::CloseMenu() {
  if (!isOpened()) return;
  canvasGroup_->SetInteractable(false);
  slide_.Play(
      Serial(Slide(/*open=*/false, DEF_OPEN_SEC), Func(Bind(this, &MonsterMenu::CloseComplete))));
}

void MonsterMenu::CloseComplete() {
  // The target is let go only now, so the bar keeps following its monster while it slides out.
  SetTarget(nullptr);
  node().SetActive(false);
  TutorialManager::QuestReview();
}

TweensList MonsterMenu::Slide(bool open, float seconds) const {
  const auto move = [seconds](Ref<Node> part) {
    // Without a duration the values are set directly; otherwise they ease towards the same end
    // values.
    return seconds > 0 ? Tween(part, seconds, Ease::CubicEaseOut) : Prop(part);
  };
  // The arrows never leave the screen, so they fade.
  return Parallel(
      move(monsterNameFrame_).TwAnchorY(open ? DEF_NAME_FRAME_OPEN_Y : DEF_NAME_FRAME_CLOSE_Y),
      move(monsterRightArrow_)
          .TwAnchorX(open ? DEF_RIGHT_ARROW_OPEN_X : DEF_RIGHT_ARROW_CLOSE_X)
          .TwAlpha(open),
      move(monsterLeftArrow_)
          .TwAnchorX(open ? DEF_LEFT_ARROW_OPEN_X : DEF_LEFT_ARROW_CLOSE_X)
          .TwAlpha(open),
      move(monsterCommandFrame_)
          .TwAnchorY(open ? DEF_COMMAND_FRAME_OPEN_Y : DEF_COMMAND_FRAME_CLOSE_Y));
}

void MonsterMenu::SetTarget(Ref<MonsterObject> monster) {
  monsterViewData_ = monster ? monster->MonsterViewData() : nullptr;
  monsterData_ = monsterViewData_ ? monsterViewData_->UserMonsterData() : nullptr;
  // Set only if the monster's record was found, so a check of targetMonster_ is enough before
  // monsterData_ is used.
  targetMonster_ = monsterData_ ? monster : nullptr;
}

void MonsterMenu::Meter::Show(int now, int max) const {
  // A value above the maximum is shown as full: 120 of 100 reads "100/100". With a maximum of 0
  // the bar stays empty, and the division is avoided.
  now = std::min(now, max);
  bar->SetFillAmount(max > 0 ? static_cast<float>(now) / max : 0);
  text->SetText(Format("{0}/{1}", now, max));
}

void MonsterMenu::ViewStatus() {
  if (!targetMonster_) return;
  const DovraDataManager& store = *DovraDataManager::instance();
  // The record is shared and changed in place, so it is read afresh on each call and no copy is
  // kept.
  const trn::MonsterData& monster = *monsterData_;
  monsterName_->SetText(monster.name);
  magicColor_->SetSprite(CommonSpriteManager::GetMagicColorSprite(monster.symbol));
  satiety_.Show(store.MonsterSatietyNum(monster), monster.max_satiety);
  stamina_.Show(store.MonsterStaminaNum(monster), monster.max_stamina);
  mood_.Show(store.MonsterMoodNum(monster), monster.max_mood);

  const bool own = !RoomScene::isOtherDataMode();
  SetActiveSafe(commands_, RoomScene::PlayerMode != RoomScene::DataMode::Other);
  SetActiveSafe(goOutButton_, own);
  // In the player's own house exactly one of this pair is shown, depending on the monster's flag;
  // elsewhere neither is.
  SetActiveSafe(setEncroachmentButton_, own && !monster.encroachment);
  SetActiveSafe(cancelEncroachmentButton_, own && monster.encroachment);
  SetActiveSafe(unSummonButton_, own);
  SetActiveSafe(goodbyeButton_, own);
  // The fusion is the player's own, and its way back leads home, not to the house visited.
  SetActiveSafe(fusionButton_, own);
}

void MonsterMenu::SwitchMonster(int step) {
  if (!targetMonster_) return;
  const Ref<MonsterObject> next = RoomScene::instance()->SetNextMonster(targetMonster_, step);
  if (!next) return;
  // The room may answer with the same monster, which must then not be released, since it stays
  // selected.
  if (next != targetMonster_) targetMonster_->ReleaseMonster();
  // The target changes before the click is passed on, so whatever the click sets off already finds
  // the new monster here.
  SetTarget(next);
  next->OnClick_RoomObject();
  ViewStatus();
}

bool MonsterMenu::OffersOutings() const { return static_cast<bool>(outingPlanner_); }

void MonsterMenu::SetTutorialView() {
  using enum TutorialStep::Lesson;
  // An open panel covers the bar, so no marker is placed under it.
  if (!isOpened() || SubPanelBase::isOpenedPanels()) return;
  const TutorialStep step;
  if (step.Asks(kMeal)) {
    TutorialManager::ShowTutorialTap(mealButton_);
  } else if (step.Asks(kGoOut)) {
    // Without a planner the lesson gets no marker, in step with the button below, which then stays
    // disabled.
    if (OffersOutings()) TutorialManager::ShowTutorialTap(goOutButton_);
  } else if (step.idle()) {
    TutorialManager::ShowTutorialTap(releaseButton_);
  }

  // A button opens with its own lesson and stays open afterwards: while the meal is asked for, it
  // can be pressed although that lesson is not cleared yet.
  mealButton_->SetInteractable(step.cleared >= kMeal || step.Asks(kMeal));
  goOutButton_->SetInteractable(OffersOutings() && (step.cleared >= kGoOut || step.Asks(kGoOut)));
  // The menu holds the fusion back until the tutorial ends; so does the bar.
  for (const auto& button : {playButton_, mischiefButton_, goodbyeButton_, unSummonButton_,
                             setEncroachmentButton_, cancelEncroachmentButton_, fusionButton_}) {
    button->SetInteractable(false);
  }
}

}  // namespace dovra
