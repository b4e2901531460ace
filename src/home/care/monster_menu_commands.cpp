#include "core/dialog/dialog_manager.h"
#include "core/global_data.h"
#include "core/scene_load_manager.h"
#include "core/sounds.h"
#include "data/dovra_data_manager.h"
#include "data/requests/friend_data_manager.h"
#include "data/requests/monster_data_manager.h"
#include "engine/text/rich_text.h"
#include "home/care/monster_menu.h"
#include "home/main/tutorial_step.h"
#include "net/communication_manager.h"
#include "panels/generic_panel_manager.h"
#include "platform/format.h"
#include "room/room_scene.h"
#include "story/visual_novel_scene.h"

namespace dovra {
namespace {

constexpr int kPlaysADay = 10;

// Gives `refused`, and says why when it is.
bool Refuse(bool refused, const std::string& reason) {
  if (refused) DialogManager::ShowErrorDialog(reason);
  return refused;
}

void Sent(CommunicationBiginStatus status) { CommunicationManager::CommonErrorMessage(status); }

// True, and the player is told so, in a stranger's house, where no care is sent.
bool RefuseStranger() {
  const bool stranger = RoomScene::PlayerMode == RoomScene::DataMode::Other;
  if (stranger) Sent(CommunicationBiginStatus::Other);
  return stranger;
}

bool IsInjured(const MonsterViewData& monster) {
  return monster.Condition() != ConstSetting::MonsterCondition::Normal;
}

}  // namespace

Ref<MonsterObject> MonsterMenu::Refresh(int user_monster_id) {
  const Ref<MonsterObject> monster = RoomScene::instance()->FindMonsterObject(user_monster_id);
  if (!monster) return nullptr;
  monster->MonsterViewData()->UpdateData();
  if (monster == targetMonster_) SetTarget(monster);
  ViewStatus();
  return monster;
}

// The room ends the selection, and so closes the bar, only when it is this monster's.
void MonsterMenu::TakeOut(int user_monster_id) {
  const Ref<RoomScene> room = RoomScene::instance();
  const Ref<MonsterObject> monster = room->FindMonsterObject(user_monster_id);
  if (!monster) return;
  room->RemoveMonster(monster);
  if (monster == targetMonster_) SetTarget(nullptr);
}

// ---- Meals

void MonsterMenu::OnClick_Meal() {
  if (!targetMonster_) return;
  GenericPanelManager::OpenItemListPanelOnly(Bind(this, &MonsterMenu::UserMealItem),
                                             ConstSetting::StackItemSubCategory::Meal, "選択");
}

void MonsterMenu::UserMealItem(const ItemPossessionData& item) {
  if (Refuse(!item.MstData, "ごはんアイテムが選択されていません。") || !targetMonster_) return;
  if (RefuseStranger()) return;
  const int id = monsterData_->user_monster_id;
  const ViewStep result = Bind(this, &MonsterMenu::Result_MonsterMeal, id);
  Sent(RoomScene::isOtherDataMode()
           ? FriendDataManager::instance()->Send_FriendMeal(item.MstItemID(), id, result)
           : MonsterDataManager::instance()->Send_MonsterMeal(item.MstItemID(), id, result));
}

Task MonsterMenu::Result_MonsterMeal(int user_monster_id, CommunicationResponse, bool data_state) {
  if (Refuse(!data_state, "ごはんコマンドの結果処理に失敗しました。")) co_return;
  GenericPanelManager::CloseItemListPanel();
  if (const Ref<MonsterObject> monster = Refresh(user_monster_id)) {
    monster->ActionMealMonster(MonsterManager::EffectType::Eat);
  }
  if (!TutorialManager::EndTutorial() && TutorialStep().Asks(TutorialStep::kMeal)) {
    VisualNovelScene::SystemInput();
    TutorialManager::QuestProgress(true);
  }
}

// ---- Play

void MonsterMenu::OnClick_Play() {
  if (!targetMonster_) return;
  const trn::MonsterData& monster = *monsterData_;
  const bool visit = RoomScene::isOtherDataMode();
  const int plays = visit ? monster.friend_play_limit : monster.play_limit;
  // A crying monster holds the id of the player who made it cry. Anybody else may console it.
  const int culprit = monster.cry_mode;
  if (Refuse(IsInjured(*monsterViewData_), "けがのためあそべません。") ||
      Refuse(monsterViewData_->isHunger(), "空腹のためあそべません。") ||
      Refuse(plays >= kPlaysADay && culprit == 0,
             Format("{0}はあそびつかれているためこれ以上遊べません。", EscapeTags(monster.name))) ||
      Refuse(culprit > 0 && culprit == DovraDataManager::instance()->GetPlayerData()->id,
             "泣かせた本人がなぐさめることはできません。")) {
    return;
  }
  if (RefuseStranger()) return;
  const int id = monster.user_monster_id;
  const ViewStep result =
      Bind(this, &MonsterMenu::Result_MonsterPlay, id, "遊ぶコマンドの結果処理に失敗しました。");
  Sent(visit ? FriendDataManager::instance()->Send_FriendPlay(id, result)
             : MonsterDataManager::instance()->Send_MonsterPlay(id, result));
}

void MonsterMenu::OnClick_Mischief() {
  if (!targetMonster_) return;
  const int id = monsterData_->user_monster_id;
  Sent(FriendDataManager::instance()->Send_FriendMischief(
      0, id,
      Bind(this, &MonsterMenu::Result_MonsterPlay, id,
           "いたずらコマンドの結果処理に失敗しました。")));
}

Task MonsterMenu::Result_MonsterPlay(int user_monster_id, const char* failure,
                                     CommunicationResponse, bool data_state) {
  if (Refuse(!data_state, failure)) co_return;
  if (const Ref<MonsterObject> monster = Refresh(user_monster_id)) monster->ActionPlayMonster();
}

// ---- Going out

bool MonsterMenu::CheckExploration() const {
  if (!targetMonster_) return false;
  const MonsterViewData& monster = *monsterViewData_;
  return !(Refuse(IsInjured(monster), "けがのためおでかけできません。") ||
           Refuse(monster.isHunger(), "空腹のためおでかけできません。") ||
           Refuse(monster.isCapOver(), "魔力が足りないためおでかけできません。") ||
           Refuse(monster.isSullenly(), "ごきげんななめのためおでかけできません。"));
}

void MonsterMenu::StartExploration() {
  if (!targetMonster_) return;
  Sounds::PlayVIC(Format("M{0:000}_LIFE004", monsterData_->species_id));
  TakeOut(monsterData_->user_monster_id);
}

void MonsterMenu::OnClick_Synthesis() {
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameMonsterFusion);
}

