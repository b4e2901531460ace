/*
 * Carries out the care commands for the monster selected in the room. A click handler either opens
 * a panel or starts a coroutine, which turns away a command that cannot apply, sends a request
 * and, on success, mostly hands over to a Result_ method. The selection is shared through
 * targetMonster_, monsterData_ and monsterViewData_; the coroutines copy the monster's id before
 * they wait and work from that copy afterwards. Commands that end with the monster leaving the
 * room all finish in TakeOut.
 */
#include "core/dialog/ask.h"
#include "core/dialog/checks.h"
#include "core/dialog/failure_texts.h"
#include "core/global_data.h"
#include "core/scene_load_manager.h"
#include "core/sounds.h"
#include "data/dovra_data_manager.h"
#include "data/requests/friend_data_manager.h"
#include "data/requests/monster_data_manager.h"
#include "data/requests/request.h"
#include "engine/text/rich_text.h"
#include "home/care/monster_menu.h"
#include "home/care/outing_planner.h"
#include "home/main/tutorial_step.h"
#include "panels/generic_panel_manager.h"
#include "platform/format.h"
#include "room/room_scene.h"
#include "story/visual_novel_scene.h"

namespace dovra {
namespace {

// Reaching the number is what refuses: with 9 plays counted one more goes through, with 10 it does
// not.
constexpr int kPlaysADay = 10;

MonsterDataManager& Monsters() { return *MonsterDataManager::instance(); }
FriendDataManager& Friends() { return *FriendDataManager::instance(); }

// Any condition but Normal counts, so a value added to the enumeration would also bar play and
// outings.
bool IsInjured(const MonsterViewData& monster) {
  return monster.Condition() != ConstSetting::MonsterCondition::Normal;
}

}  // namespace

// The room ends the selection, and so closes the bar, only when it is this monster's.
void MonsterMenu::TakeOut(int user_monster_id) {
  const Ref<RoomScene> room = RoomScene::instance();
  // Looked up before the removal, because the Ref is still needed afterwards to compare with the
  // selection.
  const Ref<MonsterObject> monster = room->FindMonsterObject(user_monster_id);
  if (!monster) return;
  room->RemoveMonster(monster);
  if (monster == targetMonster_) SetTarget(nullptr);
}

// ---- Meals

void MonsterMenu::OnClick_Meal() {
  if (!targetMonster_) return;
  // Nothing here closes the panel until Result_MonsterMeal does, after a request that succeeded.
  GenericPanelManager::OpenItemListPanelOnly(Bind(this, &MonsterMenu::UserMealItem),
                                             ConstSetting::StackItemSubCategory::Meal, "選択");
}

// Picking an item sends at once, with no confirmation.
void MonsterMenu::UserMealItem(const ItemPossessionData& item) {
  // An entry without master data goes on as id 0, which Meal refuses with a message.
  StartAction(Meal(item.MstData ? item.MstItemID() : 0));
}

Task MonsterMenu::Meal(int mst_item_id) {
  // The item is tested first, so its message appears even when no monster is selected. The second
  // test guards the use of monsterData_ below.
  if (Refuse(mst_item_id == 0, "ごはんアイテムが選択されていません。") || !targetMonster_) {
    co_return;
  }
  const int id = monsterData_->user_monster_id;
  if (co_await Request(
          [=](ViewStep step) { return UserMealItemExec(mst_item_id, id, std::move(step)); },
          FailedResult("ごはんコマンド"))) {
    Result_MonsterMeal(id);
  }
}

// The player's own monsters and a friend's are served by different managers. In the Other mode
// nothing is sent, and the caller gets the status Other instead.
CommunicationBiginStatus MonsterMenu::UserMealItemExec(int mst_item_id, int user_monster_id,
                                                       ViewStep step) {
  switch (RoomScene::PlayerMode) {
    case RoomScene::DataMode::Player:
      return Monsters().Send_MonsterMeal(mst_item_id, user_monster_id, std::move(step));
    case RoomScene::DataMode::Friend:
      return Friends().Send_FriendMeal(mst_item_id, user_monster_id, std::move(step));
    case RoomScene::DataMode::Other:
      break;
  }
  return CommunicationBiginStatus::Other;
}

// The monster may have left the room before the answer came. It then shows no reaction, but the
// panel still closes and the tutorial still moves on.
void MonsterMenu::Result_MonsterMeal(int id) {
  GenericPanelManager::CloseItemListPanel();
  if (const Ref<MonsterObject> monster = RoomScene::instance()->FindMonsterObject(id)) {
    monster->ActionMealMonster(MonsterManager::EffectType::Eat);
  }
  if (!TutorialManager::EndTutorial() && TutorialStep().Asks(TutorialStep::kMeal)) {
    VisualNovelScene::SystemInput();
    TutorialManager::QuestProgress(true);
  }
}

// ---- Play

void MonsterMenu::OnClick_Play() { StartAction(Play()); }

Task MonsterMenu::Play() {
  if (!targetMonster_) co_return;
  const trn::MonsterData& monster = *monsterData_;
  // On a visit friend_play_limit is the count that matters, at home play_limit; both are held
  // against the same kPlaysADay.
  const bool visit = RoomScene::isOtherDataMode();
  const int plays = visit ? monster.friend_play_limit : monster.play_limit;
  // A crying monster holds the id of the player who made it cry. Anybody else may console it.
  const int culprit = monster.cry_mode;
  // The first refusal that holds ends the chain, so only one message is told. With 10 plays and
  // cry_mode 0 the monster is too tired; with 10 plays and cry_mode 42 it may still be consoled,
  // except by player 42. Injury and hunger come first and so bar consoling as well.
  if (Refuse(IsInjured(*monsterViewData_), "けがのためあそべません。") ||
      Refuse(monsterViewData_->isHunger(), "空腹のためあそべません。") ||
      Refuse(plays >= kPlaysADay && culprit == 0,
             Format("{0}はあそびつかれているためこれ以上遊べません。", EscapeTags(monster.name))) ||
      Refuse(culprit > 0 && culprit == DovraDataManager::instance()->GetPlayerData()->id,
             "泣かせた本人がなぐさめることはできません。")) {
    co_return;
  }
  const int id = monster.user_monster_id;
  if (co_await Request([id](ViewStep step) { return MonsterPlayExec(id, std::move(step)); },
                       FailedResult("遊ぶコマンド"))) {
    Result_MonsterPlay(id);
  }
}

CommunicationBiginStatus MonsterMenu::MonsterPlayExec(int user_monster_id, ViewStep step) {
  switch (RoomScene::PlayerMode) {
    case RoomScene::DataMode::Player:
      return Monsters().Send_MonsterPlay(user_monster_id, std::move(step));
    case RoomScene::DataMode::Friend:
      return Friends().Send_FriendPlay(user_monster_id, std::move(step));
    case RoomScene::DataMode::Other:
      break;
  }
  return CommunicationBiginStatus::Other;
}

// Does nothing when the room no longer holds the monster.
void MonsterMenu::Result_MonsterPlay(int id) {
  if (const Ref<MonsterObject> object = RoomScene::instance()->FindMonsterObject(id)) {
    object->ActionPlayMonster();
  }
}

void MonsterMenu::OnClick_Mischief() { StartAction(Mischief()); }

// PlayerMode is not looked at, unlike in Play: the request goes to FriendDataManager in every
// mode. The layout starts this button hidden.
Task MonsterMenu::Mischief() {
  if (!targetMonster_) co_return;
  const int id = monsterData_->user_monster_id;
  if (co_await Request([id](ViewStep step) { return Friends().Send_FriendMischief(0, id, step); },
                       FailedResult("いたずらコマンド"))) {
    Result_FriendMischief(id);
  }
}

// The same reaction as to play.
void MonsterMenu::Result_FriendMischief(int id) { Result_MonsterPlay(id); }

// ---- Going out

bool MonsterMenu::CheckExploration() const {
  if (!targetMonster_) return false;
  const MonsterViewData& monster = *monsterViewData_;
  // Joined by ||, so a monster that is both injured and hungry is told of the injury alone.
  return !(Refuse(IsInjured(monster), "けがのためおでかけできません。") ||
           Refuse(monster.isHunger(), "空腹のためおでかけできません。") ||
           Refuse(monster.isCapOver(), "魔力が足りないためおでかけできません。") ||
           Refuse(monster.isSullenly(), "ごきげんななめのためおでかけできません。"));
}

// CheckExploration runs before the idle test, so its reasons are told even for a monster that is
// out. A missing planner or a monster that is not idle ends the click in silence.
void MonsterMenu::OnClick_Exploration() {
  // A monster that is out already is not in the room; one whose start is still unanswered may be.
  if (!outingPlanner_ || !CheckExploration() ||
      !DovraDataManager::instance()->isIdleMonster(*monsterData_)) {
    return;
  }
  outingPlanner_->SetView(monsterViewData_);
}

void MonsterMenu::StartExploration(int user_monster_id) {
  if (const auto monster = DovraDataManager::instance()->GetMonsterData(user_monster_id)) {
    // The species id is padded to three digits: species 7 gives M007_LIFE004.
    Sounds::PlayVIC(Format("M{0:000}_LIFE004", monster->species_id));
  }
  // Outside the test above, so the monster leaves the room even when the store has no record to
  // take the voice from.
  TakeOut(user_monster_id);
}

// ---- Status

void MonsterMenu::OnClick_OpenStatus() {
  if (!targetMonster_) return;
  GenericPanelManager::OpenMonsterStatusPanel(monsterData_,
                                              Bind(this, &MonsterMenu::MonsterUpdate));
}

void MonsterMenu::MonsterUpdate() { ViewStatus(); }

void MonsterMenu::OnClick_Synthesis() {
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameMonsterFusion);
}

// ---- Duty in the encroachment hours

void MonsterMenu::OnClick_SetEncroachment() { StartAction(SetEncroachment()); }

Task MonsterMenu::SetEncroachment() {
  if (!targetMonster_ || monsterData_->encroachment) co_return;
  const DovraDataManager& store = *DovraDataManager::instance();
  // The hours are tested before the room for one more. With a maximum of 3, two on duty let this
  // one in and three refuse it.
  if (Refuse(GlobalData::isEncroachment(), "侵蝕の刻の間は担当に登録することはできません。") ||
      Refuse(store.MonsterEncroachmentNum() >= store.GetPlayerData()->max_encroachment,
             "これ以上、侵蝕の刻の担当に登録することはできません。")) {
    co_return;
  }
  const int id = monsterData_->user_monster_id;
  if (co_await Request(
          [id](ViewStep step) { return Monsters().Send_MonsterSetEncroachment({id}, step); },
          FailedResult("侵蝕の刻の登録"))) {
    co_await Result_MonsterSetEncroachment();
  }
}

Task MonsterMenu::Result_MonsterSetEncroachment() {
  // Both numbers are read from the store after the request, not worked out from those seen before
  // it.
  const DovraDataManager& store = *DovraDataManager::instance();
  co_await Tell(Format("侵蝕の刻の担当に登録しました。\n\n{0} / {1}",
                       store.MonsterEncroachmentNum(), store.GetPlayerData()->max_encroachment));
}