// ---- Duty in the encroachment hours

void MonsterMenu::OnClick_SetEncroachment() {
  if (!targetMonster_ || monsterData_->encroachment) return;
  const DovraDataManager& store = *DovraDataManager::instance();
  if (Refuse(GlobalData::isEncroachment(), "侵蝕の刻の間は担当に登録することはできません。") ||
      Refuse(store.MonsterEncroachmentNum() >= store.GetPlayerData()->max_encroachment,
             "これ以上、侵蝕の刻の担当に登録することはできません。")) {
    return;
  }
  Sent(MonsterDataManager::instance()->Send_MonsterSetEncroachment(
      {monsterData_->user_monster_id}, Bind(this, &MonsterMenu::Result_MonsterSetEncroachment)));
}

Task MonsterMenu::Result_MonsterSetEncroachment(CommunicationResponse, bool data_state) {
  if (Refuse(!data_state, "侵蝕の刻の登録の結果処理に失敗しました。")) co_return;
  const DovraDataManager& store = *DovraDataManager::instance();
  DialogManager::ShowMessageDialog(Format("侵蝕の刻の担当に登録しました。\n\n{0} / {1}",
                                          store.MonsterEncroachmentNum(),
                                          store.GetPlayerData()->max_encroachment));
  ViewStatus();
}

void MonsterMenu::OnClick_CancelEncroachment() {
  if (!targetMonster_ || GlobalData::isEncroachment() || !monsterData_->encroachment) return;
  Sent(MonsterDataManager::instance()->Send_MonsterCancelEncroachment(
      {monsterData_->user_monster_id}, Bind(this, &MonsterMenu::Result_MonsterCancelEncroachment)));
}

Task MonsterMenu::Result_MonsterCancelEncroachment(CommunicationResponse, bool data_state) {
  if (Refuse(!data_state, "侵蝕の刻の登録解除の結果処理に失敗しました。")) co_return;
  ViewStatus();
}

// ---- Leaving the house

void MonsterMenu::OnClick_CancelSummon() {
  if (!targetMonster_ || !monsterData_->summon) return;
  const int id = monsterData_->user_monster_id;
  Sent(MonsterDataManager::instance()->Send_MonsterCancelSummon(
      {id},
      Bind(this, &MonsterMenu::Result_MonsterLeft, id, "使役解除の結果処理に失敗しました。")));
}

void MonsterMenu::OnClick_MonsterExile() {
  if (!targetMonster_ || Refuse(DovraDataManager::instance()->GetMonsterCount() == 1,
                                "これ以上おわかれできません。")) {
    return;
  }
  DialogManager::ShowOkNgDialog(
      Format("{0}とお別れします。\n\n 本当によろしいですか？", EscapeTags(monsterData_->name)),
      Bind(this, &MonsterMenu::ConfirmExile, monsterData_));
}

void MonsterMenu::ConfirmExile(std::shared_ptr<trn::MonsterData> monster, bool ok) {
  if (!ok) return;
  Sounds::PlayVIC(Format("M{0:000}_LIFE002", monster->species_id));
  DialogManager::ShowOkNgDialog(
      Format("<color=red>お別れすると、{0}は戻ってきません。\n本当にいいのですね？</color>",
             EscapeTags(monster->name)),
      Bind(this, &MonsterMenu::SendExile, monster->user_monster_id));
}

void MonsterMenu::SendExile(int user_monster_id, bool ok) {
  if (!ok) return;
  Sent(MonsterDataManager::instance()->Send_MonsterExile(
      user_monster_id, Bind(this, &MonsterMenu::Result_MonsterLeft, user_monster_id,
                            "お別れコマンドの結果処理に失敗しました。")));
}

Task MonsterMenu::Result_MonsterLeft(int user_monster_id, const char* failure,
                                     CommunicationResponse, bool data_state) {
  if (Refuse(!data_state, failure)) co_return;
  TakeOut(user_monster_id);
}

}  // namespace dovra