void MonsterMenu::OnClick_CancelEncroachment() { StartAction(CancelEncroachment()); }

Task MonsterMenu::CancelEncroachment() {
  // These cases end without a message, whereas SetEncroachment tells why it refuses.
  if (!targetMonster_ || GlobalData::isEncroachment() || !monsterData_->encroachment) co_return;
  const int id = monsterData_->user_monster_id;
  co_await Request(
      [id](ViewStep step) { return Monsters().Send_MonsterCancelEncroachment({id}, step); },
      FailedResult("侵蝕の刻の登録解除"));
}

// ---- Leaving the house

void MonsterMenu::OnClick_CancelSummon() { StartAction(CancelSummon()); }

Task MonsterMenu::CancelSummon() {
  if (!targetMonster_ || !monsterData_->summon) co_return;
  const int id = monsterData_->user_monster_id;
  if (co_await Request(
          [id](ViewStep step) { return Monsters().Send_MonsterCancelSummon({id}, step); },
          FailedResult("使役解除"))) {
    Result_MonsterCancelSummon(id);
  }
}

void MonsterMenu::Result_MonsterCancelSummon(int id) { TakeOut(id); }

void MonsterMenu::OnClick_MonsterExile() {
  // The last monster cannot be sent away, and the player learns so before any question is asked.
  if (!targetMonster_ || Refuse(DovraDataManager::instance()->GetMonsterCount() == 1,
                                "これ以上おわかれできません。")) {
    return;
  }
  StartAction(Farewell(monsterData_));
}

// Takes its own shared pointer, so the record outlives both questions even if the selection
// changes meanwhile. Declining either question sends nothing; the voice between them plays once
// the first is accepted.
Task MonsterMenu::Farewell(std::shared_ptr<trn::MonsterData> monster) {
  // The name is set into rich text, the second time inside a color tag, so tags within it must not
  // take effect.
  const std::string name = EscapeTags(monster->name);
  if (!co_await AskOkNg(Format("{0}とお別れします。\n\n 本当によろしいですか？", name))) co_return;
  Sounds::PlayVIC(Format("M{0:000}_LIFE002", monster->species_id));
  if (!co_await AskOkNg(Format(
          "<color=red>お別れすると、{0}は戻ってきません。\n本当にいいのですね？</color>", name))) {
    co_return;
  }
  const int id = monster->user_monster_id;
  if (co_await Request([id](ViewStep step) { return Monsters().Send_MonsterExile(id, step); },
                       FailedResult("お別れコマンド"))) {
    Result_MonsterExile(id);
  }
}

void MonsterMenu::Result_MonsterExile(int id) { TakeOut(id); }

}  // namespace dovra
